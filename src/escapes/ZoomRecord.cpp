/*
 * Works out the shift that centers a point in an enlarged scene.
 */
#include "escapes/ZoomRecord.h"

#include "core/Configuration.h"
#include "util/MathUtility.h"

namespace quorvane {

ZoomRecord ZoomRecord::makeCenteredRecord(double centerX, double centerY, double scale, int sceneWidth,
                                          int sceneHeight) {
    const auto shift = [scale](double center, double extent) {
        // Extent 800, scale 2: center 100 gives 400 - 200 = 200, clamped to 0; center 700 gives
        // -1000, clamped to -800.
        return MathUtility::clamp(extent / 2 - center * scale, (1 - scale) * extent, 0);
    };
    return {shift(centerX, sceneWidth), shift(centerY, sceneHeight), scale};
}

ZoomRecord ZoomRecord::onto(Point center, double scale) {
    return makeCenteredRecord(center.x, center.y, scale, Configuration::sceneWidth, Configuration::sceneHeight);
}

} // namespace quorvane
