/*
 * Interpolates properties of display objects between the values found at the start and given
 * targets. `start` records both ends, `advance` moves the running tweens to the clock's time, and
 * `completeAt` ends a tween from either `advance`, `finish` or a start without duration. A tween
 * runs while it is active and its object exists. Ended ones are swept from the shared list later,
 * so code that walks the list has to check each tween first.
 */
#include "runtime/time/Tweens.h"

#include "runtime/display/DisplayObject.h"
#include "runtime/events/CallbackScope.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvane {

namespace {

// Ties an optional field to its getter and setter, so that one loop can serve all properties. A
// property without a row in the table below is never moved.
struct Property {
    std::optional<double> TweenProperties::*value;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

constexpr std::array<Property, 6> PROPERTIES{{
    {&TweenProperties::x, &DisplayObject::x, &DisplayObject::setX},
    {&TweenProperties::y, &DisplayObject::y, &DisplayObject::setY},
    {&TweenProperties::scaleX, &DisplayObject::scaleX, &DisplayObject::setScaleX},
    {&TweenProperties::scaleY, &DisplayObject::scaleY, &DisplayObject::setScaleY},
    {&TweenProperties::rotation, &DisplayObject::rotation, &DisplayObject::setRotation},
    {&TweenProperties::alpha, &DisplayObject::alpha, &DisplayObject::setAlpha},
}};

bool shareAProperty(const TweenProperties& first, const TweenProperties& second) {
    return std::any_of(PROPERTIES.begin(), PROPERTIES.end(),
                       [&](const Property& property) { return first.*property.value && second.*property.value; });
}

// Halfway, the exponential curve has already covered 1 - 2^-5 = 0.96875. At 1 it would reach only
// about 0.999, so the end is returned as it is.
double ease(Easing easing, double progress) {
    return easing == Easing::Linear || progress >= 1 ? progress : 1 - std::exp2(-10 * progress);
}

} // namespace

struct Tweens::Tween : Registration {
    Weak<DisplayObject> object;
    // Filled for every property, targeted or not, so `moveTo` may read a start wherever there is a
    // target.
    TweenProperties starts;
    TweenProperties targets;
    TweenOptions options;
    Microseconds startTime = 0;
    Microseconds legDuration = 0;

    bool isRunning() const { return active && object; }
    bool runsOn(const DisplayObject& candidate) const { return active && object.get() == &candidate; }

    /// 0 is the start and 1 the target.
    void moveTo(double fraction) const {
        // The object must still exist; callers check that first. `std::lerp` is exact at 0 and 1,
        // so a finished tween lands precisely on its end value.
        for (const Property& property : PROPERTIES) {
            if (const auto target = targets.*property.value) {
                (object.get()->*property.set)(std::lerp(*(starts.*property.value), *target, fraction));
            }
        }
    }

    void completeAt(double fraction) {
        moveTo(fraction);
        // Cleared before the completion runs, so that a `finish` called from there does not
        // complete this tween a second time.
        active = false;
        if (options.onComplete) {
            const CallbackScope scope;
            options.onComplete();
        }
    }

    void advanceTo(Microseconds time) {
        const auto runsBackwards = [this](Microseconds leg) { return options.reflect && leg % 2 == 1; };
        const Microseconds elapsed = time - startTime;
        // With legs of 100 and `repeat` 2 the tween ends at 300. When it reflects and `repeat` is
        // odd, the last leg runs backwards and it ends at the start values.
        if (elapsed >= legDuration * (options.repeat + 1)) {
            completeAt(runsBackwards(options.repeat) ? 0 : 1);
            return;
        }
        const double progress = toSeconds(elapsed % legDuration) / toSeconds(legDuration);
        // Reversing the progress before easing makes a backward leg retrace the forward curve.
        // With legs of 100, time 125 is 0.25 into the second leg and gives 0.75 when reflected.
        moveTo(ease(options.easing, runsBackwards(elapsed / legDuration) ? 1 - progress : progress));
    }
};

Handle Tweens::start(DisplayObject& object, double seconds, const TweenProperties& targets, TweenOptions options) {
    // Has to come before the new tween joins the list, or it would be dropped as well.
    dropTweensOf(object, targets);

    auto tween = std::make_shared<Tween>();
    tween->object = &object;
    for (const Property& property : PROPERTIES) {
        tween->starts.*property.value = (object.*property.get)();
    }
    tween->targets = targets;
    tween->options = std::move(options);
    tween->startTime = _clock.now();
    tween->legDuration = toMicroseconds(seconds);

    // Such a tween never joins the list, and its handle is empty. `advanceTo` ends it before
    // reaching the division by the leg's length.
    if (tween->legDuration == 0) {
        tween->advanceTo(tween->startTime);
        return {};
    }
    _tweens.push_back(tween);
    return Handle(tween);
}

void Tweens::apply(DisplayObject& object, const TweenProperties& values) {
    start(object, 0, values).detach();
}

void Tweens::finish(DisplayObject& object) {
    // Completions may start tweens, and those are to keep running.
    const auto tweens = _tweens;
    for (const auto& tween : tweens) {
        // Asked anew for each tween, since an earlier completion may have dropped this one or
        // destroyed its object.
        if (tween->runsOn(object)) {
            // Goes to the targets even where a reflected tween would have ended at its start.
            tween->completeAt(1);
        }
    }
}

bool Tweens::isTweening(const DisplayObject& object) const {
    return std::any_of(_tweens.begin(), _tweens.end(), [&](const auto& tween) { return tween->runsOn(object); });
}

bool Tweens::isIdle() const {
    // An empty list is not required, as cancelled tweens may still wait in it to be swept.
    return std::none_of(_tweens.begin(), _tweens.end(), [](const auto& tween) { return tween->isRunning(); });
}

void Tweens::advance() {
    const Microseconds now = _clock.now();
    // Completions may change `_tweens`, so the loop walks a copy. Tweens that they start first
    // move in the next call.
    const auto tweens = _tweens;
    for (const auto& tween : tweens) {
        if (tween->isRunning()) {
            tween->advanceTo(now);
        }
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->isRunning(); });
}

void Tweens::dropTweensOf(const DisplayObject& object, const TweenProperties& properties) {
    for (const auto& tween : _tweens) {
        // A new tween of `x` ends one of `x` and `y` altogether, but leaves one of `alpha`
        // running.
        if (tween->runsOn(object) && shareAProperty(tween->targets, properties)) {
            tween->active = false;
        }
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->isRunning(); });
}

} // namespace quorvane
