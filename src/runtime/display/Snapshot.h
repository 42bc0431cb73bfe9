// A likeness of a display object that can fly or flash on its own.
#pragma once

#include "runtime/display/Sprite.h"

namespace quorvane {

/// Shows what the object shows now, in the object's own coordinates: its position, scale, opacity and visibility are
/// not copied, those of its children are. The likeness shares the pictures' pixels and takes no taps.
std::unique_ptr<Sprite> snapshot(const DisplayObject& object);

} // namespace quorvane
