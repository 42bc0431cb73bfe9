// The source of time. The game speaks in seconds; clocks count whole microseconds, so that sums of steps are exact.
#pragma once

#include <cstdint>

namespace quorvane {

using Microseconds = std::int64_t;

/// Rounds to the nearest microsecond; a negative time counts as none.
constexpr Microseconds toMicroseconds(double seconds) {
    return seconds > 0 ? (static_cast<Microseconds>(seconds * 2e6) + 1) / 2 : 0;
}

constexpr double toSeconds(Microseconds time) {
    return static_cast<double>(time) / 1e6;
}

class IClock {
public:
    virtual ~IClock() = default;

    /// The time since the start of the run. It never goes back.
    virtual Microseconds now() const = 0;
};

} // namespace quorvane
