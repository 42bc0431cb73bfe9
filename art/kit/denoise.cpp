// Takes the noise out of one lighting pass of a render. It blurs in widening steps, but not across a change of
// normal or depth, nor across a change of brightness well above the noise around it. Colour and lettering are not in
// the pass, so they stay sharp. `denoise.py` compiles and calls it.

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

struct Triple {
    float x, y, z;
};

// What the renderer knows of the surface at a pixel, free of noise.
struct Guide {
    Triple normal;
    float depth, depthPerColumn, depthPerRow;
    float presence;
};

struct Sample {
    Triple light;
    float variance;
};

float brightness(const Triple& light) {
    return (light.x + light.y + light.z) / 3;
}

float squaredDistance(const Triple& a, const Triple& b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z);
}

// Close to exp(-x), and far cheaper.
float falloff(float x) {
    const float root = std::max(0.0F, 1 - x / 8);
    const float squared = root * root;
    return squared * squared * squared * squared;
}

struct Filter {
    const Guide* guides;
    int width, height;
    float tolerance, creases;

    [[nodiscard]] Sample at(const std::vector<Sample>& samples, int column, int row, int step) const {
        constexpr std::array<float, 5> KERNEL{0.3F, 0.75F, 1, 0.75F, 0.3F};
        const Guide& here = guides[row * width + column];
        const Sample& centre = samples[row * width + column];
        if (here.presence <= 0) {
            return centre;
        }
        const float perBrightness = 1 / (tolerance * std::sqrt(centre.variance) + 1e-4F);
        const float perDepth = 1 / (here.depth * 0.0015F * (1.0F + static_cast<float>(step)) + 1e-7F);
        Sample sum{};
        float weights = 0;
        for (int down = -2; down <= 2; ++down) {
            for (int across = -2; across <= 2; ++across) {
                const int x = column + across * step;
                const int y = row + down * step;
                if (x < 0 || x >= width || y < 0 || y >= height) {
                    continue;
                }
                const Guide& there = guides[y * width + x];
                const Sample& other = samples[y * width + x];
                const float expectedDepth = here.depth + here.depthPerColumn * static_cast<float>(across * step) +
                                            here.depthPerRow * static_cast<float>(down * step);
                const float unlikeness = std::abs(brightness(other.light) - brightness(centre.light)) * perBrightness +
                                         squaredDistance(here.normal, there.normal) * creases +
                                         std::abs(there.depth - expectedDepth) * perDepth;
                const float weight = KERNEL[down + 2] * KERNEL[across + 2] * there.presence * falloff(unlikeness);
                sum.light.x += weight * other.light.x;
                sum.light.y += weight * other.light.y;
                sum.light.z += weight * other.light.z;
                sum.variance += weight * weight * other.variance;
                weights += weight;
            }
        }
        return {{sum.light.x / weights, sum.light.y / weights, sum.light.z / weights},
                sum.variance / (weights * weights)};
    }
};

} // namespace

extern "C" void denoise(Sample* pixels, const Guide* guides, int width, int height, int rounds, float tolerance,
                        float creases) {
    const Filter filter{guides, width, height, tolerance, creases};
    std::vector<Sample> samples(pixels, pixels + width * height);
    for (int round = 0; round < rounds; ++round) {
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                pixels[row * width + column] = filter.at(samples, column, row, 1 << round);
            }
        }
        std::copy_n(pixels, samples.size(), samples.begin());
    }
}
