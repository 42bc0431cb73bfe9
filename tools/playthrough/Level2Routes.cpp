// The way through level 2, a function to a stretch.
#include "playthrough/Routes.h"

#include <array>
#include <string>

namespace quorvane::playthrough {
namespace {

enum class Phone { Left, Middle, Right };
// The three moments at which garage() offers to put the charged battery in. Before the car is
// lowered the hood goes by another name than after.
enum class Battery { First, AfterLowering, AfterTheGate };

/// Where the level leaves the player a choice. The defaults are the walkthrough's.
struct Choices {
    /// The column, 2 or 3, on which the weights are stacked.
    int column = 3;
    std::array<Phone, 3> phones{Phone::Left, Phone::Middle, Phone::Right};
    std::array<int, 3> coins{1, 2, 3};
    bool wiresBeforeBattery = false;
    Battery carBattery = Battery::First;
};

void tower(Script& player) {
    player.tap({"ladder", "ladders"}).use("ladder", "ladder").tap("ladderOn").questDone(0);

    // Each of the ten tiles is tapped once, so the order alone is the answer.
    player.tap({"towerDoorConsole", "tileX3", "tileY3", "tileY1", "tileX1", "tileX5", "tileY5"});
    player.tap({"tileY4", "tileX4", "tileX2", "tileY2", "towerInside"}).questDone(1);

    player.study().tap("towerLeft").press("button", {3, 1, 4, 5, 2, 4}).questDone(2);
}

void playground(Script& player, const Choices& choices) {
    const int goal = choices.column;
    const int spare = goal == 3 ? 2 : 3;
    player.backTo("Room9Main").tap({"wireDoor", "playground", "gymWeight", "puzzleHanoi"});
    // The numbers pair up as from and to. Three weights take 2^3 - 1 = 7 moves: with column 3 as
    // the goal, 1 to 3, 1 to 2, 3 to 2, 1 to 3, 2 to 1, 2 to 3, 1 to 3. With column 2 as the goal,
    // columns 2 and 3 trade places.
    player.press("putWeight", {1, goal, 1, spare, goal, spare, 1, goal, spare, 1, spare, goal, 1, goal});
    player.tap("takePipes").questDone(3);

    player.backTo("Room9Main").tap({"ladders", "ladderOn", "towerInside", "towerRight"});
    player.use("smallPipes", "putPipe").study();
    player.backTo("Room9Main").tap({"wireDoor", "playground", "gymStorageDoor", "gymStorageConsole"});
    player.setWheels({4, 8, 3, 7, 2}).questDone(4);

    player.back().tap({"gymBench", "weightUp", "bigPipe", "moveBench"}).back();
    player.tap({"gymStorageDoor", "gymStorageInside", "storageTable", "bottles"});
    player.use("bigPipe", "hit").tap("torch").questDone(5);

    player.back().study().tap("gasRefill").use("bottlesCollect", "setBottles");
    player.tap("gasPuzzle").tap("rightDial", 3).tap("leftDial", 4).questDone(6);

    player.tap("bottlesRefill").combine("bottlesFull", "torch").backTo("Room9Playground");
    player.tap({"gymBench", "moveCloser"}).use("bottlesTorch", "putBottle");
    player.tap({"openLid", "sewerLidOpen"}).questDone(7);
}

// Valve taps add up over the visits, as `turn` counts from wherever the valves stand: the first
// gets 3, 4 and 4, the second 4 and 4, the third 3. Changing one count shifts what the later
// visits need.
void sewer(Script& player) {
    player.study().tap({"vaveCircle", "crowbar", "control"}).use("vaveCircle", "putVave1");
    player.turn("vave", {3}).back().tap("shaft1").questDone(8);

    player.tap("moveCloser").turn("circle", {1, 1, 2});
    player.use("crowbar", "shaftNudged").tap("gate2Key").questDone(9);

    player.study().back().tap("control").use("vaveTriangle", "putVave2");
    player.turn("vave", {4, 4}).back().tap("shaft2").questDone(10);

    player.tap({"tool", "vaveSquare"}).study().back().tap("control");
    player.use("wrench", "bolt1").tap({"bolt2", "bolt3"}).use("vaveSquare", "putVave3");
    player.turn("vave", {4, 4, 3}).back().tap("gateOpen").questDone(11);
}

// The quest number belongs to the phone and not to its turn, so the order Right, Middle, Left
// reports 14, 13, 12.
Script dial(Phone phone) {
    switch (phone) {
    case Phone::Left:
        return Script().tap({"phoneLeft", "phoneLeftDial"}).press("button", {2, 7, 4, 9, 5}).questDone(12);
    case Phone::Middle:
        return Script().tap({"phoneMiddle", "phoneMidDial"}).press("button", {8, 3, 6, 1, 7}).questDone(13);
    case Phone::Right:
        break;
    }
    return Script().tap({"phoneRight", "phoneRightDial"}).press("button", {5, 9, 1, 4, 3}).questDone(14);
}

void visitingRoom(Script& player, const Choices& choices) {
    player.tap("visitingCalender").study();
    // The first page was studied on opening, so four taps reach pages 2 to 5.
    for (int page = 2; page <= 5; ++page) {
        player.tap("next").study();
    }
    player.back().tap("phones");
    for (const Phone phone : choices.phones) {
        player.then(dial(phone)).backTo("Room11VisitingGlass");
    }

    player.tap({"coin1", "visitingSecondRoom", "coin2", "vendingMachineRear", "plugIn"}).questDone(15);

    player.tap("coin3").study().back().tap("vendingMachine");
    // All three coins have been picked up by now, which is what leaves their order free.
    for (const int coin : choices.coins) {
        player.use("coin" + std::to_string(coin), "insertCoin");
    }
    player.questDone(16);

    player.press("button", {3, 4, 8, 6}).tap("bottleKey").back().use("bottleKey", "unlockDoors").questDone(17);
}

void hospital(Script& player) {
    player.tap({"doorHallwayOpen", "hospitalMain", "hospitalCloset", "cubeZoom"}).study();
    for (int face = 2; face <= 4; ++face) {
        player.tap("right").study();
    }
    // A wheel wanted at 1 gets no tap and one wanted at 2 gets one, so the sixteen wheels take
    // nine taps.
    player.back().tap("hospitalClosetPuzzle").setWheels({2, 1, 1, 2, 2, 2, 1, 2, 1, 2, 1, 1, 1, 2, 2, 2}).questDone(18);

    player.tap("greenBulb").back().tap({"hospitalLight", "lightMachineSwitch"});
    player.use("greenBulb", "placeGreenBulb").tap("closeGreenLid");
    player.tap("buttonBlue").study().tap({"buttonBlue", "buttonGreen"}).study().tap("buttonGreen");
    player.backTo("Room13MainHallway2").tap("armoryDoorConsole").setWheels({7, 4, 2, 6, 9}).questDone(19);
}

void armory(Script& player) {
    player.tap({"armoryDoorOpen", "armoryLeft", "whiteBulb", "boardPaper", "draw"}).study().back();
    player.tap({"box", "armoryBoxConsole"}).setWheels({3, 8, 6, 1, 5});
    player.tap({"knife", "fuse", "matches"}).questDone(20);

    // `redBulb` is selected next without ever being tapped, so this step has to come first. The
    // white bulb it needs is from the armory, hence the way back to the hospital.
    player.backTo("Room13MainHallway2").tap({"hospitalMain", "hospitalCloset"}).use("whiteBulb", "colorBulb").back();
    player.tap("hospitalLight").use("redBulb", "placeRedBulb").tap({"closeRedLid", "buttonRed", "buttonBlue"}).study();
    player.backTo("Room13MainHallway2").tap({"armoryDoorOpen", "armoryRoom", "safe", "armorySafeConsole"});
    player.press("button", {5, 3, 7, 4}).tap({"ductTape", "armoryBullets"}).questDone(21);

    // The knife is needed again in chairRoom() to cut the wires, so the route counts on this
    // combination leaving it in hand. `powder`, used below, is not tapped anywhere either.
    player.combine("knife", "armoryBullets").back().tap("bombTable");
    player.use("powder", "placePowder").use("ductTape", "placeDuctTape").use("fuse", "placeFuse");
    player.tap("takeBomb").questDone(22);

    player.backTo("Room13MainHallway2").tap("hallwayBombDoor").use("bomb", "placeBomb").use("matches", "fireUpBomb");
    player.tap("bombExploded").questDone(23);
}

void chairRoom(Script& player, const Choices& choices) {
    // The battery and the wires can go in either order, so each part is a script of its own. This
    // one has no tap on `chairBack`: the player has to be there already.
    const Script putBattery = Script().use("accumulator", "putAcumulator").questDone(24);
    const Script fetchWires = Script().tap("lamp").tap("moved", 3).use("knife", "cutWires").study().back().study();
    const Script putWires = Script().tap("chairBack").use("wires", "putWires").questDone(25);

    player.tap({"carBattery", "hallwayRight", "eletricChairRoom"});
    if (choices.wiresBeforeBattery) {
        // `putWires` ends at the back of the chair, so the battery can follow at once. Quest 25 is
        // then reported before quest 24.
        player.then(fetchWires).then(putWires).then(putBattery);
    } else {
        // Fetching the wires starts away from the back of the chair, so the player steps back
        // after the battery, and `putWires` goes there again.
        player.tap("chairBack").then(putBattery).back().then(fetchWires).then(putWires);
    }
    player.press("bArea", {6, 1, 3, 8, 4, 7, 2, 5}).tap({"pullLever", "takeAcumulator"}).questDone(26);
}

void garage(Script& player, const Choices& choices) {
    // Called at three moments, it acts only at the one chosen, so quest 27 is reported once.
    const auto putBatteryIf = [&](Battery moment, const std::string& hood) {
        if (choices.carBattery == moment) {
            player.use("accumulatorCharged", hood).questDone(27);
        }
    };

    player.backTo("Room13HallwayCross").tap({"hallwayLeft", "garage"});
    putBatteryIf(Battery::First, "openHoodUp");

    player.tap({"pump", "removeTire", "shelf", "duct"}).back();
    player.tap("water").use("emptyTire", "putTire").use("duct", "tire").tap({"tireFixed", "lockPick"}).back();
    player.use("fixedTire", "fixTire").use("pump", "pumpTire").tap("lowerCar").questDone(28);
    putBatteryIf(Battery::AfterLowering, "openHoodDown");

    player.lookAt("shelf").tap("lock").use("lockPick", "lock").setWheels({3, 5, 2, 4, 2});
    putBatteryIf(Battery::AfterTheGate, "openHoodDown");
    player.tap("exit");
}

// chairRoom() needs the knife from armory(), and garage() the battery that chairRoom() charges, so
// the stretches cannot change places.
Script level2(const Choices& choices) {
    Script player;
    tower(player);
    playground(player, choices);
    sewer(player);
    visitingRoom(player, choices);
    hospital(player);
    armory(player);
    chairRoom(player, choices);
    garage(player, choices);
    return player;
}

/// Wrong items, wrong moves in every puzzle, taps while a puzzle is paused, and steps retraced.
Script withMistakes(Script player) {
    player.detourAfter("towerDoorConsole", Script().tap({"tileX1", "tileY1", "tileX2", "tileY3"}).tapAtOnce("tileX4"));
    player.detourAfter("towerLeft", Script().press("button", {3, 1, 3}));
    player.detourAfter("puzzleHanoi", Script().press("putWeight", {2, 1, 2, 1, 2, 1, 2, 1}));
    player.detourAfter("gymStorageConsole", Script().tap("lock3", 9));
    player.detourAfter("setBottles", Script().tap("bottlesRefill"));
    // Twelve taps have to bring the dial full circle, as the route's own four are counted from
    // where it started.
    player.detourAfter("gasPuzzle", Script().tap("leftDial", 12));
    player.detourAfter("sewerLidOpen", Script().tap({"shaft1", "shaft2"}));
    player.detourAfter("circle1", Script().tap("circle1", 8));
    // The turns add up to six taps on each of the three valves, which have to bring them round,
    // since the route goes on with its own 4, 4 and 3. This line must stay before the next one:
    // that detour taps `putVave3` too, and earlier in the script, so these turns would land there,
    // before the last bolt is out.
    player.detourAfter("putVave3", Script().turn("vave", {4, 4, 6}).turn("vave", {2, 2}));
    player.detourAfter("bolt2", Script().use("vaveSquare", "putVave3").use("wrench", "vave1", 6));
    // The calendar has five pages, so five taps return to the first.
    player.detourAfter("visitingCalender", Script().tap("next", 5));
    player.detourAfter("phoneLeftDial", Script().press("button", {2, 7, 1}));
    player.detourAfter("vendingMachine", Script().tap("insertCoin").press("button", {3, 4, 8, 6}));
    player.detourAfter("cubeZoom", Script().tap("left", 4));
    player.detourAfter("hospitalClosetPuzzle", Script().tap("lock2", 2));
    // Each of the three buttons is tapped twice, so one that toggles ends as it began.
    player.detourAfter("closeRedLid", Script().tap({"buttonGreen", "buttonBlue", "buttonRed", "buttonBlue",
                                                    "buttonGreen", "buttonRed"}));
    player.detourAfter("armorySafeConsole", Script().press("button", {1, 2, 6, 8}).tapAtOnce("button9"));
    player.detourAfter("bombTable", Script().use("ductTape", "placePowder"));
    player.detourAfter("fireUpBomb", Script().back().tap("hallwayBombDoor"));
    // The route has tapped 6, 1, 3 so far. The wrong 5 is followed by 6, 1, 3 once more, so that
    // the route can carry on with 8.
    player.detourAfter("bArea3", Script().press("bArea", {5, 6, 1, 3}));
    player.detourAfter("lowerCar", Script().tap("lock", 2).back().tap("water").back());
    return player;
}

} // namespace

std::vector<Route> level2Routes() {
    const Choices otherWayRound{
        .column = 2,
        .phones = {Phone::Right, Phone::Middle, Phone::Left},
        .coins = {3, 2, 1},
        .wiresBeforeBattery = true,
        .carBattery = Battery::AfterLowering,
    };
    const Choices batteryLast{
        .phones = {Phone::Right, Phone::Left, Phone::Middle},
        .coins = {3, 1, 2},
        .carBattery = Battery::AfterTheGate,
    };
    return {
        {"walkthrough", level2({})},
        {"otherWayRound", level2(otherWayRound).combineTheOtherWayRound()},
        {"batteryLast", level2(batteryLast)},
        {"mistakes", withMistakes(level2({}))},
    };
}

} // namespace quorvane::playthrough
