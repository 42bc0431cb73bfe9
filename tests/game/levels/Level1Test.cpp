// What level 1 refuses, and what it does off the routes.
#include "support/LevelTest.h"

#include <gmock/gmock.h>

namespace quorvane::playthrough {
namespace {

using testing::ElementsAre;

using Level1 = LevelTest;

// startAfter already includes the first blow, so the two taps below are the second and the third.
TEST_F(Level1, EachBlowBreaksOneMoreStageOfTheWall) {
    startAfter(1, "holeWall");
    EXPECT_TRUE(shows("holeWall1"));
    EXPECT_FALSE(shows("holeWall2"));

    play(Script().tap("holeWall"));
    EXPECT_TRUE(shows("holeWall2"));
    EXPECT_FALSE(shows("cellSecond"));

    play(Script().tap("holeWall"));
    EXPECT_TRUE(shows("cellSecond"));
    EXPECT_TRUE(shows("Room1Main", "holeWall3"));
    EXPECT_THAT(items(), ElementsAre());
}

TEST_F(Level1, TheBoxOpensWithoutItsPaperWhichThenStaysWhereItLies) {
    startAfter(1, "shiv");
    play(Script().back().use("shiv", "cutPillow").tap("box").setWheels({6, 2, 7, 5}));
    // The paper is tapped once the box is already open, and the tap takes nothing: it is still
    // shown and is missing from the items, while the screwdriver was taken.
    play(Script().tap({"screwdriver", "shivCell", "paper"}));

    EXPECT_TRUE(shows("paper"));
    EXPECT_THAT(items(), ElementsAre("shiv", "screwdriver"));
}

TEST_F(Level1, TheCamerasBarTheHallwayAndTheRoofIsOutOfReach) {
    startAfter(1, "hallway");
    play(Script().tap("hallwayDown"));
    EXPECT_EQ(scene(), "Room5Hallway");
    EXPECT_FALSE(room->backButton().visible());
}

TEST_F(Level1, TheComputerAsksForTheStickOnlyWhileItIsMissing) {
    const Script enterPassword = Script().tap({"compSwitch", "compTurnedOn"}).setWheels({3, 5, 2, 4});
    for (const bool pluggedIn : {false, true}) {
        startAfter(1, "surveillanceComp");
        // With 0 the stick is not plugged in, and the same password ends at insertUSB; with 1 it
        // leads to rotationPuzzle. passwordWindows is gone in both passes, so the password is
        // accepted even without the stick.
        play(Script().use("usb", "usbPlugin", pluggedIn ? 1 : 0).then(enterPassword));
        EXPECT_EQ(shows("insertUSB"), !pluggedIn);
        EXPECT_EQ(shows("rotationPuzzle"), pluggedIn);
        EXPECT_FALSE(shows("Room5SurveillanceComp", "passwordWindows"));
    }
}

TEST_F(Level1, OnlyAPairOfCamerasGoesOff) {
    startAfter(1, "rotationPuzzle_slice0");
    const Point frame = object(scene(), "cameraSelection").globalBounds().center();
    // An empty point is the slice's own origin, so this is where (0, 0) of the slice lies in
    // global coordinates. The selection frame has to be centred there.
    const Point view = object(scene(), "rotationPuzzle_slice0").localToGlobal({});
    EXPECT_TRUE(shows("cameraSelection"));
    EXPECT_NEAR(frame.x, view.x, 0.01);
    EXPECT_NEAR(frame.y, view.y, 0.01);

    // slice0 is already selected, so these presses complete two pairs, 0 with 0 and 0 with 8.
    // Neither may go off, and the selection is cleared afterwards.
    play(Script().press("rotationPuzzle_slice", {0, 0, 8}));
    EXPECT_TRUE(shows("rotationPuzzle_slice0"));
    EXPECT_TRUE(shows("rotationPuzzle_slice8"));
    EXPECT_FALSE(shows("cameraSelection"));

    // The first half of the pair, slice13, is chosen before leaving the computer and the second,
    // slice0, after returning. The choice must therefore survive the way out and back.
    play(Script().tap("rotationPuzzle_slice13").back().tap({"compTurnedOn", "rotationPuzzle_slice0"}));
    EXPECT_FALSE(shows("rotationPuzzle_slice0"));
    EXPECT_FALSE(shows("rotationPuzzle_slice13"));
}

TEST_F(Level1, TheOpenSafeTakesThePaperAndLeavesTheOtherPiecesLying) {
    startAfter(1, "bossDoorKick2");
    play(Script().tap({"bossTable", "paperPiece3"}));
    // The piece tapped was paperPiece3, yet the zoom shows paperPiece1.
    EXPECT_TRUE(shows("Room8PaperZoom", "paperPiece1"));
    EXPECT_FALSE(shows("Room8PaperZoom", "paperPiece3"));

    play(Script().tap({"safe", "paintingDown", "gun"}));
    EXPECT_THAT(items(), ElementsAre("screwdriver", "pills", "paperZoom1"));

    play(Script().tap("safeZoom").press("button", {9, 8, 1, 6, 2}).backTo("Room8BossMain"));
    play(Script().tap({"leftTable", "paperPiece1"}));
    // paperZoom1 has left the items now that the safe is open, and a tap on a remaining piece no
    // longer picks it up.
    EXPECT_TRUE(shows("paperPiece1"));
    EXPECT_THAT(items(), ElementsAre("screwdriver", "pills"));
}

TEST_F(Level1, OneKeyOrOneLightIsNotEnough) {
    startAfter(1, "placeToiletKey");
    EXPECT_FALSE(shows("generatorInside"));
    // upTo includes the tap on its object and after begins behind that tap, so this plays the
    // stretch between the two, ending with the first light.
    play(walkthrough(1).after("placeToiletKey").upTo("lightLeft"));
    EXPECT_FALSE(shows("escape"));
    EXPECT_THAT(items(), ElementsAre("gun"));
}

} // namespace
} // namespace quorvane::playthrough
