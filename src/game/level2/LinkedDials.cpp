/*
 * Turns two dials of twelve marks and runs `_onSolved` when both stand right; every press ends in
 * `rotateLeft`, so the check sits there alone and sees the right dial's move complete.
 */
#include "game/level2/LinkedDials.h"

#include "util/Utility.h"
#include "util/animation/Transition.h"

#include <utility>

namespace quorvane {
namespace {

constexpr int RANGE = 12;
constexpr double STEP_DEGREES = 360.0 / RANGE;
constexpr double TURN_SECONDS = 0.25;

} // namespace

LinkedDials::LinkedDials(Room& room, Dial left, Dial right, Action onSolved)
    : Puzzle(room, {}), _left(left), _right(right), _onSolved(std::move(onSolved)) {
    wire(_left.hand, [this] { rotateLeft(1); });
    wire(_right.hand, [this] { rotateRight(); });
}

void LinkedDials::rotateLeft(int steps) {
    rotate(_left, steps);
    if (isCompleted()) {
        Utility::execute(_onSolved);
    }
}

void LinkedDials::rotateRight() {
    rotate(_right, 1);
    rotateLeft(2);
}

bool LinkedDials::isCompleted() const {
    return _left.state % RANGE == _left.result && _right.state % RANGE == _right.result;
}

void LinkedDials::rotate(Dial& dial, int steps) {
    dial.state += steps;
    // The target comes from the step count, not from the hand's present angle, so a press during a
    // turn loses no step.
    Transition::stop(dial.hand);
    Transition::to(dial.hand, TURN_SECONDS, {.rotation = dial.state * STEP_DEGREES});
}

} // namespace quorvane
