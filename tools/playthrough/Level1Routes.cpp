// The way through level 1, a function to a stretch.
#include "playthrough/Routes.h"

#include <array>

namespace quorvane::playthrough {
namespace {

/// Where the level leaves the player a choice. The defaults are the walkthrough's.
struct Choices {
    bool stickBeforePassword = false;
    /// The pieces on the left table, in its closet and on the desk are 1, 2 and 3.
    std::array<int, 3> paperPieces{1, 2, 3};
    bool soapKeyFirst = false;
    // True visits the lobby before the fridge, so quest 13 is reported ahead of quest 12.
    bool lobbyBeforeHotdog = false;
};

void cells(Script& player) {
    player.tap({"toilet", "toiletLid", "rock"}).back();
    player.tap({"hole", "bookOpen", "chisel"}).combine("chisel", "rock");
    // One selection serves three taps. The marker of quest 0 follows the tap on `cellSecond`, and
    // a detour after that tap would go in behind the marker.
    player.use("chiselRock", "holeWall", 3).tap("cellSecond").questDone(0);

    player.tap({"shivCell", "bookMoved", "shiv", "paper"}).back();
    player.use("shiv", "cutPillow").read("paper");
    player.tap("box").setWheels({6, 2, 7, 5}).tap("screwdriver");
    player.backTo("Room1Main").tap({"moveBed", "ventCover"}).questDone(1);
    player.use("screwdriver", "bolt1").tap({"bolt2", "bolt3", "bolt4", "moveInside"});
}

void ventsAndGuardRoom(Script& player) {
    player.tap({"ventFoward", "ventGuard"}).use("shiv", "openVent").tap("room3Main").questDone(2);

    player.lookAt("calendar").tap("locker").lookAt("lockerLeft");
    player.tap("lockerLock").setWheels({2, 8, 5, 3});
    player.tap({"takeItems", "lockerMiddle", "nightstick"});
    player.backTo("Room2Main").tap("ventRight").use("ventKey", "useKey").use("nightstick", "putStick");
    player.tap("ventLaundry").questDone(3);
}

// No step picks up `acidCombo` or `rope`, which are used below, so the two combinations have to
// come first to yield them.
void laundryAndRoof(Script& player) {
    player.tap({"laundryAcid", "acidBlue", "acidGreen"}).combine("acidBlue", "acidGreen").back();
    player.tap({"washing", "cloth1", "cloth2"}).combine("cloth1", "cloth2").back();
    player.tap("window").use("acidCombo", "useAcid").tap({"openWindow", "goOut1"}).questDone(4);

    player.tap({"roofRight", "smallRocks"}).back().use("smallRocks", "throwRock");
    player.tap({"roofBricks", "brickCollect"}).back();
    player.tap({"roofRight", "moveBricks"}).use("bricks1", "placeBricks").tap("roofTop");
    player.use("rope", "placeRope").tap({"downRoof", "hallway"}).questDone(5);
}

void surveillanceRoom(Script& player, const Choices& choices) {
    player.tap({"janitorDoor", "janitorTrash", "usb"}).back();
    player.tap({"janitorLocker", "pliers"}).lookAt("newspaperHint").backTo("Room5Hallway");
    player.tap({"survDoor", "surveillanceDoorConsole"}).setWheels({5, 2, 3, 1, 4});
    player.tap("surveillanceInside").questDone(6);

    player.lookAt("surveillancePhoto").lookAt("surveillanceFolder").tap("surveillanceComp");
    // Kept apart so that it can go in before or after the stick. Its wheels take 2, 4, 1 and 3
    // taps.
    const Script enterPassword = Script().tap({"compSwitch", "compTurnedOn"}).setWheels({3, 5, 2, 4});
    if (choices.stickBeforePassword) {
        player.use("usb", "usbPlugin").then(enterPassword);
    } else {
        // The stick needs a step back after the password, and a second tap on `compTurnedOn`
        // returns to the screen. The other branch needs neither, as the password's own steps open
        // the screen after the stick. Both have to end where the puzzle is.
        player.then(enterPassword).back().use("usb", "usbPlugin").tap("compTurnedOn");
    }
    player.press("rotationPuzzle_slice", {0, 13, 1, 8, 2, 17, 3, 10, 4, 15, 5, 19, 6, 12, 7, 16, 9, 14, 11, 18});
    player.questDone(7).backTo("Room5Hallway").tap("hallwayDown");
}

void kitchen(Script& player) {
    // The pliers go into this combination and are selected again for the wheel and the pipes, so
    // the route counts on keeping them.
    player.tap({"kitchen", "paper2", "kitchenInside", "kitchenSink", "wireBrush"})
        .combine("wireBrush", "pliers")
        .back();
    player.tap({"kitchenLeft", "kitchenFry"}).use("wireBrushBend", "storageCardDirty").backTo("Room6KitchenInside");
    player.tap("kitchenSink").use("storageCardDirty", "cleanStorageCard").backTo("Room6Kitchen");
    player.tap("storageDoor").use("storageCardClean", "storageCardSlide").questDone(8);

    player.tap({"storageInside", "storageLeft", "boxMoved", "trolleyWheel"});
    player.use("trolleyWheel", "putWheel").use("pliers", "fixWheel").tap("trolleyWheelOn").back();
    player.tap("lpgMain").use("trolley", "lpgMoved").tap("lpgOnTrolley").backTo("Room6Kitchen");
    player.tap({"kitchenInside", "kitchenLeft", "kitchenOven"});
    player.use("screwdriver", "stoveLid").use("lpgOnTrolley", "lpgPlace").use("pliers", "pipesConnect");
    // The position in the list is the slice and the value its number of taps, counting from slice
    // 0: slice 0 gets two, slices 1 and 2 none, slice 3 two. The zeros keep the later numbers in
    // step.
    player.turn("rotationPuzzle_slice", {2, 0, 0, 2, 2, 1, 1, 1, 3, 2, 2, 0, 0, 1, 3, 2, 0, 2, 1, 1}, 0);
    player.tap("ovenTurnOn").use("paper2", "putPaper").tap("ovenPaperSmoke").back();
    player.tap("kitchenFireDoor").use("ovenPaperSmoke", "smokeDetector").questDone(9);
}

void office(Script& player, const Choices& choices) {
    player.tap({"fireEscapeExit", "bossDoor", "brickBoss"});
    player.use("brickBoss", "kickBossDoor").tap({"bossDoorKick1", "bossDoorKick2"});

    // The two pieces at the left table take one visit if they are picked up in a row.
    std::string place;
    // `place` starts empty, so the first piece always leads to a table; after that the player
    // moves only when the table changes. The order 1, 2, 3 takes two visits, while 2, 3, 1 takes
    // three: left, desk, left.
    for (const int piece : choices.paperPieces) {
        const std::string table = piece == 3 ? "bossTable" : "leftTable";
        if (table != place) {
            player.backTo("Room8BossMain").tap(place = table);
        }
        // Piece 2 alone needs the lid opened; for the others zero taps add no step.
        player.tap("openClosetLid", piece == 2 ? 1 : 0).press("paperPiece", {piece});
    }
    // The drawer below is in the desk, so a route whose last piece was 1 or 2 still has to go
    // there.
    if (place != "bossTable") {
        player.back().tap("bossTable");
    }

    player.tap({"bossDraw", "pullDraw", "toiletKey"}).back();
    player.tap({"safe", "paintingDown"}).read("paperZoom3");
    player.tap("safeZoom").press("button", {9, 8, 1, 6, 2}).tap("gun");
    player.backTo("Room5HallwayDown").tap("toiletDoor").use("toiletKey", "toiletDoorKey").questDone(10);
}

// The toilet key has to last through this stretch: it is combined with the soap first and still
// goes into the generator door beside `soapKey`.
void secondKey(Script& player, const Choices& choices) {
    player.tap({"toiletDoorOpen", "toiletSink", "toothbrush", "soap"}).combine("toiletKey", "soap");
    player.backTo("Room5HallwayDown").tap({"kitchen", "kitchenInside", "kitchenLeft", "kitchenOven", "potZoom"});
    player.use("toothbrush", "putToothbrush").tap("takePot").combine("soapPressed", "pot");

    player.backTo("Room5HallwayDown").tap({"generatorMain", "generatorDoor"});
    if (choices.soapKeyFirst) {
        player.use("soapKey", "placeSoapKey").use("toiletKey", "placeToiletKey");
    } else {
        player.use("toiletKey", "placeToiletKey").use("soapKey", "placeSoapKey");
    }
    player.tap("generatorInside").questDone(11);
}

void generatorAndLobby(Script& player, const Choices& choices) {
    player.tap({"generatorCabel", "placeCable"}).back();
    player.tap("generatorFuseBox").study().turn("lever", {2, 0, 4, 3, 2, 1, 1, 1}).backTo("Room7GeneratorMain");
    player.tap("generatorConsole").use("screwdriver", "openConsole");
    player.tap("consoleSwitchWire").study().press("connector", {1, 2, 2, 4, 3, 4});
    // Quest 13 is marked once in either order: here on the early visit, or after the tap on
    // `lobbyMain` further down. The early visitor still has to fetch the hotdog, and so enters the
    // lobby twice.
    if (choices.lobbyBeforeHotdog) {
        player.tap("lobbyMain").questDone(13);
    }
    player.backTo("Room5HallwayDown").tap({"kitchen", "kitchenInside", "fridge", "fridgeLid", "hotdog"}).questDone(12);

    player.combine("hotdog", "pills").backTo("Room5HallwayDown").tap({"generatorMain", "lobbyMain"});
    if (!choices.lobbyBeforeHotdog) {
        player.questDone(13);
    }
    player.use("hotdogSleep", "placeHotdog").tap("exit").questDone(14);
    player.use("gun", "lightLeft").tap({"lightRight", "escape"});
}

// The stretches have to stay in this order, since later ones use what earlier ones collect: the
// screwdriver from the cells is needed at the stove and the console, and the gun from the office
// in the lobby.
Script level1(const Choices& choices) {
    Script player;
    cells(player);
    ventsAndGuardRoom(player);
    laundryAndRoof(player);
    surveillanceRoom(player, choices);
    kitchen(player);
    office(player, choices);
    secondKey(player, choices);
    generatorAndLobby(player, choices);
    return player;
}

/// Wrong items, wrong moves in every puzzle, and steps retraced to see what has changed.
Script withMistakes(Script player) {
    // A detour has to end where the route can go on, with any puzzle standing as the route expects
    // it. It goes in behind the first tap of the given name, so that name must be the tap that is
    // meant.
    player.detourAfter("chisel", Script().use("chisel", "holeWall"));
    player.detourAfter("box", Script().tap("lock1", 9));
    player.detourAfter("moveInside", Script().backTo("Room1Main").tap({"ventCover", "moveInside"}));
    player.detourAfter("ventRight", Script().use("nightstick", "useKey"));
    player.detourAfter("throwRock", Script().backTo("Room4Main").tap({"window", "goOut2"}));
    player.detourAfter("placeBricks", Script().back().tap("roofRight"));
    player.detourAfter("downRoof", Script().back().tap("downRoof"));
    player.detourAfter("hallway", Script().tap("hallwayDown"));
    player.detourAfter("rotationPuzzle_slice13", Script().press("rotationPuzzle_slice", {1, 2, 3, 3}));
    // The route gives slice 1 no taps at all, so these four have to bring it back to where it
    // stood.
    player.detourAfter("pipesConnect", Script().tap("rotationPuzzle_slice1", 4));
    player.detourAfter("paperPiece1", Script().read("paperZoom1"));
    player.detourAfter("paperPiece2", Script().read("paperZoom2"));
    player.detourAfter("safeZoom", Script().press("button", {2, 9, 1, 8, 6}).tapAtOnce("button3"));
    player.detourAfter("generatorFuseBox", Script().tap("lever2", 5));
    player.detourAfter("consoleSwitchWire", Script().press("connector", {3, 3, 1, 4, 1, 4}));
    player.detourAfter("placeHotdog", Script().back().tap("lobbyMain2"));
    return player;
}

} // namespace

// `walkthrough()` takes the front entry, so the default choices have to stay first. In
// `closetFirst` the order of the pieces forces a second visit to the left table.
std::vector<Route> level1Routes() {
    return {
        {"walkthrough", level1({})},
        {"otherWayRound",
         level1(
             {.stickBeforePassword = true, .paperPieces = {3, 2, 1}, .soapKeyFirst = true, .lobbyBeforeHotdog = true})
             .combineTheOtherWayRound()},
        {"closetFirst", level1({.paperPieces = {2, 3, 1}})},
        {"mistakes", withMistakes(level1({}))},
    };
}

} // namespace quorvane::playthrough
