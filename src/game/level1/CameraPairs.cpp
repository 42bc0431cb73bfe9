/*
 * Lets the player tap views two at a time and turns matching ones off. The first tap marks a view;
 * the second compares it with the marked one and clears the mark, whether they match or not. When
 * no view is left enabled, the finishing action runs.
 */
#include "game/level1/CameraPairs.h"

#include "escapes/Room.h"
#include "escapes/SceneObjects.h"
#include "util/Utility.h"

#include <algorithm>
#include <utility>

namespace quorvane {

CameraPairs::CameraPairs(Room& room, Objects cameras, Indices pairs, InteractiveSprite& selection, Action onFinish)
    : Puzzle(room, {}), _cameras(std::move(cameras)), _pairs(std::move(pairs)), _selection(selection),
      _onFinish(std::move(onFinish)) {
    wireEach(_cameras, [this](std::size_t index) { onCameraClick(index); });
}

void CameraPairs::onCameraClick(std::size_t index) {
    if (!_selected) {
        select(index);
        return;
    }

    // Tapping the marked view again compares it with itself, a mismatch unless the list pairs a
    // view with itself.
    compare(*_selected, index);
    if (finished()) {
        Utility::execute(_onFinish);
    }
    _selection.setEnabled(false);
    _selected.reset();
}

void CameraPairs::select(std::size_t index) {
    const InteractiveSprite& view = _cameras[index];
    _selected = index;

    // A view's position is its middle, while the frame's is its top left corner.
    const Point middle = convert(view.position(), *view.parent(), *_selection.parent());
    _selection.setEnabled(true);
    _selection.setPosition({middle.x - _selection.width() / 2, middle.y - _selection.height() / 2});

    room().announce(view.documentName + ".cameraSelect." + view.name());
}

void CameraPairs::compare(std::size_t first, std::size_t second) {
    InteractiveSprite& firstView = _cameras[first];
    InteractiveSprite& secondView = _cameras[second];
    if (!arePair(first, second)) {
        room().announce(firstView.documentName + ".camerasMismatch");
        return;
    }

    firstView.setEnabled(false);
    secondView.setEnabled(false);
    room().announce(firstView.documentName + ".camerasMatch." + firstView.name() + "." + secondView.name());
}

bool CameraPairs::arePair(std::size_t first, std::size_t second) const {
    // With the list 0, 3, 1, 2, tapping 3 and then 0 matches as well as 0 and then 3. An odd last
    // entry is ignored.
    for (std::size_t place = 0; place + 1 < _pairs.size(); place += 2) {
        if (std::minmax(first, second) == std::minmax(_pairs[place], _pairs[place + 1])) {
            return true;
        }
    }
    return false;
}

bool CameraPairs::finished() const {
    // Looks at the logical state, so it holds as soon as the last pair is turned off, while both
    // views are still fading.
    return std::none_of(_cameras.begin(), _cameras.end(),
                        [](const InteractiveSprite* view) { return view->enabled(); });
}

} // namespace quorvane
