/*
 * Keeps the timers in the order they were started and fires the due ones by time. Cancelled and
 * spent timers stay in the list, marked inactive, until the next `runDue` sweeps them out.
 */
#include "runtime/time/Timers.h"

#include "runtime/events/CallbackScope.h"

#include <algorithm>

namespace quorvane {

struct Timers::Timer : Registration {
    Microseconds dueTime = 0;
    std::optional<Microseconds> period;
    std::function<void()> callback;
};

Handle Timers::once(double seconds, std::function<void()> callback) {
    return start(toMicroseconds(seconds), false, std::move(callback));
}

Handle Timers::every(double seconds, std::function<void()> callback) {
    return start(toMicroseconds(seconds), true, std::move(callback));
}

Handle Timers::start(Microseconds delay, bool repeats, std::function<void()> callback) {
    auto timer = std::make_shared<Timer>();
    timer->dueTime = _clock.now() + delay;
    timer->period = repeats ? std::optional(delay) : std::nullopt;
    timer->callback = std::move(callback);
    _timers.push_back(timer);
    return Handle(timer);
}

void Timers::runDue() {
    const Microseconds now = _clock.now();
    // A copy, because callbacks may add to `_timers` while the loop runs. The stable sort below
    // keeps timers with equal times in the order they were started.
    auto due = _timers;
    std::erase_if(due, [now](const auto& timer) { return timer->dueTime > now; });
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& first, const auto& second) { return first->dueTime < second->dueTime; });

    for (const auto& timer : due) {
        // An earlier callback of this pass may have cancelled it.
        if (!timer->active) {
            continue;
        }
        // Set before the callback, so that a repeating timer that cancels itself there stays
        // cancelled.
        timer->active = timer->period.has_value();
        // Counts from now, not from the missed time: with a period of 100, a timer due at 100 but
        // run at 350 is next due at 450. A period of 0 fires once in each call.
        timer->dueTime = now + timer->period.value_or(0);
        const CallbackScope scope;
        timer->callback();
    }
    std::erase_if(_timers, [](const auto& timer) { return !timer->active; });
}

std::optional<Microseconds> Timers::nextDueTime() const {
    std::optional<Microseconds> next;
    for (const auto& timer : _timers) {
        // Cancelled timers may still be listed and must not wake anyone.
        if (timer->active && (!next || timer->dueTime < *next)) {
            next = timer->dueTime;
        }
    }
    return next;
}

} // namespace quorvane
