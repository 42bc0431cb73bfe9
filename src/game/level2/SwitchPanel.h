// The panel behind the electric chair: its switches must be thrown in one order, and a wrong one throws them all back.
#pragma once

#include "escapes/RoomOptions.h"
#include "escapes/puzzles/Puzzle.h"

#include <cstddef>

namespace quorvane {

class SwitchPanel final : public Puzzle {
public:
    SwitchPanel(Room& room, Objects areas, Objects switches, Indices solution, UseOptions options);

private:
    void onSwitchPress(std::size_t index);

    /// Where each switch is tapped. A thrown switch has its area hidden and its picture shown.
    Objects _areas;
    Objects _switches;
    Indices _solution;
    Action _onComplete;
    /// How many switches have been thrown in the right order.
    std::size_t _current = 0;
};

} // namespace quorvane
