#include "host/sound/Limiter.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

constexpr float CEILING = 0.98F;
/// For each pair of samples: back from half volume in about a quarter of a second, too slowly to distort a wave.
constexpr float RECOVERY = 1.00006F;

} // namespace

void Limiter::process(std::span<float> samples) {
    for (std::size_t left = 0; left + 1 < samples.size(); left += 2) {
        const float peak = std::max(std::abs(samples[left]), std::abs(samples[left + 1]));
        _gain = std::min(1.0F, _gain * RECOVERY);
        if (peak * _gain > CEILING) {
            _gain = CEILING / peak;
        }
        samples[left] *= _gain;
        samples[left + 1] *= _gain;
    }
}

} // namespace quorvane
