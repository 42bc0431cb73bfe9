// The levels as a player meets them: through the menus, across restarts, from Play to the finish screen.
#include "playthrough/RoomState.h"
#include "playthrough/Routes.h"
#include "support/SessionTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace quorvane::playthrough {
namespace {

/// Where the desktop looks for the video of an id, beside the game.
std::filesystem::path videoFile(const std::string& videoId) {
    return buildDirectory() + "/Data/Walkthrough/" + videoId + ".webm";
}

/// The quest that the walkthrough works on after the first tap on the object: the one after those it has finished.
unsigned questAfter(int level, const std::string& object) {
    const Script before = walkthrough(level).upTo(object);
    return std::ranges::count(before.steps(), Step::Kind::QuestDone, &Step::kind);
}

std::string videoIdOf(int level, unsigned quest) {
    return "level" + std::to_string(level) + "-q-" + (quest < 10 ? "0" : "") + std::to_string(quest);
}

class WholeGame : public SessionTest {
protected:
    bool isOnScreen(const std::string& name) const { return session->find(name) != nullptr; }

    /// Plays the level's walkthrough, closing the game after the tap on the object and continuing in a new run.
    void playWithRestartAfter(int level, const std::string& object) {
        session->play(walkthrough(level).upTo(object));
        const std::string leftAt = appearanceOf(topScene(session->room()));

        launch();
        EXPECT_FALSE(isOnScreen("playButton"));
        session->press("continueButton");
        EXPECT_EQ(appearanceOf(topScene(session->room())), leftAt);
        session->play(walkthrough(level).after(object));
    }

    /// Help, Watch and Watch again, as a stuck player would, then the close button. Returns what the game asked the
    /// system to open.
    std::vector<std::string> watchTheWalkthrough() {
        device.system.openedUrls.clear();
        for (const char* button : {"buttonHelp", "watchButton", "watchVideoButton", "closeButton"}) {
            session->press(button);
        }
        EXPECT_FALSE(isOnScreen("WatchScreen"));
        return device.system.openedUrls;
    }

    void expectTheVideoOf(int level, const std::string& object) {
        const std::string videoId = videoIdOf(level, questAfter(level, object));
        EXPECT_THAT(watchTheWalkthrough(), testing::ElementsAre("dunmarrow://walkthrough/watch?v=" + videoId))
            << "after " << object;
        EXPECT_TRUE(std::filesystem::is_regular_file(videoFile(videoId))) << videoId;
    }

    void expectTheVideoLiveAndAfterContinue(int level, const std::string& object) {
        session->play(walkthrough(level).upTo(object));
        expectTheVideoOf(level, object);
        launch();
        session->press("continueButton");
        expectTheVideoOf(level, object);
        session->play(walkthrough(level).after(object));
    }
};

TEST_F(WholeGame, RunsFromPlayToTheFinishScreenWithARestartInEachLevel) {
    launch();
    session->press("playButton");
    playWithRestartAfter(1, "stoveLid");

    EXPECT_EQ(topScene(session->room()).name(), "Room9Main");
    playWithRestartAfter(2, "insertCoin");

    EXPECT_TRUE(isOnScreen("FinishScreen"));
    stage.pressKey(KeyboardEvent::BACK_KEY);
    session->settle();
    EXPECT_TRUE(isOnScreen("playButton"));
    EXPECT_FALSE(isOnScreen("continueButton"));
}

TEST_F(WholeGame, TheLaundryAsksForARatingLiveButNotOnContinue) {
    launch();
    session->press("playButton");
    session->play(walkthrough(1).upTo("ventLaundry"));
    EXPECT_TRUE(isOnScreen("RateScreen"));

    session->play(Script().tap({"washing", "cloth1"}));
    const std::string leftAt = appearanceOf(topScene(session->room()));
    stage.pressKey(KeyboardEvent::BACK_KEY);
    session->settle();
    session->press("continueButton");

    EXPECT_FALSE(isOnScreen("RateScreen"));
    EXPECT_EQ(appearanceOf(topScene(session->room())), leftAt);
    EXPECT_EQ(Quests::list().front().id, 4);
}

TEST_F(WholeGame, HelpOpensTheVideoOfTheQuestAtHandInBothLevelsAndAfterContinue) {
    launch();
    session->press("playButton");
    expectTheVideoLiveAndAfterContinue(1, "lockerLock");
    expectTheVideoLiveAndAfterContinue(2, "coin3");
    EXPECT_TRUE(isOnScreen("FinishScreen"));
}

TEST_F(WholeGame, EveryQuestOfBothLevelsHasItsVideo) {
    launch();
    for (const int level : {1, 2}) {
        session->enter(level);
        ASSERT_EQ(Quests::list().size(), level == 1 ? 16 : 30);
        for (const Quests::Quest& quest : Quests::list()) {
            EXPECT_EQ(quest.videoId, videoIdOf(level, quest.id));
            // A WebM file opens with the magic number of its container, and names its kind soon after.
            std::string start(64, '\0');
            std::ifstream(videoFile(quest.videoId), std::ios::binary).read(start.data(), 64);
            EXPECT_TRUE(start.starts_with("\x1a\x45\xdf\xa3") && start.find("webm") != std::string::npos)
                << quest.videoId;
        }
    }
}

TEST_F(WholeGame, NoTapIsLostWhenTheWalkthroughTapsWithoutWaiting) {
    launch();
    for (const int level : {1, 2}) {
        session->enter(level);
        bool isOver = false;
        const Handle listener = session->room().addEventListener(Room::ROOM_FINISHED, [&] { isOver = true; });
        perform(walkthrough(level), session->room(), {.tap = [&](InteractiveObject& target) { session->tap(target); }});
        session->settle();
        EXPECT_TRUE(isOver) << "level " << level;
    }
}

} // namespace
} // namespace quorvane::playthrough
