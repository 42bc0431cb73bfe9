/*
 * Moves between scenes by taps, wired actions and direct pushes and pops, and checks what is on
 * screen, where it lies, and in which order callbacks and messages come. The Scenes tests share
 * the bare room's stack, on which the hall already lies as the first scene. Where
 * expensiveAnimation is set, a move takes time and the test has to wait or settle; elsewhere it is
 * over when the tap returns.
 */
#include "escapes/RoomFixtures.h"

namespace quorvane {
namespace {

class Scenes : public BareRoomTest {
protected:
    // Relies on the stack keeping its scenes in its first child.
    std::size_t scenesOnScreen() const { return stack.children().front()->children().size(); }

    SceneStack& stack = room.sceneStack();
};

TEST(Zoom, NeverUncoversTheEdgesOfTheView) {
    EXPECT_EQ(ZoomRecord::makeCenteredRecord(430, 270, 1, 860, 540), (ZoomRecord{0, 0, 1}));
    EXPECT_EQ(ZoomRecord::makeCenteredRecord(430, 270, 1.5, 860, 540), (ZoomRecord{-215, -135, 1.5}));
    // Each offset is half the view minus scale times centre, held between view times (1 - scale)
    // and 0. Here x is 430 - 300 = 130, cut to 0, and y is 270 - 300 = -30.
    EXPECT_EQ(ZoomRecord::makeCenteredRecord(100, 100, 3, 860, 540), (ZoomRecord{0, -30, 3}));
    // Here x is 430 - 2400 = -1970, raised to 860 - 2580 = -1720, and y is -1230, raised to 540 -
    // 1620 = -1080.
    EXPECT_EQ(ZoomRecord::makeCenteredRecord(800, 500, 3, 860, 540), (ZoomRecord{-1720, -1080, 3}));
}

TEST_F(Scenes, WithoutAnimationAMoveIsOverWithinItsTap) {
    room.actionMove(hall.shelf, shelf, {.onComplete = ear.note("there"), .onPop = ear.note("left")});
    player.tap("shelf");
    EXPECT_FALSE(hall.visible());
    // The hall stays zoomed in on the point (590, 202) while it is hidden, so the way back can
    // start from there.
    EXPECT_EQ(hall.position(), (Point{430 - 3 * 590, 270 - 3 * 202}));
    player.back();
    EXPECT_TRUE(hall.visible());
    EXPECT_EQ(hall.position(), Point());
    EXPECT_EQ(scenesOnScreen(), 1);
    EXPECT_THAT(ear.take(), ElementsAre("Hall.shelf.used.emptyHanded", "changed", "SceneStack.push.Shelf", "there",
                                        "left", "SceneStack.pop.Shelf", "changed"));
}

TEST_F(Scenes, HurriedMovesLeaveOneSceneInPlaceAndTakingTaps) {
    Configuration::expensiveAnimation = true;
    room.actionMove(hall.shelf, shelf);
    player.tap("shelf").wait(0.3);
    EXPECT_TRUE(hall.visible() && hall.scaleX() > 1 && shelf.alpha() < 1);
    // Each new move starts before the last one has ended, so leftovers of the earlier one must not
    // hide or fade the scene that wins.
    player.back().wait(0.1).tap("shelf").settle();
    EXPECT_TRUE(shelf.stage() != nullptr && shelf.alpha() == 1 && !hall.visible());

    player.back().tap("shelf").wait(0.1).back().settle();
    EXPECT_TRUE(hall.visible() && hall.scaleX() == 1 && player.canTap("shelf"));
    EXPECT_EQ(scenesOnScreen(), 1);
}

TEST_F(Scenes, ATransparentSceneLiesOnAVeilEvenIfItWasLastSeenWithoutOne) {
    room.actionMove(hall.shelf, shelf);
    room.actionMove(hall.peephole, shelf, {.transparent = true});
    player.tap("shelf").back().tap("peephole");
    // The hall remains visible under a transparent scene, so its children must stop taking taps.
    EXPECT_TRUE(hall.visible() && hall.scaleX() == 3 && !hall.mouseChildren());
    EXPECT_EQ(shelf.parent()->children().front()->alpha(), 0.54);
    EXPECT_TRUE(shelf.alpha() == 1 && player.canTap("key"));
}

TEST_F(Scenes, PushingADeeperSceneReturnsToItAndOnlyTheTopIsPopped) {
    stack.push(shelf, {.popCallback = ear.note("shelf left")});
    stack.push(closeup, {.transparent = true});
    stack.push(cellar, {.popCallback = ear.note("cellar left")});
    ear.take();
    stack.push(hall);
    // The hall is already at the bottom, so everything above it goes. Only the cellar, which was
    // on top, runs its callback and announces its pop; the shelf goes without a word.
    EXPECT_THAT(ear.take(), ElementsAre("cellar left", "SceneStack.pop.Cellar"));
    EXPECT_EQ(scenesOnScreen(), 1);
}

TEST_F(Scenes, TheLastSceneStaysAndIsNotPushedOntoItself) {
    room.actionPopScene()();
    // Pushing the scene that is already on top adds no second record.
    stack.push(hall);
    EXPECT_EQ(stack.sceneRecordCount(), 1);
    EXPECT_TRUE(player.canTap("stick"));
    SceneStack().pop();
    EXPECT_TRUE(device.system.logged("NOTE(Zelmar): Can't pop scene if there are no scenes!"));
}

TEST_F(Scenes, TheBackButtonShowsWhenThereIsAWayBack) {
    stack.push(shelf);
    EXPECT_TRUE(player.canGoBack());
    room.actionBackButtonState(false)();
    EXPECT_FALSE(player.canGoBack());
    room.actionBackButtonState(true)();
    stack.push(cellar, {.disablesBackButton = true});
    EXPECT_FALSE(player.canGoBack());
    // The cellar holds the button back only while it is on top; popping it brings the button back
    // for the shelf.
    stack.pop();
    EXPECT_TRUE(player.canGoBack());
}

TEST_F(EngineTest, TheFirstSceneZoomsOutAsItFadesIn) {
    Configuration::expensiveAnimation = true;
    Workshop room;
    Player player = enter(room);
    // This is the offset of a zoom of 1.5 about the middle of the view: 430 - 645 and 270 - 405.
    EXPECT_EQ(player.scene().position(), (Point{-215, -135}));
    EXPECT_EQ(player.scene().alpha(), 0);
    player.wait(2.02);
    EXPECT_TRUE(player.scene().scaleX() == 1 && player.scene().alpha() == 1);
}

} // namespace
} // namespace quorvane
