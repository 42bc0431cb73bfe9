// The levels as a player meets them: through the menus, across restarts, from Play to the finish screen.
#include "playthrough/RoomState.h"
#include "playthrough/Routes.h"
#include "support/SessionTest.h"

namespace quorvane::playthrough {
namespace {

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

} // namespace
} // namespace quorvane::playthrough
