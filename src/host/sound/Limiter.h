// Keeps a mix of many sounds from clipping, by turning it down for as long as it is too loud.
#pragma once

#include <span>

namespace quorvane {

class Limiter {
public:
    /// Takes left and right samples in turn. A mix that stays within range passes unchanged.
    void process(std::span<float> samples);

private:
    float _gain = 1;
};

} // namespace quorvane
