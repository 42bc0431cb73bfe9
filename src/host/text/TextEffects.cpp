/*
 * Paints shadows and glows beneath what a raster already shows, and bevels onto it. Each effect
 * first takes a blurred copy of the opacity and then changes the pixels in place, so what it
 * writes cannot disturb what it reads. The filters run one after another, so a later one also
 * works on what an earlier one painted. The raster does not grow here: its margin has to be made
 * beforehand, from reachOf.
 */
#include "host/text/TextEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace quorvane {

namespace {

/// The opacity of a raster, from 0 to 1, spread out by a blur.
class Silhouette {
public:
    Silhouette(const Raster& raster, const Blur& blur, double scale) : _width(raster.width), _height(raster.height) {
        _values.reserve(raster.bytes.size() / Raster::CHANNELS);
        for (std::size_t offset = Raster::ALPHA; offset < raster.bytes.size(); offset += Raster::CHANNELS) {
            _values.push_back(raster.bytes[offset] / 255.0F);
        }
        // A box of one unit takes in nothing of its neighbours.
        const double radius = (blur.size - 1) / 2 * scale;
        // With a size of 5 at scale 2 the radius is 4 pixels, a box of 9. The number of passes is
        // even, so the picture always ends upright, and repeated boxes come close to a smooth bell
        // curve.
        for (int pass = 0; pass < 2 * blur.quality && radius > 0; ++pass) {
            blurRowsIntoColumns(radius);
        }
    }

    // Outside the raster nothing is opaque, so shifted lookups and boxes that overhang an edge
    // need no checks of their own.
    float at(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height ? _values[y * _width + x] : 0; }

private:
    /// Each pass turns the picture over its diagonal, so two passes blur both ways and leave it upright.
    void blurRowsIntoColumns(double radius) {
        // Makes the box's weights add up to 1, so an even area keeps its opacity.
        const auto weight = static_cast<float>(1 / (2 * radius + 1));
        std::vector<float> turned(_values.size());
        for (int y = 0; y < _height; ++y) {
            // A box wider than the row takes in all of it wherever it stands. Text drawn at a huge scale has such
            // boxes, and walking them pixel by pixel would take minutes.
            if (radius >= _width) {
                float sum = 0;
                for (int x = 0; x < _width; ++x) {
                    sum += at(x, y);
                }
                for (int x = 0; x < _width; ++x) {
                    turned[x * _height + y] = sum * weight;
                }
                continue;
            }
            // A radius of 1.5 takes three whole pixels and half of the next one on either side,
            // which makes the 4 that the weight divides by.
            const int whole = static_cast<int>(radius);
            const auto fraction = static_cast<float>(radius - whole);
            float sum = 0;
            // Starting left of the row fills the sum step by step, so that at x = 0 it already
            // holds the right half of the box. From then on each step adds one pixel and drops
            // one, whatever the radius.
            for (int x = -whole; x < _width; ++x) {
                const float leaving = at(x - whole - 1, y);
                sum += at(x + whole, y) - leaving;
                if (x >= 0) {
                    turned[x * _height + y] = (sum + fraction * (leaving + at(x + whole + 1, y))) * weight;
                }
            }
        }
        _values = std::move(turned);
        // Only now, because the loops above read the old picture through at(), which relies on the
        // old width and height.
        std::swap(_width, _height);
    }

    int _width;
    int _height;
    std::vector<float> _values;
};

struct Offset {
    int x = 0;
    int y = 0;
};

// Rows count downwards, so 90 degrees points down: a distance of 4 gives x = 0 and y = 4. The
// clamp keeps the rounded value within an int.
Offset offsetOf(double distance, double degrees) {
    // No raster is as wide, so a longer offset moves the effect just as far out of it.
    static constexpr double FARTHEST = 1 << 24;
    const double radians = degrees * std::numbers::pi / 180;
    const auto along = [](double length) {
        return static_cast<int>(std::lround(std::clamp(length, -FARTHEST, FARTHEST)));
    };
    return {along(distance * std::cos(radians)), along(distance * std::sin(radians))};
}

void castShadow(Raster& raster, const DropShadowFilter& shadow, double scale) {
    const Silhouette silhouette(raster, shadow.blur, scale);
    const Offset offset = offsetOf(shadow.distance * scale, shadow.angle);
    const auto color = premultiplied(shadow.color, shadow.alpha);
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            std::uint8_t* pixel = raster.pixel(x, y);
            // The shadow at a pixel comes from the spot that lies one offset back. A strength
            // above 1 hardens the soft edge, and the clamp stops it at full cover.
            const double cover = std::clamp(silhouette.at(x - offset.x, y - offset.y) * shadow.blur.strength, 0.0, 1.0);
            // Only what the pixel leaves transparent is filled, which puts the shadow beneath the
            // letters. At an opacity of 155 the share is at most 100/255, so the sum cannot pass
            // 255.
            const double share = cover * (255 - pixel[Raster::ALPHA]) / 255;
            for (int channel = 0; channel < Raster::CHANNELS; ++channel) {
                pixel[channel] += static_cast<std::uint8_t>(color[channel] * share);
            }
        }
    }
}

void carveBevel(Raster& raster, const BevelFilter& bevel, double scale) {
    const Silhouette silhouette(raster, bevel.blur, scale);
    const Offset offset = offsetOf(bevel.distance * scale, bevel.angle);
    const auto highlight = premultiplied(bevel.highlightColor, 1);
    const auto shade = premultiplied(bevel.shadowColor, 1);
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            std::uint8_t* pixel = raster.pixel(x, y);
            // The difference in opacity between two spots on either side. At 45 degrees it is
            // positive along upper left edges, which get the highlight, and negative along lower
            // right ones, which get the shade. Deep inside a letter it is 0 and nothing changes.
            const double slope = silhouette.at(x + offset.x, y + offset.y) - silhouette.at(x - offset.x, y - offset.y);
            const double share = std::min(1.0, std::abs(slope) * bevel.blur.strength) *
                                 (slope > 0 ? bevel.highlightAlpha : bevel.shadowAlpha);
            // The opacity stays as it is, so a bevel never paints beyond the letters and needs no
            // part in reachOf.
            for (int channel = 0; channel < Raster::ALPHA; ++channel) {
                // Scaled by the pixel's opacity, since a raster's colours are multiplied by it. A
                // channel at 100 with a target of 200 and a share of 0.25 becomes 125.
                const double target = (slope > 0 ? highlight : shade)[channel] * pixel[Raster::ALPHA] / 255.0;
                pixel[channel] = static_cast<std::uint8_t>(pixel[channel] + (target - pixel[channel]) * share);
            }
        }
    }
}

/// A glow is a shadow that is cast nowhere.
std::optional<DropShadowFilter> asShadow(const Filter& filter) {
    if (const auto* glow = std::get_if<GlowFilter>(&filter)) {
        return DropShadowFilter{.distance = 0, .color = glow->color, .alpha = glow->alpha, .blur = glow->blur};
    }
    const auto* shadow = std::get_if<DropShadowFilter>(&filter);
    return shadow ? std::optional(*shadow) : std::nullopt;
}

} // namespace

double reachOf(const std::vector<Filter>& filters) {
    double reach = 0;
    for (const Filter& filter : filters) {
        if (const auto shadow = asShadow(filter)) {
            // A distance of 4 with a blur of size 6 and quality 2 reaches 4 + 3 * 2 = 10 units.
            // The filters' reaches add up because each spreads what the one before has painted.
            reach += std::abs(shadow->distance) + shadow->blur.size / 2 * shadow->blur.quality;
        }
    }
    return reach;
}

void applyTextEffects(Raster& raster, const std::vector<Filter>& filters, double scale) {
    for (const Filter& filter : filters) {
        if (const auto shadow = asShadow(filter)) {
            castShadow(raster, *shadow, scale);
        } else if (const auto* bevel = std::get_if<BevelFilter>(&filter)) {
            carveBevel(raster, *bevel, scale);
        }
    }
}

} // namespace quorvane
