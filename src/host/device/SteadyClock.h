// Real time, which no change of the date disturbs.
#pragma once

#include "runtime/time/Clock.h"

#include <chrono>

namespace quorvane {

class SteadyClock : public IClock {
public:
    Microseconds now() const override {
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - _start).count();
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

} // namespace quorvane
