/*
 * Plays whole sessions through the menu and checks how screens, rooms and the save follow one
 * another. Starting opens the cover screen, its button enters a room, and taps there build up a
 * replay that is stored under the level's number and played back on Continue. Finishing a level
 * drops its replay and leads to the next level or to the finish screen, after which the game
 * begins anew.
 */
#include "view/level/LevelFlow.h"

#include "escapes/SceneObjects.h"
#include "game/GameMain.h"
#include "menu/ShellTest.h"
#include "util/Assert.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

// A replay is two version bytes, then the scene's code and the object's index for each tap.
constexpr std::uint8_t CORRIDOR = 2;
constexpr std::uint8_t LAMP = 0;
constexpr std::uint8_t BELL = 1;
constexpr std::uint8_t DOOR = 2;

class Playing : public ShellTest {
protected:
    void leaveByTheDoor() {
        sendTap(level().corridor.door);
        settle();
    }

    bool offersContinue() const {
        const auto& cover = front<CoverScreen>();
        EXPECT_NE(cover.playButton.visible(), cover.continueButton.visible());
        return cover.continueButton.visible();
    }
};

TEST_F(Playing, EveryInputIsStoredAndContinueReplaysThemOnAFreshRoom) {
    start();
    EXPECT_FALSE(offersContinue());
    play();
    sendTap(level().corridor.lamp);
    const Bytes played = {1, 2, CORRIDOR, LAMP};
    EXPECT_EQ(Save::getRoomReplayData(1), played);

    // The weak pointer turns null when the room goes, without keeping it alive. The back key
    // leaves the room in existence, and only the next play replaces it.
    const Weak<Room> oldRoom = &level();
    pressBackKey();
    EXPECT_TRUE(offersContinue());
    EXPECT_FALSE(oldRoom->wasDisposed());
    play();
    EXPECT_FALSE(oldRoom);
    EXPECT_EQ(level().replay(), played);
}

TEST_F(Playing, TheLevelsFollowEachOtherAndTheFinishResetsTheGame) {
    start();
    play();
    leaveByTheDoor();
    EXPECT_EQ(level().roomNumber(), 2);
    EXPECT_FALSE(Save::getRoomReplayData(1));

    start();
    EXPECT_TRUE(offersContinue());
    play();
    EXPECT_EQ(level().roomNumber(), 2);
    leaveByTheDoor();
    press(overlay().buttonMenu);
    EXPECT_THAT(openViews(), ElementsAre("FinishScreen"));

    press(front<FinishScreen>().moreGamesButton);
    EXPECT_THAT(openViews(), ElementsAre("CoverScreen", "MoreGamesScreen"));
    EXPECT_THAT(menu->viewGame().children(), IsEmpty());
    start();
    EXPECT_FALSE(offersContinue());
    EXPECT_FALSE(Save::isLevelFinished(2));
    EXPECT_FALSE(Save::getRoomReplayData(2));
}

TEST_F(Playing, TheBlackCoverTakesEveryTapEvenAfterAResize) {
    start();
    press(front<CoverScreen>().playButton);
    // The resize comes in the middle of the change of screens, so the black cover must grow with
    // the stage to catch the tap.
    stage.resize(3840, 2160);
    press(front<CoverScreen>().optionsButton);
    EXPECT_THAT(openViews(), ElementsAre("CoverScreen"));

    advance(0.3);
    press(overlay().buttonMenu);
    EXPECT_THAT(openViews(), IsEmpty());
    settle();
    press(overlay().buttonMenu);
    EXPECT_THAT(openViews(), ElementsAre("OptionsScreen"));
}

TEST_F(Playing, AReplayIsStoredOnceWhenItHasEndedAndAsksForNoRating) {
    // The tap on index 99 finds no object and so is missing from the stored replay. The bell is
    // replayed without a prompt.
    Save::storeRoomReplay(1, {1, 2, CORRIDOR, LAMP, CORRIDOR, BELL, CORRIDOR, LAMP, CORRIDOR, 99});
    start();
    device.records.flushCount = 0;
    play();
    EXPECT_EQ(device.records.flushCount, 1);
    EXPECT_THAT(Save::getRoomReplayData(1),
                Optional(ElementsAre(1, 2, CORRIDOR, LAMP, CORRIDOR, BELL, CORRIDOR, LAMP)));
    EXPECT_THAT(openViews(), IsEmpty());
}

TEST_F(Playing, AReplayThatIsRefusedStaysUntilTheFirstInput) {
    const Bytes ofAnotherVersion = {7, 2, CORRIDOR, LAMP};
    Save::storeRoomReplay(1, ofAnotherVersion);
    start();
    play();
    EXPECT_EQ(Save::getRoomReplayData(1), ofAnotherVersion);
}

TEST_F(Playing, AReplayThatFinishesItsLevelIsNotStoredAgain) {
    // The lamp tap after the door comes when the level is already finished and must not bring the
    // replay back.
    Save::storeRoomReplay(1, {1, 2, CORRIDOR, DOOR, CORRIDOR, LAMP});
    start();
    play();
    EXPECT_EQ(level().roomNumber(), 2);
    EXPECT_FALSE(Save::getRoomReplayData(1));
    EXPECT_THAT(menu->viewOverlay().children(), IsEmpty());
}

TEST_F(Playing, TheReplayIsKeptUnlessTheFinishHasReachedTheDevice) {
    start();
    play();
    sendTap(level().corridor.lamp);
    // A copy to compare with: while the disk is full, neither the finish nor the removal of the
    // replay may reach the stored records, though the game goes on.
    const auto stored = device.records.stored;
    device.records.diskIsFull = true;
    leaveByTheDoor();
    EXPECT_EQ(level().roomNumber(), 2);
    EXPECT_EQ(device.records.stored, stored);

    leaveByTheDoor();
    EXPECT_THAT(openViews(), ElementsAre("FinishScreen"));
    EXPECT_EQ(device.records.stored, stored);
}

TEST_F(Playing, EachRatingRequestOpensAPromptThatShieldsTheLevel) {
    start(Platform::TEST);
    play();
    sendTap(level().corridor.bell);
    EXPECT_TRUE(Save::ratingShown());
    // sendTap reaches the bell behind the first prompt, whereas the press on the menu button is
    // caught by it. Hence two prompts and no options screen.
    sendTap(level().corridor.bell);
    press(overlay().buttonMenu);
    EXPECT_THAT(openViews(), ElementsAre("RateScreen", "RateScreen"));

    press(front<RateScreen>().skipButton);
    EXPECT_THAT(device.system.openedUrls, IsEmpty());
    press(front<RateScreen>().rateButton);
    EXPECT_THAT(device.system.openedUrls, ElementsAre("-"));
    EXPECT_THAT(openViews(), IsEmpty());
}

TEST_F(Playing, TheInmateOfTheRatingPromptStaysInTheCorner) {
    start();
    play();
    sendTap(level().corridor.bell);
    const auto& inmate = dynamic_cast<Actor&>(*front<RateScreen>().childByName("#actor"));
    EXPECT_EQ(inmate.line(), "You're doing good! How do you like the game so far?");
    EXPECT_FALSE(inmate.tapToContinue());
    for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {2560, 1080}}) {
        stage.resize(width, height);
        advance(0.1);
        EXPECT_EQ(inmate.scaleX(), 1);
        // The actor's point (624, 252) must sit on the stage's bottom right corner, so at 1024 by
        // 768 it lands on (1024, 768).
        EXPECT_NEAR(inmate.localToGlobal({624, 252}).x, width, 0.01);
        EXPECT_NEAR(inmate.localToGlobal({624, 252}).y, height, 0.01);
    }
}

TEST_F(Playing, TheDebugButtonsSkipTheLevelAndDeleteTheSave) {
    device.files.put(dataDirectory + "/Configuration.yaml", "debugMenuControls: true");
    start();
    play();
    // The button is hit by its place on the stage, and skipping counts the level as finished.
    tap({1230, 695});
    settle();
    EXPECT_EQ(level().roomNumber(), 2);
    EXPECT_TRUE(Save::isLevelFinished(1));
    tap({1080, 695});
    EXPECT_FALSE(Save::isLevelFinished(1));
}

TEST_F(Playing, NothingFollowsAnUnknownLevel) {
    // Registering makes level 3 enterable, but the order of play has no place for it, so finishing
    // it is an error.
    GameMain::registerLevel<LittleLevel>(3);
    start();
    menu->levelFlow().enter(3);
    settle();
    EXPECT_THAT([this] { level().finishRoom(); }, testing::ThrowsMessage<AssertionError>("Invalid level!"));
}

} // namespace
} // namespace quorvane
