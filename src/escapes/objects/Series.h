// One object on show out of several, such as the positions of a dial or the pages of a book.
#pragma once

#include "escapes/Action.h"

#include <string>
#include <vector>

namespace quorvane {

class Room;

struct SeriesOptions {
    /// By default, the first object that is visible.
    Optional<InteractiveSprite> selected{};
    /// Whether stepping wraps around instead of stopping at the ends.
    bool repeat = true;
};

class Series {
public:
    static constexpr int NONE = -1;

    /// Its steps announce `<name>.next`, `<name>.previous` and `<name>.set`.
    Series(std::string name, Objects series, SeriesOptions options = {});

    void next(Room& room);
    void previous(Room& room);
    void setSelected(Room& room, const InteractiveSprite& value);
    /// Announces only the hiding and the showing.
    void setIndex(Room& room, int value);
    void swap(Room& room, Series& other);

    int index() const { return _index; }
    /// Null while nothing is selected.
    InteractiveSprite* selected() const;
    bool correct() const;
    static bool seriesCorrect(const std::vector<const Series*>& seriesCollection);

private:
    void step(Room& room, int direction, const char* message);
    int positionOf(const InteractiveSprite* object) const;

    std::string _name;
    Objects _series;
    bool _repeat;
    int _index = NONE;
};

} // namespace quorvane
