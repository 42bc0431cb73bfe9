/*
 * Moves an index through a list of objects, turning the old one off and the new one on through the
 * room. Steps, direct selection and swaps all go through setIndex, and an index outside the list
 * stands for no selection.
 */
#include "escapes/objects/Series.h"

#include "escapes/Room.h"

#include <algorithm>
#include <utility>

namespace quorvane {

Series::Series(std::string name, Objects series, SeriesOptions options)
    : _name(std::move(name)), _series(std::move(series)), _repeat(options.repeat) {
    const auto visible = std::ranges::find_if(_series, &DisplayObject::visible);
    // With neither a given nor a visible object, a null pointer is looked up, is not found, and
    // gives NONE.
    _index = positionOf(options.selected || visible == _series.end() ? options.selected.get() : *visible);
}

void Series::next(Room& room) {
    step(room, +1, ".next");
}

void Series::previous(Room& room) {
    step(room, -1, ".previous");
}

void Series::step(Room& room, int direction, const char* message) {
    const int count = static_cast<int>(_series.size());
    const int before = _index;
    if (before == NONE || count == 0) {
        // With nothing selected, a step in either direction lands on the first object.
        setIndex(room, 0);
    } else {
        // Adding count keeps the remainder from going negative: of 3, a step back from 0 gives (0
        // - 1 + 3) % 3 = 2. Without repeat the index stays at 0, and the step is not announced.
        setIndex(room, _repeat ? (before + direction + count) % count : std::clamp(before + direction, 0, count - 1));
    }
    if (selected() != nullptr && _index != before) {
        room.announce(_name + message);
    }
}

void Series::setSelected(Room& room, const InteractiveSprite& value) {
    // An object outside the series gives NONE, which hides the current one and skips the message
    // below.
    setIndex(room, positionOf(&value));
    if (selected() != nullptr) {
        room.announce(_name + ".set");
    }
}

void Series::setIndex(Room& room, int value) {
    if (InteractiveSprite* before = selected()) {
        room.changeEnabledState(*before, false);
    }
    _index = value;
    if (InteractiveSprite* after = selected()) {
        room.changeEnabledState(*after, true);
    }
}

void Series::swap(Room& room, Series& other) {
    // Read first, because the next line overwrites it.
    const int othersIndex = other._index;
    other.setIndex(room, _index);
    setIndex(room, othersIndex);
}

InteractiveSprite* Series::selected() const {
    const auto position = static_cast<std::size_t>(_index);
    return _index >= 0 && position < _series.size() ? &_series[position] : nullptr;
}

bool Series::correct() const {
    return selected() != nullptr && selected()->isCorrect;
}

bool Series::seriesCorrect(const std::vector<const Series*>& seriesCollection) {
    return std::ranges::all_of(seriesCollection, &Series::correct);
}

int Series::positionOf(const InteractiveSprite* object) const {
    const auto found = std::ranges::find(_series, object);
    return found == _series.end() ? NONE : static_cast<int>(found - _series.begin());
}

} // namespace quorvane
