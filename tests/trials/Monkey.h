// A player who knows nothing: it taps anywhere and on whatever offers itself, drags, presses keys, waits and resizes
// the window, through the whole application. The same seed makes the same inputs.
#pragma once

#include "runtime/time/DrivenClock.h"
#include "trials/Trial.h"

#include <cstdint>
#include <string>

namespace quorvane::trials {

class Monkey {
public:
    Monkey(DrivenClock& clock, std::uint32_t seed) : _clock(clock), _generator(seed) {}

    /// Makes one input, and says what it was.
    std::string act();

private:
    std::string tapSomethingShown();
    std::string tapAnywhere();
    std::string drag();
    std::string pressKey();
    std::string resize();
    std::string wait();

    Point anywhere();
    Point within(const Rectangle& area);

    DrivenClock& _clock;
    Generator _generator;
};

} // namespace quorvane::trials
