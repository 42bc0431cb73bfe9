/*
 * Turns the game's transitions into runtime tweens and timers. `blink` and `delay` finish a
 * request of no duration themselves, without starting anything; `to` passes it on, and
 * `SafeActuator` raises a negative duration to 0.
 */
#include "util/animation/Transition.h"

#include "runtime/Runtime.h"
#include "util/Utility.h"
#include "util/animation/SafeActuator.h"

namespace quorvane {

void Transition::to(DisplayObject& object, double duration, const TweenProperties& properties, Callback onComplete) {
    SafeActuator::run(object, duration, properties, {.onComplete = std::move(onComplete)});
}

void Transition::blink(DisplayObject& object, double duration, const TweenProperties& properties, int repeat,
                       Callback onComplete) {
    if (duration <= 0 || repeat <= 0) {
        Utility::execute(onComplete);
        return;
    }
    // The first pass is not a repeat, so a `repeat` of 3 gives 2 * 3 - 1 = 5 more: six one-way
    // passes, the last ending back at the start.
    SafeActuator::run(
        object, duration, properties,
        {.easing = Easing::Linear, .repeat = 2 * repeat - 1, .reflect = true, .onComplete = std::move(onComplete)});
}

Handle Transition::delay(double duration, Callback callback) {
    if (duration <= 0) {
        callback();
        return {};
    }
    return Runtime::timers().once(duration, std::move(callback));
}

void Transition::apply(DisplayObject& object, const TweenProperties& properties) {
    Runtime::tweens().apply(object, properties);
}

void Transition::stop(DisplayObject& object) {
    Runtime::tweens().finish(object);
}

} // namespace quorvane
