// Pixels on their way to or from the screen: red, green, blue and opacity, with the colours multiplied by the opacity.
// In that form a transparent pixel has no colour that could seep into its neighbours when the picture is scaled.
#pragma once

#include "runtime/display/Filter.h"
#include "runtime/pictures/BitmapData.h"

namespace quorvane {

struct Raster {
    static constexpr int CHANNELS = 4;
    static constexpr int ALPHA = 3;

    int width = 0;
    int height = 0;
    Bytes bytes;

    static Raster transparent(int width, int height);
    static Raster of(const BitmapData& picture);

    std::uint8_t* pixel(int x, int y) { return &bytes[(y * width + x) * CHANNELS]; }
    const std::uint8_t* pixel(int x, int y) const { return &bytes[(y * width + x) * CHANNELS]; }
    /// As 0xRRGGBB.
    std::uint32_t colorAt(int x, int y) const;

    void recolor(const ColorMatrixFilter& filter);
    /// Half as wide and high, rounded up; each pixel is the mean of four.
    Raster halved() const;
    /// For renderers that take only plain colours. Transparent pixels get their neighbours' colour instead of black.
    Bytes unmultiplied() const;
};

/// The channels of 0xRRGGBB at an opacity from 0 to 1, as a pixel of a raster.
std::array<std::uint8_t, Raster::CHANNELS> premultiplied(std::uint32_t color, double alpha);

} // namespace quorvane
