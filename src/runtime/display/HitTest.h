// Decides which object takes a tap.
#pragma once

#include "runtime/Geometry.h"

namespace quorvane {

class DisplayObject;
class InteractiveObject;

/// The object at or below `root` that takes a tap at a global point, or null.
///
/// Visible children are asked from the top down. One that is hit but takes no taps leaves the tap to those beneath
/// it, and after them to its container. A bitmap or a shape hands the tap straight to its container.
InteractiveObject* findTapTarget(DisplayObject& root, Point global);

} // namespace quorvane
