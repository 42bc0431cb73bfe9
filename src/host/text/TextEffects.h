// The glow, shadow and bevel of drawn text.
#pragma once

#include "host/drawing/Raster.h"

namespace quorvane {

/// How many units beyond the letters the filters can paint.
double reachOf(const std::vector<Filter>& filters);

/// Applies the filters in their order, at `scale` pixels to the unit. Colour matrices are left to the painter.
void applyTextEffects(Raster& raster, const std::vector<Filter>& filters, double scale);

} // namespace quorvane
