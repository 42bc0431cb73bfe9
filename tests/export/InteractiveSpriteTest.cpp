/*
 * Shows and hides objects of a sample scene and checks when each part of the change takes effect.
 * Whether taps are taken changes at once, while alpha and visibility may fade over the time that
 * advance supplies. A shown dial returns to its starting alpha of 0.6, not to 1, and objects tied
 * together as followers change with one another.
 */
#include "generated/samples/samples.h"
#include "support/FoundationTest.h"

namespace quorvane {
namespace {

class SceneObjects : public FoundationTest {
protected:
    SampleScene scene;
    /// Shown, takes taps, and has an opacity of 0.6.
    InteractiveSprite& dial = scene.dial;
};

TEST_F(SceneObjects, AHidingObjectRefusesTapsAtOnceButFadesSlowly) {
    dial.setEnabled(false);
    EXPECT_FALSE(dial.enabled());
    EXPECT_FALSE(dial.mouseEnabled());

    advance(0.4);
    EXPECT_TRUE(dial.visible());
    EXPECT_GT(dial.alpha(), 0);
    advance(0.2);
    EXPECT_FALSE(dial.visible());
}

TEST_F(SceneObjects, ShowingInTheMiddleOfAFadeStartsAfreshAndEndsShown) {
    dial.setEnabled(false);
    advance(0.05);

    dial.setEnabled(true);
    EXPECT_EQ(dial.alpha(), 0);
    EXPECT_TRUE(dial.mouseEnabled());
    // Well past the moment at which the interrupted fade-out would have hidden the object.
    advance(1);
    EXPECT_TRUE(dial.visible());
    EXPECT_EQ(dial.alpha(), 0.6);
}

TEST_F(SceneObjects, ShowingDoesNotMakeAMerePictureTakeTaps) {
    scene.lock1_s2.setEnabled(true);
    EXPECT_FALSE(scene.lock1_s2.mouseEnabled());
}

TEST_F(SceneObjects, DuringAReplayOrWithoutAnimationTheChangeIsImmediate) {
    Transition::enabled = false;
    dial.setEnabled(false);
    EXPECT_FALSE(dial.visible());
    EXPECT_EQ(dial.alpha(), 0);

    // Switched back on, so that the false argument alone must suppress the fade.
    Transition::enabled = true;
    dial.changeEnabledState(true, false);
    EXPECT_TRUE(dial.visible());
    EXPECT_EQ(dial.alpha(), 0.6);
}

TEST_F(SceneObjects, FollowersComeAlongEvenWhenTheObjectItselfStays) {
    SampleScene second;
    SampleScene third;
    dial.setFollowersInternal({&second.dial, &third.dial});
    second.dial.setFollowersInternal({&dial, &third.dial});
    // Each follows the other two, so passing a change along must not go round for ever.
    third.dial.setFollowersInternal({&dial, &second.dial});

    third.dial.changeEnabledState(false, false);
    EXPECT_FALSE(dial.visible() || second.dial.visible());

    dial.setEnabledStartState(true);
    dial.setEnabled(true);
    EXPECT_TRUE(second.dial.enabled() && third.dial.enabled());
    // The dial was already shown, yet its followers start their fade from 0.
    EXPECT_EQ(second.dial.alpha(), 0);
    EXPECT_EQ(dial.alpha(), 0.6);
}

} // namespace
} // namespace quorvane
