/*
 * Plays puzzles whose pieces turn, swap or slide. A typical case visits a scene, makes taps that
 * are wrong or unfinished, finds room.happened still empty, and then completes the puzzle. That
 * list keeps growing during a case, so a single milestone at the end also proves that it was not
 * reported twice. The cases on BareRoomTest build their action by hand from the objects of hall
 * instead of visiting a scene.
 */
#include "escapes/RoomFixtures.h"

#include <algorithm>

namespace quorvane {
namespace {

class MovingPieces : public WorkshopTest {
protected:
    /// The objects of a numbered family as they stand from left to right.
    Texts row(const std::string& family, int count) const {
        Texts names;
        for (int number = 1; number <= count; ++number) {
            names.push_back(family + std::to_string(number));
        }
        // The numbers in the names say nothing about the present place, so x is read afresh here.
        std::ranges::sort(names, {}, [this](const std::string& name) { return player.object(name).x(); });
        return names;
    }

    Point at(std::string_view name) const { return player.object(name).position(); }
};

TEST_F(MovingPieces, TheSafeWantsAChangeOfDirectionOnItsFirstNumber) {
    visit("Safe").tap("right", 3).tap("left", 4).settle();
    EXPECT_THAT(room.happened, IsEmpty());
    // Each press turns 45 degrees, right counting up: 3 * 45 - 4 * 45 = -45.
    EXPECT_EQ(player.object("dial").rotation(), -45);

    player.tap("right", 3).tap("left", 3).settle();
    EXPECT_THAT(room.happened, ElementsAre("safe"));
    // From -45, three presses right give 90 and two left give 0; the third left press opens the
    // safe without a turn.
    EXPECT_EQ(player.object("dial").rotation(), 0) << "The press that opens the safe does not turn the dial.";
    EXPECT_FALSE(player.canTap("left"));
    expectReplayToMatch();
}

TEST_F(MovingPieces, PipesStartAtSeededAnglesAndOnlyTurnForwards) {
    visit("Pipes");
    EXPECT_EQ(player.object("pipe1").rotation(), 180);
    EXPECT_EQ(player.object("pipe2").rotation(), 0);
    player.tap("pipe2").tap("pipe1", 3).tap("pipe2", 3).settle();
    // The angle is not wrapped at 360: 180 + 3 * 90 = 450. Three more taps bring pipe1 to 720,
    // upright like pipe2 after its four quarter turns.
    EXPECT_EQ(player.object("pipe1").rotation(), 450);
    EXPECT_THAT(room.happened, IsEmpty());

    player.tap("pipe1", 3);
    EXPECT_THAT(room.happened, ElementsAre("pipes"));
    EXPECT_FALSE(player.canTap("pipe2"));
    expectReplayToMatch();
}

TEST_F(BareRoomTest, ASymmetricPieceIsRightHalfWayRoundAndItsSolverStillEnds) {
    device.system.debugger = true;
    room.actionRotationInteraction({hall.stick, hall.hook}, 4,
                                   {.onComplete = ear.note("done"), .animate = false, .symmetryLevel = 2});
    player.tap("hook");
    hall.stick.dispatchEvent(MouseEvent(MouseEvent::RIGHT_CLICK));
    EXPECT_THAT(ear.take(), Contains("done").Times(1));
    // Four steps make quarter turns, and symmetry level 2 lets 180 pass for upright, so the solver
    // stops here and not at 360.
    EXPECT_EQ(hall.hook.rotation(), 180);
}

TEST_F(MovingPieces, TheNeedleFollowsTheLastPress) {
    visit("Compass").tapEach({"button2", "button4", "button3"}).settle();
    EXPECT_EQ(player.object("needle").rotation(), 180);
    EXPECT_THAT(room.happened, IsEmpty());
    player.tapEach({"button4", "button2"});
    EXPECT_THAT(room.happened, ElementsAre("compass"));
    expectReplayToMatch();
}

TEST_F(MovingPieces, PlugsStartShuffledAndTakeTheirHitAreasAlong) {
    visit("Plugs");
    EXPECT_THAT(row("plug", 4), ElementsAre("plug2", "plug4", "plug1", "plug3"));
    EXPECT_FALSE(player.tap("plug3", 2).sees("marker"));
    player.tap("plug1");
    EXPECT_EQ(at("marker"), at("plug1"));
    ear.take();
    player.tap("plug2");
    EXPECT_THAT(ear.take(),
                ElementsAre("Plugs.plug2.used.emptyHanded", "changed", "Plugs.swap.plug1.plug2", "Plugs.marker.hide"));
    EXPECT_EQ(at("plug1_area"), at("plug1"));

    // The swap above left plug1, plug4, plug2, plug3. Swapping 2 with 4 and then 4 with 3 gives
    // the numeric order.
    player.tapEach({"plug2", "plug4", "plug4", "plug3"});
    EXPECT_THAT(row("plug", 4), ElementsAre("plug1", "plug2", "plug3", "plug4"));
    EXPECT_THAT(room.happened, ElementsAre("plugs"));
    expectReplayToMatch();
}

TEST_F(MovingPieces, StonesOfAKindAreInterchangeable) {
    visit("Mosaic").tapEach({"stone2", "stone4"});
    EXPECT_THAT(room.happened, IsEmpty());
    player.tapEach({"stone1", "stone4"});
    EXPECT_THAT(room.happened, ElementsAre("mosaic"));
    // stone4 still stands left of stone3, yet the puzzle counts as solved.
    EXPECT_THAT(row("stone", 4), ElementsAre("stone1", "stone2", "stone4", "stone3"));
    expectReplayToMatch();
}

TEST_F(BareRoomTest, AShuffleAppliesTheSamePermutationEachTime) {
    const Point first = hall.stick.position();
    const Action shuffle = room.actionShuffle({hall.stick, hall.hook, hall.note, hall.shelf}, {.seed = 6});
    shuffle();
    EXPECT_EQ(hall.hook.position(), first);
    // The shuffle sends hook to wherever stick stands, so stick's present place predicts hook's
    // next one.
    const Point hookWillGoTo = hall.stick.position();
    shuffle();
    EXPECT_EQ(hall.hook.position(), hookWillGoTo);
}

TEST_F(MovingPieces, OnlyATileBesideTheGapSlides) {
    visit("Slider");
    const Point first = at("tile1");
    const Point second = at("tile2");
    // tile4 plays the gap: tapped first it marks nothing, and tapped after a marked neighbour it
    // changes places with it.
    EXPECT_FALSE(player.tap("tile4").sees("marker"));
    player.tapEach({"tile1", "tile4"}).settle();
    EXPECT_EQ(at("tile1"), first);

    player.tapEach({"tile2", "tile4", "tile4", "tile4"}).settle();
    EXPECT_EQ(at("tile4"), second);
    EXPECT_EQ(at("marker"), at("tile2"));
    EXPECT_THAT(room.happened, IsEmpty());
    player.tapEach({"tile1", "tile4"});
    EXPECT_THAT(room.happened, ElementsAre("slider"));
    EXPECT_FALSE(player.sees("marker") || player.canTap("tile1"));
    expectReplayToMatch();
}

} // namespace
} // namespace quorvane
