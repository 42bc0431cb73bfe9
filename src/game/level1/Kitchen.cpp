// Room 6: get the gas bottle out of the storage, light the stove, and let the smoke open the fire door.
#include "game/level1/Room1.h"

namespace quorvane {

void Room1::wireKitchen() {
    actionMove(_hallwayDown.kitchen, _kitchen);
    actionTake(_kitchen.paper2, _items.paper2);
    actionMove(_kitchen.kitchenInside, _kitchenInside);
    actionMove(_kitchenInside.kitchenLeft, _kitchenLeft);

    actionMove(_kitchenInside.kitchenSink, _kitchenSink);
    actionTake(_kitchenSink.wireBrush, _items.wireBrush, {.onComplete = actionEnable({_kitchenSink.cleanStorageCard})});
    // The pliers are handed back because the trolley wheel and the gas pipes still need them.
    actionCombination(_items.wireBrush, _items.pliers, _items.wireBrushBend, actionAddItem(_items.pliers));
    actionMove(_kitchenLeft.kitchenFry, _kitchenFry);
    actionTake(_kitchenFry.storageCardDirty, _items.storageCardDirty,
               {.predicate = predicateItem(_items.wireBrushBend)});
    // The dirty card is swapped for a clean one in a single tap, and only the clean one works in
    // the storage door's slot.
    actionFlip(
        _kitchenSink.cleanStorageCard, _kitchenSink.dirtyWater,
        {.predicate = predicateItem(_items.storageCardDirty), .onComplete = actionAddItem(_items.storageCardClean)});

    // The fridge's hot spot appears when the generator runs.
    actionMove(_kitchenInside.fridge, _kitchenFridge);
    actionFlip(_kitchenFridge.fridgeLid, {.onComplete = actionDisable({_kitchenFridge.fridgeLidOpen})});
    actionTake(_kitchenFridge.hotdog, _items.hotdog, {.onComplete = actionFinishQuest(12)});
    actionCombination(_items.hotdog, _items.pills, _items.hotdogSleep);

    actionMove(_kitchenLeft.kitchenFireDoor, _kitchenFireDoor);
    // fireEscapeExit is the way to the boss's office, so all of wireOffice waits for the smoke.
    const Action openFireDoor = actionMultiple({actionEnable({_kitchenFireDoor.fireEscapeExit}), actionFinishQuest(9)});
    actionFlip(_kitchenFireDoor.smokeDetector, _kitchenFireDoor.kitchenFireDoorOpen,
               {.predicate = predicateItem(_items.ovenPaperSmoke), .onComplete = openFireDoor});
}

// The stove is a chain in which each step uncovers the next: lid, gas bottle, pipes, ignition.
// Once lit, it serves two separate errands, smoking the paper for the fire door and melting the
// toothbrush to free the pot.
void Room1::wireStove() {
    auto& stove = _kitchenOven;

    actionMove(_kitchenLeft.kitchenOven, stove);
    // The screwdriver must outlast this use, because the generator's console asks for it too. That
    // console always comes later, since its door needs a key cast with the pot from this stove.
    actionFlip(stove.stoveLid, stove.lpgPlace, {.predicate = predicateItemMultiUse(_items.screwdriver)});
    actionFlip(stove.lpgPlace, stove.lpgPlaced,
               {.predicate = predicateItem(_items.lpgOnTrolley), .onComplete = actionEnable({stove.pipesConnect})});

    actionMove(stove.pipesConnect, _pipesConnect, {.predicate = predicateItemMultiUse(_items.pliers)});
    // The pliers can go for good here. Bending the brush led to the storage card, and fixing the
    // wheel led to the trolley that carries the gas bottle, so their other uses are already behind
    // the player.
    const Action connectGas = actionMultiple({
        actionPopScene(),
        actionRemoveItem(_items.pliers),
        actionToggle({stove.pipesConnected, stove.ovenTurnOn}),
    });
    actionRotationInteraction(_pipesConnect.rotationPuzzle_sliceCollection, 4, {.onComplete = connectGas});

    actionFlip(stove.ovenTurnOn, stove.ovenTurnedOn, {.onComplete = actionEnable({stove.putPaper, stove.potZoom})});
    actionFlip(stove.putPaper, stove.ovenPaperSmoke, {.predicate = predicateItem(_items.paper2)});
    actionTake(stove.ovenPaperSmoke, _items.ovenPaperSmoke);

    actionMove(stove.potZoom, _potZoom);
    // The toothbrush lies in the staff toilet beyond the fire door, so the paper has to be smoked
    // before the pot can be freed.
    actionFlip(_potZoom.putToothbrush, _potZoom.tootbrushMelt,
               {.predicate = predicateItem(_items.toothbrush), .onComplete = actionToggle({_potZoom.takePot})});
    // Taking the pot toggles tootbrushMelt off again, which relies on the flip above having
    // switched it on.
    actionTake(_potZoom.takePot, _items.pot, {.onComplete = actionToggle({_potZoom.tootbrushMelt, _potZoom.pot})});
}

// The clean card opens the storage, where a repaired trolley is needed to carry the gas bottle
// away. The result is a single item, lpgOnTrolley, which wireStove asks for.
void Room1::wireStorage() {
    actionMove(_kitchen.storageDoor, _storageDoor);
    const Action openStorage = actionMultiple({actionEnable({_storageDoor.storageInside}), actionFinishQuest(8)});
    actionFlip(_storageDoor.storageCardSlide, _storageDoor.storageDoorOpen,
               {.predicate = predicateItem(_items.storageCardClean), .onComplete = openStorage});
    actionMove(_storageDoor.storageInside, _storageInside);

    actionMove(_storageInside.storageLeft, _storageLeft);
    actionFlip(_storageLeft.boxMoved, _storageLeft.trolleyWheel);
    actionTake(_storageLeft.trolleyWheel, _items.trolleyWheel);
    actionFlip(_storageLeft.putWheel, _storageLeft.wheelOnFloor,
               {.predicate = predicateItem(_items.trolleyWheel), .onComplete = actionEnable({_storageLeft.fixWheel})});
    // trolleyWheelOn stands for the whole repaired trolley, so the pictures of the trolley without
    // its wheel and of the loose wheel must both go.
    actionFlip(_storageLeft.fixWheel, _storageLeft.trolleyWheelOn,
               {.predicate = predicateItemMultiUse(_items.pliers),
                .onComplete = actionDisable({_storageLeft.trolleyNoWheel, _storageLeft.wheelOnFloor})});
    actionTake(_storageLeft.trolleyWheelOn, _items.trolley);

    actionFlip(_storageInside.lpgMain, _storageInside.lpgMoved);
    // The trolley is used up here and comes back as part of lpgOnTrolley, so the bottle can't be
    // taken without it.
    actionFlip(_storageInside.lpgMoved, _storageInside.lpgOnTrolley, {.predicate = predicateItem(_items.trolley)});
    actionTake(_storageInside.lpgOnTrolley, _items.lpgOnTrolley);
}

} // namespace quorvane
