/*
 * Works the locks, codes and keypads of the workshop and checks what they show, what they record
 * and when they count as solved. Input comes as taps on buttons, wheels or a bowl, and a solution
 * appears as a word in room.happened. Two themes recur: which earlier presses still count, and
 * what happens to taps that arrive while a lock is busy or already open.
 */
#include "escapes/RoomFixtures.h"

namespace quorvane {
namespace {

using Locks = WorkshopTest;

TEST_F(Locks, WheelsWrapAndOpenTheLockOnce) {
    visit("WheelLock").tap("lock1");
    EXPECT_THAT(ear.take(), ElementsAre("WheelLock.lock1.used.emptyHanded", "changed", "Wheels.next",
                                        "WheelLock.lock1_s1.hide", "WheelLock.lock1_s2.show"));
    // The wheel has three states. The tap above took it from 1 to 2, and these two lead over 3
    // back to 1.
    player.tap("lock1", 2).tap("lock2");
    EXPECT_THAT(shown("lock1_"), ElementsAre("lock1_s1"));
    EXPECT_THAT(room.happened, IsEmpty());

    player.tap("lock1", 2);
    EXPECT_FALSE(player.canTap("lock2"));
    // The player would refuse this tap, so it is sent directly. The wheel must stay put, or an
    // open lock could be turned out of its solution.
    sendTap(player.object("lock2"));
    EXPECT_THAT(shown("lock2_"), ElementsAre("lock2_s2"));
    EXPECT_THAT(room.happened, ElementsAre("wheels"));
    expectReplayToMatch();
}

TEST_F(Locks, ALockWithSeveralSolutionsTellsEachAndNeverEnds) {
    // The button is pressed twice in a row in the same position and tells "both" each time, so a
    // solution is not used up by being found.
    visit("Switchboard").tapEach({"button", "lock1", "button", "lock2", "button", "button", "lock1", "button"});
    EXPECT_THAT(room.happened, ElementsAre("to left", "left", "from left", "both", "both"));
    expectReplayToMatch();
}

TEST_F(Locks, ACodeCountsWhateverCameBeforeIt) {
    // Wrong presses need no reset: the latest ones are compared with the code, so the final button
    // 3 completes it whatever went before.
    visit("KeyLock").tapEach({"button1", "button3", "button2", "button1", "button1", "button1"});
    EXPECT_THAT(room.happened, IsEmpty());
    player.tap("button3");
    EXPECT_THAT(room.happened, ElementsAre("keys"));
    EXPECT_FALSE(player.canTap("button1"));
    expectReplayToMatch();
}

TEST_F(Locks, AFlashPeaksAtItsStartAlphaAndEndsDarkAlsoInAReplay) {
    visit("KeyLock").tap("button2").wait(0.4);
    // Well into the flash the light is near its peak of 0.8; once settled it is dark.
    EXPECT_NEAR(player.object("blink2").alpha(), 0.8, 0.04);
    EXPECT_EQ(player.settle().object("blink2").alpha(), 0);

    Workshop twin;
    const Player twinPlayer = enter(twin);
    twin.loadFromReplay(room.replay());
    // The light stays enabled after a replay, so sees() alone cannot tell that it is dark, and its
    // alpha is checked as well.
    EXPECT_TRUE(twinPlayer.sees("blink2"));
    EXPECT_EQ(twinPlayer.object("blink2").alpha(), 0);
}

TEST_F(Locks, PressesThatMadeOneCodeDoNotCountTowardsTheNext) {
    // Two presses of button 2 make the short code. The third is left over, and pairs with the next
    // press of button 2 below to make it again.
    visit("Intercom").tap("button2", 3);
    EXPECT_THAT(room.happened, ElementsAre("short code"));
    player.tapEach({"button2", "button3", "button2", "button1"});
    EXPECT_THAT(room.happened, ElementsAre("short code", "short code", "long code"));
    EXPECT_THAT(shown("blink"), ElementsAre("blink1"));
    expectReplayToMatch();
}

TEST_F(Locks, SimonStartsOverAndTheWrongPressDoesNotCount) {
    visit("Simon").tapEach({"button1", "button2"});
    EXPECT_TRUE(player.sees("confirm") && !player.sees("fail"));
    // The code goes on with button 3, so button 1 is wrong and starts it over. Had that press
    // counted as a new beginning, buttons 2 and 3 would have solved the puzzle here.
    player.tapEach({"button1", "button2", "button3"});
    EXPECT_TRUE(player.sees("fail"));
    EXPECT_THAT(room.happened, IsEmpty());

    player.tapEach({"button1", "button2", "button3"});
    EXPECT_THAT(room.happened, ElementsAre("simon"));
    EXPECT_TRUE(player.sees("success"));
    EXPECT_THAT(shown("button"), IsEmpty());
    expectReplayToMatch();
}

TEST_F(Locks, AnItemSequenceHandsItemsBackUntilTheLast) {
    // The bowl is first tapped with empty hands, which does nothing. The wrong gem then returns to
    // the end of the column and is no longer selected.
    visit("Altar").tap("box").tap("bowl").use("gem1").on("bowl");
    EXPECT_THAT(room.happened, ElementsAre("wrong gem"));
    EXPECT_THAT(player.items(), ElementsAre("gem2", "gem1"));
    EXPECT_EQ(player.selectedItem(), "");

    // In the right order both gems are used up, and the bowl takes no more taps.
    player.use("gem2").on("bowl").use("gem1").on("bowl");
    EXPECT_THAT(room.happened, ElementsAre("wrong gem", "altar"));
    EXPECT_THAT(player.items(), IsEmpty());
    EXPECT_FALSE(player.canTap("bowl"));
    expectReplayToMatch();
}

using Keypads = WorkshopTest;

TEST_F(Keypads, TapsDuringTheLockAreAnnouncedButNotRecorded) {
    visit("Console").tap("button1", 2).wait(0.55);
    // Two wrong digits lock the keypad for a moment. A tap in that time has no effect, so
    // recording it would make a replay press a digit that was never entered.
    const Bytes record = room.replay();
    ear.take();
    player.tap("button2");
    EXPECT_THAT(ear.take(), ElementsAre("Console.button2.used.emptyHanded"));
    EXPECT_EQ(room.replay(), record);
    EXPECT_TRUE(player.sees("display2_s1"));

    // After 0.65 seconds in all the lock is over and the display is clear again.
    EXPECT_FALSE(player.wait(0.1).sees("display2_s1"));
    player.tapEach({"button2", "button1"});
    EXPECT_THAT(room.happened, ElementsAre("console"));
    expectReplayToMatch();
}

TEST_F(Keypads, OkCancelAndBackspace) {
    // A wrong code lights the failure picture, which is gone again 0.65 seconds after the tap.
    visit("FullConsole").tap("button2").tap("ok").wait(0.3);
    EXPECT_NEAR(player.object("fail").alpha(), 1, 0.06);
    EXPECT_FALSE(player.wait(0.35).sees("fail"));

    // Backspace on an empty display does no harm, and a third digit is ignored because there are
    // only two places.
    player.tap("button1").tap("cancel").tap("backspace").tap("button2", 3);
    EXPECT_THAT(shown("display1_"), ElementsAre("display1_s2"));
    EXPECT_THAT(shown("display2_"), ElementsAre("display2_s2"));
    player.tap("backspace").tap("button1");
    // The digits are right by now, but this console waits for "ok" before it compares them.
    EXPECT_THAT(room.happened, IsEmpty());

    // The backspace after the solution is ignored, so the display keeps its last digit.
    player.tap("ok").tap("backspace").settle();
    EXPECT_THAT(room.happened, ElementsAre("full console"));
    EXPECT_TRUE(player.sees("display2_s1"));
    EXPECT_EQ(player.object("success").alpha(), 1);
    EXPECT_FALSE(player.canTap("ok") || player.canTap("cancel") || player.canTap("button1"));
    expectReplayToMatch();
}

} // namespace
} // namespace quorvane
