/*
 * Pins down how transitions behave in time: which switch shortens which duration, and what
 * overlapping, blinking, stopped and delayed ones leave behind. The tests move the clock by hand,
 * then read the sprite and the number of completions.
 */
#include "support/FoundationTest.h"
#include "util/animation/Duration.h"

#include <gmock/gmock.h>

namespace quorvane {
namespace {

using testing::ElementsAre;

// A frame may lag the clock by a sixtieth of a second.
constexpr double A_FRAME = 0.06;

class Animation : public FoundationTest {
protected:
    Sprite object;
    int completions = 0;
    const Transition::Callback complete = [this] { ++completions; };
};

TEST_F(Animation, EachSwitchSilencesItsOwnClassAndAReplaySilencesAll) {
    const auto durations = [] {
        return std::vector{Duration::spriteFade(), Duration::itemPickup(), Duration::intro()};
    };
    EXPECT_THAT(durations(), ElementsAre(0.5, 0.5, 0));

    Configuration::expensiveAnimation = true;
    Configuration::lowCostAnimation = false;
    // The pickup follows the low-cost switch and the intro the expensive one; of the three
    // switches, only `Transition::enabled` silences the sprite fade.
    EXPECT_THAT(durations(), ElementsAre(0.5, 0, 2));

    Configuration::lowCostAnimation = true;
    Transition::enabled = false;
    EXPECT_THAT(durations(), ElementsAre(0, 0, 0));
}

TEST_F(Animation, WithoutDurationEverythingIsOverBeforeTheCallReturns) {
    Transition::to(object, 1, {.alpha = 0.5});

    Transition::to(object, -1, {.alpha = 0}, complete);
    Transition::blink(object, 0, {.x = 100}, 1, complete);
    // The cancel comes too late: the callback has already run inside `delay`, which makes the
    // third completion.
    Transition::delay(0, complete).cancel();

    EXPECT_EQ(completions, 3);
    advance(2);
    EXPECT_EQ(object.alpha(), 0);
    EXPECT_EQ(object.x(), 0);
    EXPECT_TRUE(object.visible());
}

TEST_F(Animation, ASecondTweenStartsWhereTheFirstHasGotTo) {
    Transition::to(object, 1, {.x = 1024});
    advance(0.5);
    const double reached = object.x();
    // An exponential ease-out has 2^-5 of its way left at half time: 1024 - 1024 / 32 = 992.
    EXPECT_NEAR(reached, 992, 5);

    Transition::to(object, 1, {.x = 0}, complete);
    EXPECT_EQ(object.x(), reached);
    advance(1.1);
    EXPECT_EQ(object.x(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(Animation, ABlinkGoesThereAndBackAtAnEvenPace) {
    object.setAlpha(0);
    Transition::blink(object, 0.3, {.alpha = 1}, 2, complete);
    // Two blinks at 0.3 seconds each way last 1.2 seconds. These seven steps reach 1.05, and the
    // 0.2 after them passes the end. A frame's lag shifts alpha by (1/60) / 0.3, about 0.056.
    for (const double expected : {0.5, 1.0, 0.5, 0.0, 0.5, 1.0, 0.5}) {
        advance(0.15);
        EXPECT_NEAR(object.alpha(), expected, A_FRAME);
    }
    EXPECT_EQ(completions, 0);
    advance(0.2);
    EXPECT_EQ(object.alpha(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(Animation, StoppingJumpsToTheTargetsEvenOfABlink) {
    Transition::to(object, 1, {.x = 100}, complete);
    Transition::blink(object, 1, {.alpha = 0.25}, 1, complete);
    advance(0.1);

    Transition::stop(object);

    EXPECT_EQ(object.x(), 100);
    // A blink that runs its course ends at its starting value, but a stopped one keeps its target.
    EXPECT_EQ(object.alpha(), 0.25);
    advance(3);
    EXPECT_EQ(completions, 2);
}

TEST_F(Animation, ADelayWaitsItsTime) {
    const Handle waiting = Transition::delay(0.3, complete);
    advance(0.29);
    EXPECT_EQ(completions, 0);
    advance(0.02);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace quorvane
