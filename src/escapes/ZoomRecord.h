// A place for a scene: how far it is shifted, how much it is enlarged, and how opaque it is.
#pragma once

#include "runtime/Geometry.h"
#include "runtime/time/Tweens.h"

namespace quorvane {

struct ZoomRecord {
    double centerX = 0;
    double centerY = 0;
    double scale = 1;
    double alpha = 1;

    /// Brings the point as near to the middle of the view as it can come without uncovering the scene's edges.
    static ZoomRecord makeCenteredRecord(double centerX, double centerY, double scale, int sceneWidth, int sceneHeight);
    /// The same, for the configured size of the view.
    static ZoomRecord onto(Point center, double scale);

    TweenProperties displayProperties() const {
        return {.x = centerX, .y = centerY, .scaleX = scale, .scaleY = scale, .alpha = alpha};
    }

    bool operator==(const ZoomRecord&) const = default;
};

} // namespace quorvane
