/*
 * Cuts a floating-point number down to 32 bits.
 */
#include "util/MathUtility.h"

#include <cmath>

namespace quorvane {

std::int32_t MathUtility::wholePart(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    // 4294967297.5 leaves 1.5 and gives 1, while 3000000000 wraps to -1294967296. The step through
    // 64 bits keeps the first conversion in range.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(value, 0x1p32)));
}

} // namespace quorvane
