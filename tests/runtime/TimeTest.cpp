/*
 * Moves the clock by chosen steps and checks when timers fire and where tweens have brought an
 * object. Callbacks made by note() append to one string, so its contents show which of them ran
 * and in what order.
 */
#include "support/RuntimeTest.h"

namespace quorvane {
namespace {

class Time : public RuntimeTest {
protected:
    std::function<void()> note(const std::string& text) {
        return [this, text] { notes += text; };
    }

    Timers& timers = Runtime::timers();
    Tweens& tweens = Runtime::tweens();
    Sprite object;
    std::string notes;
};

TEST_F(Time, TimersFireInTheOrderOfTheirTimesUntilTheirHandlesDie) {
    Handles handles;
    handles += timers.once(0.25, note("late "));
    handles += timers.every(0.1, note("tick "));
    handles += timers.once(0, note("soon "));
    timers.once(0.1, note("cancelled ")).cancel();
    EXPECT_EQ(notes, "");

    // Covers the times 0, 0.1, 0.2, 0.25 and 0.3 in one step, which gives soon, tick, tick, late,
    // tick.
    advance(0.3);
    handles.clear();
    advance(1);
    EXPECT_EQ(notes, "soon tick tick late tick ");
}

TEST_F(Time, ATweenEasesOutAndEndsExactlyOnItsTarget) {
    object.setX(100);
    const Handle tween = tweens.start(object, 1, {.x = 200, .alpha = 0}, {.onComplete = note("done")});
    advance(0.1);
    // Half of the way after a tenth of the time, as the default easing is fast at the start.
    EXPECT_NEAR(object.x(), 150, 1e-9);
    advance(0.899);
    EXPECT_EQ(notes, "");
    advance(0.001);
    EXPECT_EQ(object.x(), 200);
    EXPECT_TRUE(object.visible());
    EXPECT_EQ(notes, "done");
    EXPECT_FALSE(Runtime::needsFrame());
}

TEST_F(Time, AReflectedTweenComesBackUnlessItIsFinishedEarly) {
    const TweenOptions blink{.easing = Easing::Linear, .repeat = 1, .reflect = true, .onComplete = note("done ")};
    tweens.start(object, 0.4, {.y = 8}, blink).detach();
    advance(0.5);
    // The way back began at 0.4 and a quarter of it is done: 8 * (1 - 0.1 / 0.4) = 6.
    EXPECT_NEAR(object.y(), 6, 1e-9);
    advance(0.3);
    EXPECT_EQ(object.y(), 0);

    tweens.start(object, 0.4, {.y = 8}, blink).detach();
    advance(0.7);
    tweens.finish(object);
    // finish() leaves the object on the target, not at 0 where the way back would have ended.
    EXPECT_EQ(object.y(), 8);
    EXPECT_EQ(notes, "done done ");
}

TEST_F(Time, ANewTweenReplacesOnlyThoseThatShareAProperty) {
    tweens.start(object, 1, {.x = 100}, {.easing = Easing::Linear, .onComplete = note("replaced ")}).detach();
    tweens.start(object, 1, {.y = 100}, {.onComplete = note("other ")}).detach();
    advance(0.5);
    tweens.start(object, 1, {.x = 0}, {.easing = Easing::Linear}).detach();
    advance(0.5);
    // The new tween starts from 50, where the replaced one stood, and is half done on its way to
    // 0.
    EXPECT_NEAR(object.x(), 25, 1e-9);

    // Setting x directly also ends its tween, or x would not stay at 7.
    tweens.apply(object, {.x = 7});
    advance(1);
    EXPECT_EQ(object.position(), (Point{7, 100}));
    EXPECT_EQ(notes, "other ");
}

TEST_F(Time, ACompletionMayStartTweensAndDestroyTweenedObjects) {
    auto doomed = std::make_unique<Sprite>();
    const auto goOn = [&] {
        // Runs inside finish(): the tween of doomed goes with its object and does not report, and
        // the new tween of x must survive the call that ends the old one.
        doomed.reset();
        tweens.start(object, 1, {.x = 2}).detach();
    };
    tweens.start(object, 1, {.x = 1}, {.onComplete = goOn}).detach();
    tweens.start(*doomed, 1, {.x = 1}, {.onComplete = note("orphan")}).detach();

    tweens.finish(object);
    EXPECT_EQ(object.x(), 1);
    advance(1);
    EXPECT_EQ(object.x(), 2);
    EXPECT_EQ(notes, "");
}

} // namespace
} // namespace quorvane
