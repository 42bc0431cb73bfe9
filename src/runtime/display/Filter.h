// Effects on a display object's drawing. Distances and blurs are in the object's own units, angles in degrees.
#pragma once

#include <array>
#include <cstdint>
#include <variant>

namespace quorvane {

/// Recolours an object and everything in it. Four rows (red, green, blue, alpha) of four factors and an offset, on
/// the scale of 0 to 255.
struct ColorMatrixFilter {
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    /// Each colour channel becomes `multiplier` times itself plus `offset`.
    static constexpr ColorMatrixFilter brightness(double multiplier, double offset = 0) {
        return {{multiplier, 0, 0, 0, offset, 0, multiplier, 0, 0, offset, 0, 0, multiplier, 0, offset, 0, 0, 0, 1, 0}};
    }

    bool operator==(const ColorMatrixFilter&) const = default;
};

/// How an outline is spread out: `quality` passes of a box `size` wide, then multiplied by `strength`.
struct Blur {
    double size = 4;
    double strength = 1;
    int quality = 1;

    bool operator==(const Blur&) const = default;
};

/// A halo around the letters of a text field.
struct GlowFilter {
    std::uint32_t color = 0xFFFFFF;
    double alpha = 1;
    Blur blur;

    bool operator==(const GlowFilter&) const = default;
};

/// A shadow behind the letters of a text field. The angle 90 casts it straight down.
struct DropShadowFilter {
    double distance = 4;
    double angle = 45;
    std::uint32_t color = 0x000000;
    double alpha = 1;
    Blur blur;

    bool operator==(const DropShadowFilter&) const = default;
};

/// Lights the inner edges of a text field's letters on one side, and shades them on the side that the angle points to.
struct BevelFilter {
    double distance = 4;
    double angle = 45;
    std::uint32_t highlightColor = 0xFFFFFF;
    double highlightAlpha = 1;
    std::uint32_t shadowColor = 0x000000;
    double shadowAlpha = 1;
    Blur blur;

    bool operator==(const BevelFilter&) const = default;
};

using Filter = std::variant<ColorMatrixFilter, GlowFilter, DropShadowFilter, BevelFilter>;

} // namespace quorvane
