/*
 * Counts correct presses in `_current`, swapping each pressed area for its picture, and runs
 * `_onComplete` when the count reaches the solution's length.
 */
#include "game/level2/SwitchPanel.h"

#include "escapes/SceneObjects.h"
#include "util/Utility.h"

#include <utility>

namespace quorvane {

SwitchPanel::SwitchPanel(Room& room, Objects areas, Objects switches, Indices solution, UseOptions options)
    : Puzzle(room, std::move(options.predicate)), _areas(std::move(areas)), _switches(std::move(switches)),
      _solution(std::move(solution)), _onComplete(std::move(options.onComplete)) {
    wireEach(_areas, [this](std::size_t index) { onSwitchPress(index); });
    offerSolver(_areas, [this] { tapInOrder(_areas, _solution); });
}

void SwitchPanel::onSwitchPress(std::size_t index) {
    // The length is tested first because `_solution[_current]` would read past the end once all
    // are thrown. A wrong press is not counted as a new first one.
    if (_current == _solution.size() || _solution[_current] != index) {
        _current = 0;
        hideAll(_switches);
        showAll(_areas);
        return;
    }

    ++_current;
    show(_switches[index]);
    hide(_areas[index]);
    if (_current == _solution.size()) {
        Utility::execute(_onComplete);
    }
}

} // namespace quorvane
