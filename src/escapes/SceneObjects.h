// Small things that wirings and puzzles do to scene objects, and ask about them.
#pragma once

#include "escapes/Action.h"

namespace quorvane {

/// For an `animated` argument.
inline constexpr bool AT_ONCE = false;

inline bool isShown(const InteractiveSprite* object) {
    return object->enabled();
}

/// Whether the object and its children catch taps. It stays on show either way.
void setTakesInput(InteractiveObject& object, bool takesInput);

/// Shows the light but leaves it fully transparent, ready for a blink.
void prepareToBlink(InteractiveSprite& light);

/// The object's hit area, or the object itself if it has none.
const DisplayObject& hitShapeOf(const InteractiveSprite& object);

/// Half the object's width and height away from its position, in its parent's coordinates.
Point middleOf(const DisplayObject& object);
/// Half the object's width and height away from its origin, in stage coordinates.
Point globalMiddleOf(const DisplayObject& object);

/// The same point in another object's coordinates.
Point convert(Point point, const DisplayObject& from, const DisplayObject& to);

/// A tap that skips the hit test, and from there on is like a player's.
void sendTap(DisplayObject& object);
void tapInOrder(const Objects& objects, const Indices& order);
/// Gives up after `limit` taps, since the object may be ignoring them.
void tapUntil(InteractiveSprite& object, std::size_t limit, const Predicate& isDone);

} // namespace quorvane
