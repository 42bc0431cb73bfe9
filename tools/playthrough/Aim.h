// Finds where on the screen a finger can land on an object.
#pragma once

#include "runtime/display/InteractiveObject.h"

#include <optional>
#include <string>

namespace quorvane::playthrough {

/// The part of a scene that every screen shows, in the scene's units.
inline constexpr Rectangle SAFE_VIEW{88, 90, 860, 540};

/// The side of the smallest patch that a thumb can be asked to hit, in units.
inline constexpr double THUMB = 44;

/// The frontmost visible object of that name in the tree of `root`, or null.
DisplayObject* findFrontmost(DisplayObject& root, const std::string& name);

/// The extent of the shape at which the object is hit, in global coordinates.
Rectangle hitBounds(const InteractiveObject& object);

/// The middle of a square on which every tap reaches the target and nothing else in the tree of `root`.
/// The square lies inside `within`; everything is in global coordinates.
std::optional<Point> findPatch(DisplayObject& root, const InteractiveObject& target, const Rectangle& within,
                               double side);

} // namespace quorvane::playthrough
