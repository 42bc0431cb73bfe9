// How the game moves things. A transition of no duration has ended, completion and all, before its call returns:
// that is what lets a saved game be replayed in one pass.
#pragma once

#include "runtime/Handle.h"
#include "runtime/time/Tweens.h"

#include <functional>

namespace quorvane {

/// A tween ends with its object, so a completion may borrow the object and whatever owns it.
class Transition {
public:
    using Callback = std::function<void()>;

    /// Off while a replay runs, which makes every `Duration` 0.
    static inline bool enabled = true;

    /// Eases the properties out to their targets, replacing tweens of the same properties.
    static void to(DisplayObject& object, double duration, const TweenProperties& properties, Callback onComplete = {});

    /// Goes to the targets and back at an even pace, `repeat` times; the duration is that of one way.
    static void blink(DisplayObject& object, double duration, const TweenProperties& properties, int repeat = 1,
                      Callback onComplete = {});

    static Handle delay(double duration, Callback callback);

    /// Sets the properties at once, and for good.
    static void apply(DisplayObject& object, const TweenProperties& properties);

    /// Takes every tween of the object to its targets and runs its completion.
    static void stop(DisplayObject& object);
};

} // namespace quorvane
