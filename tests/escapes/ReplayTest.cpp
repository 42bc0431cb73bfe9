/*
 * Feeds handwritten records to the workshop and checks what the room makes of them. A record is a
 * two-byte header, the room's version and the format's, followed by steps that mostly pair a scene
 * code with an object's position. The cases run from refused headers through failing and idle
 * steps to timing, and they read the outcome from the log, the items held and the record the room
 * writes anew.
 */
#include "escapes/RoomFixtures.h"

namespace quorvane {
namespace {

constexpr const char* STEP_FAILED = "NOTE(Zelmar): Replay click has failed";

// The codes of the workshop's hall, and the positions of some of its objects.
constexpr std::uint8_t HALL = 3;
constexpr std::uint8_t STICK = 1;
constexpr std::uint8_t HOOK = 2;
constexpr std::uint8_t SHELF = 4;
constexpr std::uint8_t BACK = Replay::REPLAY_CODE_BACK_BUTTON;

using Replays = WorkshopTest;

TEST_F(Replays, DataWithAForeignHeaderIsRefusedWhole) {
    const std::vector<std::pair<Bytes, std::string>> cases{
        {{}, "shorter than its header"},
        {{1}, "shorter than its header"},
        {{7, 2, HALL, STICK}, "Room version doesn't match"},
        {{1, 1, HALL, STICK}, "different format version"},
    };
    for (const auto& [data, reason] : cases) {
        room.loadFromReplay(data);
        // Taking the lines out leaves an empty log, so each case must produce exactly one line of
        // its own.
        EXPECT_THAT(std::exchange(device.system.logLines, {}), ElementsAre(testing::HasSubstr(reason)));
    }
    EXPECT_THAT(ear.take(), IsEmpty());

    // The tap gives the room a record of its own, after which even a valid one is refused and the
    // stick stays out of the inventory.
    player.tap("hook");
    room.loadFromReplay({1, 2, HALL, STICK});
    EXPECT_TRUE(device.system.logged("already some content"));
    EXPECT_THAT(player.items(), ElementsAre("hook"));
}

TEST_F(Replays, AFailedStepKeepsTheStateReachedAndStaysOutOfTheRecord) {
    // The first list is carried out and kept; the second begins with or leads to a step that
    // cannot be. In the first case the step breaks off after its scene code, and in the last the
    // shelf has been opened, so a step in the hall no longer fits.
    const std::vector<std::pair<Bytes, Bytes>> goodAndBad{
        {{}, {HALL}},
        {{}, {BACK, HALL, HOOK}},
        {{}, {255, 0, HALL, HOOK}},
        {{}, {HALL, 255, HALL, HOOK}},
        {{HALL, SHELF}, {HALL, SHELF, HALL, HOOK}},
    };
    for (const auto& [good, bad] : goodAndBad) {
        Bytes intact{1, 2, HALL, STICK};
        intact.insert(intact.end(), good.begin(), good.end());
        Bytes data = intact;
        data.insert(data.end(), bad.begin(), bad.end());

        Workshop fresh;
        Player survivor = enter(fresh);
        fresh.loadFromReplay(data);
        EXPECT_THAT(std::exchange(device.system.logLines, {}), ElementsAre(STEP_FAILED));
        // Steps after the failed one are not tried: the hook at the end of several records is
        // missing here and can still be picked up by hand below.
        EXPECT_EQ(fresh.replay(), intact);
        EXPECT_THAT(survivor.backTo("Hall").tap("hook").items(), ElementsAre("stick", "hook"));
        // A replay switches these for its duration, and a failure must not leave them that way.
        EXPECT_TRUE(Transition::enabled && !fresh.soundsDisabled() && !fresh.loadingReplay());
    }
}

TEST_F(Replays, StepsThatDoNothingDropOutAndTheRestGoesOn) {
    // The stick is already taken when its step comes again, and the actor's three-byte step has no
    // effect either. Neither is recorded, and the hook after them is still reached.
    room.loadFromReplay({1, 2, HALL, STICK, HALL, STICK, Replay::REPLAY_CODE_ACTOR, 2, 0, HALL, HOOK});
    EXPECT_THAT(room.replay(), ElementsAre(1, 2, HALL, STICK, HALL, HOOK));
    EXPECT_FALSE(device.system.logged(STEP_FAILED));
}

TEST_F(Replays, AWayBackToADeeperSceneIsNoDamage) {
    // The route returns to the hall by tapping it from the cellar and from the shelf, not by the
    // back button.
    visit("Cellar").tap("hall").tap("shelf").tap("hall").tap("stick");
    expectReplayToMatch();
    EXPECT_FALSE(device.system.logged(STEP_FAILED));
}

TEST_F(Replays, EverythingIsOverWhenTheCallReturns) {
    // Even with the costly animations on, no tween may be left running after the call.
    Configuration::expensiveAnimation = true;
    room.loadFromReplay({1, 2, HALL, STICK, HALL, SHELF});
    EXPECT_TRUE(Runtime::tweens().isIdle());
    EXPECT_TRUE(player.canGoBack());
}

TEST_F(Replays, ASlowReplayTakesAStepAtATime) {
    // The second argument is the pause in milliseconds. The checks fall at 0.09, 0.19 and 0.29
    // seconds, so the steps due at 0.1 and 0.2 lie between them.
    room.loadFromReplay({1, 2, HALL, STICK, HALL, HOOK}, 100);
    EXPECT_THAT(player.wait(0.09).items(), IsEmpty());
    EXPECT_THAT(player.wait(0.1).items(), ElementsAre("stick"));
    EXPECT_THAT(player.wait(0.1).items(), ElementsAre("stick", "hook"));
    // With the last step done, the sounds are back and no timer is pending.
    EXPECT_FALSE(room.soundsDisabled() || Runtime::timers().nextDueTime());
}

TEST_F(BareRoomTest, TheRatingPromptIsRaisedOnlyLive) {
    const Handle listener = room.addEventListener(Room::SHOW_RATE_SCREEN, ear.note("rate"));
    // The same use of the stick raises the prompt both times; only the replay keeps it from the
    // listener.
    room.actionUse(hall.stick, [this] { room.showRateScreen(); });
    room.loadFromReplay({1, 2, HALL, STICK});
    EXPECT_THAT(ear.take(), Not(Contains("rate")));
    player.tap("stick");
    EXPECT_THAT(ear.take(), Contains("rate"));
}

} // namespace
} // namespace quorvane
