// Moves the properties of display objects towards targets over time. A tween never touches an object's visibility.
#pragma once

#include "runtime/Handle.h"
#include "runtime/time/Clock.h"

#include <functional>
#include <optional>

namespace quorvane {

class DisplayObject;

/// The targets of a tween, as in `{.x = 10, .alpha = 0}`. What is left out stays as it is.
struct TweenProperties {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> rotation;
    std::optional<double> alpha;
};

enum class Easing { ExponentialOut, Linear };

struct TweenOptions {
    Easing easing = Easing::ExponentialOut;
    /// How many more legs follow the first, each as long as the first.
    int repeat = 0;
    /// Whether every second leg runs backwards.
    bool reflect = false;
    std::function<void()> onComplete;
};

class Tweens {
public:
    explicit Tweens(const IClock& clock) : _clock(clock) {}

    /// A running tween of the object that shares a property with this one is dropped where it stands, without its
    /// completion. So is a tween whose handle is cancelled or whose object is destroyed.
    /// With no time to run, the tween ends and completes before this call returns.
    Handle start(DisplayObject& object, double seconds, const TweenProperties& targets, TweenOptions options = {});

    /// Sets the properties at once, dropping the tweens that would change them again.
    void apply(DisplayObject& object, const TweenProperties& values);

    /// Takes each running tween of the object to its targets and runs its completion.
    void finish(DisplayObject& object);

    bool isTweening(const DisplayObject& object) const;
    bool isIdle() const;

    /// Brings every tween up to the clock's time.
    void advance();

private:
    struct Tween;

    void dropTweensOf(const DisplayObject& object, const TweenProperties& properties);

    const IClock& _clock;
    std::vector<std::shared_ptr<Tween>> _tweens;
};

} // namespace quorvane
