// What level 2 refuses, and what it does off the routes.
#include "support/LevelTest.h"

#include <gmock/gmock.h>

namespace quorvane::playthrough {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Level2 : public LevelTest {
protected:
    /// The shown objects of the top scene whose names end like this.
    std::vector<std::string> shownEndingIn(std::string_view ending) const {
        // Names come in the order of allObjects, and callers compare the whole list, so an
        // unexpected extra match fails as surely as a missing one. The ending is case-sensitive:
        // "Light" matches blueLight but not a name ending in "light".
        std::vector<std::string> names;
        for (const InteractiveSprite* candidate : topScene(*room).allObjects) {
            if (candidate->enabled() && candidate->name().ends_with(ending)) {
                names.push_back(candidate->name());
            }
        }
        return names;
    }
};

TEST_F(Level2, ThePipeUnderTheWeightsStays) {
    // The two routes leave the weights in different places. After the walkthrough they are on the
    // right and smallPipe3 remains below them; after the other route they are in the middle and
    // smallPipe2 remains.
    for (const Route& route : {routes(2)[0], routes(2)[1]}) {
        start(2);
        play(route.script.upTo("takePipes").back());
        const bool onTheRight = route.name == "walkthrough";
        EXPECT_FALSE(shows("smallPipe1"));
        EXPECT_EQ(shows("smallPipe2"), !onTheRight);
        EXPECT_EQ(shows("weightMiddle"), !onTheRight);
        EXPECT_EQ(shows("smallPipe3"), onTheRight);
        EXPECT_EQ(shows("weightRight"), onTheRight);
    }
}

TEST_F(Level2, TheRightDialDragsTheLeftAndBothOnlyTurnForwards) {
    startAfter(2, "gasPuzzle");
    play(Script().tap("leftDial", 10).tapAtOnce("leftDial").tapAtOnce("rightDial"));
    // Rotation is not wrapped at a full turn: 390 is 360 + 30. A dial that sprang back to 30 would
    // look the same on screen but fail here.
    EXPECT_DOUBLE_EQ(object(scene(), "leftDial").rotation(), 390);
    EXPECT_DOUBLE_EQ(object(scene(), "rightDial").rotation(), 30);

    play(Script().back().tap("bottlesRefill"));
    // With the dials in this position the tap on bottlesRefill takes nothing, so it is still
    // there.
    EXPECT_TRUE(shows("bottlesRefill"));
}

TEST_F(Level2, TheValvesUndoTheirWorkWhenTheyAreTurnedOn) {
    startAfter(2, "bolt2");
    // bolt3 is still in place, so the valve is refused and stays among the items. That is why the
    // same use can be repeated below, once the wrench has dealt with the bolt.
    play(Script().use("vaveSquare", "putVave3"));
    EXPECT_THAT(items(), ElementsAre("wrench", "vaveSquare"));
    EXPECT_TRUE(shows("Room10Main", "water1"));
    EXPECT_FALSE(shows("Room10Main", "water2Smoke"));

    play(Script().use("wrench", "bolt3").use("vaveSquare", "putVave3").turn("vave", {4, 4, 3}));
    EXPECT_FALSE(shows("Room10Main", "hatch"));
    EXPECT_TRUE(shows("Room10Main", "gateOpen"));

    // One more tap on vave2 undoes the finished setting. gateOpen disappears again, and the taps
    // on the shafts lead nowhere.
    play(Script().tap("vave2").back().tap({"shaft1", "shaft2"}));
    EXPECT_EQ(scene(), "Room10Main");
    EXPECT_FALSE(shows("gateOpen"));
}

TEST_F(Level2, TheVendingMachineListensOnlyAfterItsThirdCoin) {
    startAfter(2, "insertCoin");
    // Two coins are in, and the tap on the slot without a coin must not count as the third. The
    // buttons pressed now have no effect on CoinsOn.
    play(Script().use("coin2", "insertCoin").tap("insertCoin").press("button", {3, 4}));
    EXPECT_FALSE(shows("CoinsOn"));

    play(Script().use("coin3", "insertCoin").press("button", {8, 6}));
    EXPECT_TRUE(shows("CoinsOn"));
    EXPECT_FALSE(shows("bottleKey"));
}

TEST_F(Level2, TheLightMachineMixesItsThreeLamps) {
    struct Case {
        const char* button;
        std::vector<std::string> lights;
        std::vector<std::string> codes;
    };
    // Each press toggles one lamp and the rows build on each other, so their order matters. Blue,
    // then green give greenLight; blue off leaves yellowLight; red makes orangeLight; blue again
    // makes whiteLight; then green, blue and red go off in turn. The eight rows pass through every
    // combination of three lamps, ending in the dark, which is why the level has to start with all
    // three off.
    const std::vector<Case> presses{
        {"buttonBlue", {"blueLight"}, {"blueCode"}},
        {"buttonGreen", {"greenLight"}, {}},
        {"buttonBlue", {"yellowLight"}, {"yellowCode"}},
        {"buttonRed", {"orangeLight"}, {}},
        {"buttonBlue", {"whiteLight"}, {}},
        {"buttonGreen", {"purpleLight"}, {"purpleCode"}},
        {"buttonBlue", {"redLight"}, {}},
        {"buttonRed", {}, {}},
    };
    startAfter(2, "closeRedLid");
    for (const auto& [button, lights, codes] : presses) {
        play(Script().tap(button));
        EXPECT_EQ(shownEndingIn("Light"), lights);
        EXPECT_EQ(shownEndingIn("Code"), codes);
    }
}

TEST_F(Level2, TheSwitchPanelNeedsPowerAndStartsOverAfterAWrongSwitch) {
    startAfter(2, "putAcumulator");
    play(Script().tap("bArea6"));
    EXPECT_FALSE(shows("b6"));

    // The walkthrough stops after bArea3, where the sequence below goes on with 8. Pressing 4
    // instead is the wrong switch: b6, thrown earlier, is off again and bArea6 can be tapped once
    // more.
    play(walkthrough(2).after("putAcumulator").upTo("bArea3").press("bArea", {4}));
    EXPECT_FALSE(shows("b6"));
    EXPECT_TRUE(shows("bArea6"));

    // These are seven of the eight switches in their right order, beginning again from the first.
    // The lever must wait for the eighth, bArea5.
    play(Script().press("bArea", {6, 1, 3, 8, 4, 7, 2}));
    EXPECT_FALSE(shows("pullLever"));
    play(Script().tap("bArea5"));
    EXPECT_TRUE(shows("pullLever"));
}

TEST_F(Level2, ADebuggersRightClickThrowsTheRemainingSwitches) {
    device.system.debugger = true;
    startAfter(2, "bArea1");
    // One right click on bArea2 is enough for pullLever, which otherwise takes all eight switches.
    object(scene(), "bArea2").dispatchEvent(MouseEvent(MouseEvent::RIGHT_CLICK));
    EXPECT_TRUE(shows("pullLever"));
}

TEST_F(Level2, TheExitWaitsForBothTheGateAndTheBattery) {
    startAfter(2, "openHoodUp");
    EXPECT_FALSE(shows("exit"));
    play(walkthrough(2).after("openHoodUp").upTo("lowerCar"));
    EXPECT_FALSE(shows("openHoodDown"));

    start(2);
    // This half has the gate without the battery: the lock is picked and openGateFloor shows, yet
    // there is no exit and quest 27 stays open.
    play(routes(2)[2].script.upTo("lowerCar").tap("lock", 2));
    EXPECT_EQ(scene(), "Room16Door");
    play(Script().use("lockPick", "lock").setWheels({3, 5, 2, 4, 2}));
    EXPECT_TRUE(shows("openGateFloor"));
    EXPECT_FALSE(shows("exit"));
    EXPECT_THAT(openQuests(), Contains(27));
}

} // namespace
} // namespace quorvane::playthrough
