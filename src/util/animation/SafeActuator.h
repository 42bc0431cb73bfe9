// Runs one tween of `Transition`. It is safe in that it leaves visibility to the caller, even when it fades to nothing,
// and in that it ends with its object.
#pragma once

#include "runtime/Runtime.h"

#include <algorithm>

namespace quorvane {

class SafeActuator {
public:
    static void run(DisplayObject& object, double duration, const TweenProperties& properties, TweenOptions options) {
        Runtime::tweens().start(object, std::max(duration, 0.0), properties, std::move(options)).detach();
    }
};

} // namespace quorvane
