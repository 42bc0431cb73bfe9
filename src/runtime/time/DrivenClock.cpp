/*
 * Moves time forward in jumps from one event to the next. Each stop delivers completions, then
 * fires timers, then runs a frame, which can thus show what the first two changed.
 */
#include "runtime/time/DrivenClock.h"

#include "runtime/Runtime.h"

#include <algorithm>

namespace quorvane {

namespace {

// Comes to 16,667 microseconds.
constexpr Microseconds FRAME_PERIOD = toMicroseconds(1.0 / 60);

} // namespace

DrivenClock::DrivenClock(std::function<void()> deliverCompletions)
    : _deliverCompletions(std::move(deliverCompletions)) {}

void DrivenClock::advance(double seconds) {
    const Microseconds end = _now + toMicroseconds(seconds);
    runWhatIsDue();
    while (_now < end) {
        const Microseconds nextFrame = Runtime::needsFrame() ? _now + FRAME_PERIOD : end;
        const Microseconds nextTimer = Runtime::timers().nextDueTime().value_or(end);
        // Stops at whatever comes first, yet moves by at least 1 microsecond, so that a timer
        // already due cannot hold the loop in place.
        _now = std::max(_now + 1, std::min({end, nextFrame, nextTimer}));
        runWhatIsDue();
    }
}

void DrivenClock::runWhatIsDue() {
    _deliverCompletions();
    Runtime::timers().runDue();
    if (Runtime::needsFrame() && Runtime::runFrame()) {
        ++_changedFrames;
    }
}

} // namespace quorvane
