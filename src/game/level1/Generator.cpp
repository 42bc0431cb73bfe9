// Room 7: start the generator, open the lobby, put the dogs to sleep and shoot out the lights at the exit.
#include "game/level1/Room1.h"

namespace quorvane {

// Two keys open this door: the toilet key from the boss's drawer, and a copy pressed into the
// staff toilet's soap and cast with the pot from the stove.
void Room1::wireGeneratorDoor() {
    auto& door = _generatorDoor;

    actionMove(_hallwayDown.generatorMain, _generatorMain);
    actionMove(_generatorMain.generatorDoor, door);

    // The toilet key's own keyhole waits until the key has been copied, since the door keeps it.
    const Action keepKey = actionMultiple({actionAddItem(_items.toiletKey), actionEnable({door.placeToiletKey})});
    // Combining uses up both inputs, so keepKey puts the toilet key back in the inventory, where
    // its keyhole will ask for it.
    actionCombination(_items.toiletKey, _items.soap, _items.soapPressed, keepKey);
    actionCombination(_items.soapPressed, _items.pot, _items.soapKey);

    // Both keyholes share this action, so the keys may go in either order. After the first key one
    // place is still disabled, the predicate fails and nothing toggles; after the second both are
    // enabled and the way inside opens.
    const Action keyPlaced =
        actionToggle({door.generatorDoorOpen, door.generatorInside},
                     predicateMultiple({door.toiletKeyPlace, door.soapKeyPlace}, predicateEnabled));
    actionFlip(door.placeToiletKey, door.toiletKeyPlace,
               {.predicate = predicateItem(_items.toiletKey), .onComplete = keyPlaced});
    actionFlip(door.placeSoapKey, door.soapKeyPlace,
               {.predicate = predicateItem(_items.soapKey), .onComplete = keyPlaced});
    actionMove(door.generatorInside, _generatorInside, {.onComplete = actionFinishQuest(11)});
}

void Room1::wireGenerator() {
    auto& inside = _generatorInside;
    auto& console = _generatorConsole;

    actionMove(inside.generatorCabel, _generatorCable);
    // The cable switches on generatorFuseBox, the next step, and also reaches into the kitchen's
    // fridge. A toggle reverses whatever state it finds, so this must run only once.
    const Action startGenerator = actionToggle({inside.generatorOff, inside.generatorOn, inside.generatorFuseBox,
                                                _kitchenFridge.fridgePoweredOn, _kitchenFridge.fridgeLid});
    actionFlip(_generatorCable.placeCable, _generatorCable.generatorCabelPlaced, {.onComplete = startGenerator});

    actionMove(inside.generatorFuseBox, _generatorFuseBox);
    // startGenerator switched generatorFuseBox on, so this second toggle switches it off and the
    // solved fuse box can't be entered again.
    const Action powerConsole = actionMultiple({
        actionPopScene(),
        actionToggle({inside.generatorFuseBox, console.openConsole, console.generatorConsoleError}),
    });
    actionRotationInteraction(_generatorFuseBox.leverCollection, 5, {.onComplete = powerConsole});

    actionMove(_generatorMain.generatorConsole, console);
    actionFlip(
        console.openConsole, console.generatorConsoleOpen,
        {.predicate = predicateItem(_items.screwdriver), .onComplete = actionEnable({console.consoleSwitchWire})});
    actionMove(console.consoleSwitchWire, _consoleSwitchWire);
    // The wires are two scenes deep, _generatorMain to console to _consoleSwitchWire, so it takes
    // two pops to land where the lobby door is seen to open.
    const Action openLobby = actionMultiple({
        actionPopScene(),
        actionPopScene(),
        actionToggle({_generatorMain.generatorConsole, _generatorMain.lobbyDoorOpen, _generatorMain.lobbyMain}),
    });
    actionSwapInteraction(_consoleSwitchWire.connectorCollection, _consoleSwitchWire.marker,
                          {.onComplete = openLobby, .seed = 6});
}

void Room1::wireLobby() {
    // Two hot spots for one way, because the dogs bark only while they are awake.
    actionMove(_generatorMain.lobbyMain, _lobbyMain, {.onComplete = actionFinishQuest(13)});
    actionMove(_generatorMain.lobbyMain2, _lobbyMain);

    // The two lobby hot spots trade places here. That works because openLobby has already switched
    // lobbyMain on, while lobbyMain2 is still off.
    const Action drugDogs = actionToggle(
        {_lobbyMain.exit, _lobbyMain.dog1, _lobbyMain.dog2, _generatorMain.lobbyMain, _generatorMain.lobbyMain2});
    actionFlip(_lobbyMain.placeHotdog, _lobbyMain.exitDoorOpen,
               {.predicate = predicateItem(_items.hotdogSleep), .onComplete = drugDogs});
    actionMove(_lobbyMain.exit, _prisonExit, {.onComplete = actionFinishQuest(14)});

    // Runs after each shot but passes only when both lights are disabled. The gun is therefore
    // multi-use for the shots and is removed here, after the second one.
    const Action lightsDown =
        actionMultiple({actionRemoveItem(_items.gun), actionEnable({_prisonExit.escape})},
                       predicateMultiple({_prisonExit.lightLeft, _prisonExit.lightRight}, predicateDisabled));
    actionFlip(_prisonExit.lightLeft, {.predicate = predicateItemMultiUse(_items.gun), .onComplete = lightsDown});
    actionFlip(_prisonExit.lightRight, {.predicate = predicateItemMultiUse(_items.gun), .onComplete = lightsDown});
    actionExit(_prisonExit.escape);
}

} // namespace quorvane
