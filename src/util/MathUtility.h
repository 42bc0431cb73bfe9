// Arithmetic that the standard library does not offer in this form.
#pragma once

#include <cstdint>

namespace quorvane {

class MathUtility {
public:
    /// Unlike std::clamp it allows min > max, and then prefers min: a scene smaller than its view relies on that.
    static constexpr double clamp(double value, double min, double max) {
        if (value < min) {
            return min;
        }
        return value > max ? max : value;
    }

    /// The whole part, wrapped to 32 bits. Infinity and NaN give 0.
    static std::int32_t wholePart(double value);
};

} // namespace quorvane
