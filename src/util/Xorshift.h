// The seeded generator behind the puzzles' start states. A saved game is replayed on those states, so the sequence
// for a seed must never change.
#pragma once

#include <cstdint>

namespace quorvane {

class Xorshift {
public:
    explicit Xorshift(std::int64_t seed = 0);

    std::uint32_t generateInteger();
    std::uint32_t lastInteger() const { return _w; }

    /// From 0 to 0.9999, in steps of 0.0001.
    double generatePercent();
    double lastPercent() const;

private:
    // The first word is one digit off the published generator's. Saves depend on that.
    std::uint32_t _x = 123556789;
    std::uint32_t _y = 362436069;
    std::uint32_t _z = 521288629;
    std::uint32_t _w = 88675123;
};

} // namespace quorvane
