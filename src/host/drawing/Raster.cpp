/*
 * Holds pictures as rows of RGBA bytes whose colours are already multiplied by their alpha, and
 * converts to and from that form. `of` brings pictures in and `unmultiplied` gives plain colours
 * back, while `recolor` undoes and redoes the multiplication for each pixel it changes.
 */
#include "host/drawing/Raster.h"

#include <algorithm>

namespace quorvane {

namespace {

using Sums = std::array<unsigned, Raster::CHANNELS>;

// Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. At alpha 255 a
// colour stays as it is.
std::uint8_t multiply(unsigned color, unsigned alpha) {
    return (color * alpha + 127) / 255;
}

// Rounds halves up after clamping: 127.5 doubles to 255, and 256 / 2 gives 128.
std::uint8_t toByte(double value) {
    return static_cast<std::uint8_t>((static_cast<int>(std::clamp(value, 0.0, 255.0) * 2) + 1) / 2);
}

/// Sums a square of pixels; those beyond an edge repeat the edge.
Sums sumSquare(const Raster& raster, int left, int top, int side) {
    Sums sums{};
    for (int y = top; y < top + side; ++y) {
        for (int x = left; x < left + side; ++x) {
            const std::uint8_t* pixel =
                raster.pixel(std::clamp(x, 0, raster.width - 1), std::clamp(y, 0, raster.height - 1));
            for (int channel = 0; channel < Raster::CHANNELS; ++channel) {
                sums[channel] += pixel[channel];
            }
        }
    }
    return sums;
}

} // namespace

Raster Raster::transparent(int width, int height) {
    return {width, height, Bytes(static_cast<std::size_t>(width) * height * CHANNELS)};
}

Raster Raster::of(const BitmapData& picture) {
    Raster raster{picture.width(), picture.height(), picture.toRgba()};
    if (!picture.isOpaque()) {
        std::uint8_t* const end = raster.bytes.data() + raster.bytes.size();
        for (std::uint8_t* pixel = raster.bytes.data(); pixel != end; pixel += CHANNELS) {
            for (int channel = 0; channel < ALPHA; ++channel) {
                pixel[channel] = multiply(pixel[channel], pixel[ALPHA]);
            }
        }
    }
    return raster;
}

std::uint32_t Raster::colorAt(int x, int y) const {
    const std::uint8_t* channels = pixel(x, y);
    return channels[0] << 16 | channels[1] << 8 | channels[2];
}

void Raster::recolor(const ColorMatrixFilter& filter) {
    for (std::size_t offset = 0; offset < bytes.size(); offset += CHANNELS) {
        std::uint8_t* pixel = &bytes[offset];
        // Avoids a division by zero, and means that a clear pixel stays clear whatever the matrix
        // adds.
        if (pixel[ALPHA] == 0) {
            continue;
        }
        const double toPlain = 255.0 / pixel[ALPHA];
        const std::array<double, 5> plain{pixel[0] * toPlain, pixel[1] * toPlain, pixel[2] * toPlain,
                                          static_cast<double>(pixel[ALPHA]), 1};
        const auto row = [&](int channel) {
            double sum = 0;
            for (std::size_t column = 0; column < plain.size(); ++column) {
                // The matrix lies row by row, five numbers to a channel. The last is multiplied by
                // the 1 in `plain`, so it is simply added.
                sum += filter.matrix[channel * plain.size() + column] * plain[column];
            }
            return toByte(sum);
        };
        // Alpha goes first, because the colours are multiplied by the new value. `row` reads the
        // copy in `plain`, so overwriting the pixel does not disturb it.
        pixel[ALPHA] = row(ALPHA);
        for (int channel = 0; channel < ALPHA; ++channel) {
            pixel[channel] = multiply(row(channel), pixel[ALPHA]);
        }
    }
}

Raster Raster::halved() const {
    // Odd sizes round up: a width of 5 gives 3, and the last column averages column 4 with its own
    // repetition.
    Raster half = transparent((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const Sums sums = sumSquare(*this, 2 * x, 2 * y, 2);
            std::transform(sums.begin(), sums.end(), half.pixel(x, y), [](unsigned sum) { return (sum + 2) / 4; });
        }
    }
    return half;
}

Bytes Raster::unmultiplied() const {
    Raster plain = *this;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* target = plain.pixel(x, y);
            if (target[ALPHA] == 255) {
                continue;
            }
            // A clear pixel has no colour of its own, so it borrows the average of its neighbours,
            // weighted by their alpha; otherwise filtering would blend black into the edges. Its
            // alpha stays 0. Sums come from the untouched original, not from pixels already
            // converted.
            const Sums sums = target[ALPHA] == 0 ? sumSquare(*this, x - 1, y - 1, 3) : sumSquare(*this, x, y, 1);
            for (int channel = 0; channel < ALPHA && sums[ALPHA] > 0; ++channel) {
                // Colour 100 at alpha 128 becomes 25500 / 128 = 199.
                target[channel] = std::min(255U, sums[channel] * 255 / sums[ALPHA]);
            }
        }
    }
    return std::move(plain.bytes);
}

std::array<std::uint8_t, Raster::CHANNELS> premultiplied(std::uint32_t color, double alpha) {
    // For 0xFF8000 at 0.5 the opacity is 128, and the result is 128, 64, 0, 128.
    const std::uint8_t opacity = toByte(alpha * 255);
    return {multiply(color >> 16 & 0xFF, opacity), multiply(color >> 8 & 0xFF, opacity),
            multiply(color & 0xFF, opacity), opacity};
}

} // namespace quorvane
