#include "util/Xorshift.h"

namespace quorvane {
namespace {

// The published generator shifts zeros in. Ours copies the top bit, and saves depend on that.
std::uint32_t shiftRightSigned(std::uint32_t word, int places) {
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(word) >> places);
}

} // namespace

Xorshift::Xorshift(std::int64_t seed) {
    _x ^= static_cast<std::uint32_t>(seed);
    generateInteger();
}

std::uint32_t Xorshift::generateInteger() {
    const std::uint32_t mixed = _x ^ (_x << 11);
    _x = _y;
    _y = _z;
    _z = _w;
    _w ^= shiftRightSigned(_w, 19) ^ mixed ^ shiftRightSigned(mixed, 8);
    return _w;
}

double Xorshift::generatePercent() {
    generateInteger();
    return lastPercent();
}

double Xorshift::lastPercent() const {
    constexpr std::uint32_t STEPS = 10000;
    return static_cast<double>(_w % STEPS) / STEPS;
}

} // namespace quorvane
