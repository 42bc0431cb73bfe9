// A clock that stands still until it is told to move, for tests and for drawing off screen.
#pragma once

#include "runtime/time/Clock.h"

#include <functional>

namespace quorvane {

class DrivenClock : public IClock {
public:
    /// `deliverCompletions` hands the runtime whatever its device has finished in the background.
    explicit DrivenClock(std::function<void()> deliverCompletions);

    Microseconds now() const override { return _now; }

    /// Lets time pass for the current runtime: each timer fires at its own moment, and frames come sixty times a
    /// second while they are needed. With 0, only what is due now happens.
    void advance(double seconds);

    /// How many frames a host would have had to draw so far.
    int changedFrames() const { return _changedFrames; }

private:
    void runWhatIsDue();

    std::function<void()> _deliverCompletions;
    Microseconds _now = 0;
    int _changedFrames = 0;
};

} // namespace quorvane
