// One-shot and repeating timers. They fire on the game thread, between input events, in the order of their times.
#pragma once

#include "runtime/Handle.h"
#include "runtime/time/Clock.h"

#include <functional>
#include <optional>

namespace quorvane {

class Timers {
public:
    explicit Timers(const IClock& clock) : _clock(clock) {}

    /// Even with a delay of 0, the callback runs only after this call has returned.
    Handle once(double seconds, std::function<void()> callback);
    /// Periods that were missed while the game was busy or suspended are not made up for.
    Handle every(double seconds, std::function<void()> callback);

    /// Fires the timers that are due. Those that they start wait for the next call.
    void runDue();
    std::optional<Microseconds> nextDueTime() const;

private:
    struct Timer;

    Handle start(Microseconds delay, bool repeats, std::function<void()> callback);

    const IClock& _clock;
    std::vector<std::shared_ptr<Timer>> _timers;
};

} // namespace quorvane
