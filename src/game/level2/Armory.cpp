// Room 14: a box and a safe hold the makings of a bomb.
#include "game/level2/Room2.h"

namespace quorvane {

void Room2::wireArmoryBox() {
    auto& box = _armoryBox;
    auto& console = _armoryBoxConsole;

    actionMove(_mainHallway.armoryDoorOpen, _armoryMain);
    actionMove(_armoryMain.armoryLeft, _armoryLeft);
    actionTake(_armoryLeft.whiteBulb, _items.whiteBulb);

    actionMove(_armoryLeft.boardPaper, _boardPaper);
    actionFlip(_boardPaper.draw, _boardPaper.boardDraw);

    actionMove(_armoryLeft.box, box);
    actionMove(box.armoryBoxConsole, console);
    // The box's contents, its open picture here and the one in _armoryLeft all switch together,
    // while the console's hot spot goes away.
    const Action openBox = actionMultiple({
        actionPopScene(),
        actionToggle({box.knife, box.fuse, box.matches, box.boxOpen, _armoryLeft.boxOpen, box.armoryBoxConsole}),
    });
    actionCombinationLock(console.lockCollection, console.lockCollection_sCollection, openBox,
                          {.name = "Combination8"});

    // The predicate counts as it tests, so it must run exactly once for each item taken. The count
    // lives in the room, not in the action, so all three takes share it: the first two make it 1
    // and 2 and fail, and the third makes it 3 and finishes the quest, in whatever order the items
    // are picked up.
    const Action finishQuestWithKnife =
        actionMultiple({actionFinishQuest(20)}, [this] { return ++_itemsFromBoxPickedUp == 3; });
    actionTake(box.knife, _items.knife, {.onComplete = finishQuestWithKnife});
    actionTake(box.fuse, _items.fuse, {.onComplete = finishQuestWithKnife});
    actionTake(box.matches, _items.matches, {.onComplete = finishQuestWithKnife});
}

void Room2::wireArmorySafe() {
    auto& safe = _armorySafe;
    auto& keypad = _armorySafeConsole;

    actionMove(_armoryMain.armoryRoom, _armoryRoom);
    actionMove(_armoryRoom.safe, safe);
    actionMove(safe.armorySafeConsole, keypad);
    const Action openSafe =
        actionMultiple({actionPopScene(), actionToggle({safe.armorySafeConsole, safe.armorySafeOpen})});
    actionConsoleInteraction(keypad.buttonCollection, keypad.displayCollection_sCollection, {.onComplete = openSafe});

    // Works like the box's count, but with a counter of its own and two items, so the second one
    // taken finishes the quest.
    const Action finishSafeQuest =
        actionMultiple({actionFinishQuest(21)}, [this] { return ++_itemsFromSafePickedUp == 2; });
    actionTake(safe.ductTape, _items.ductTape, {.onComplete = finishSafeQuest});
    actionTake(safe.armoryBullets, _items.armoryBullets, {.onComplete = finishSafeQuest});
}

void Room2::wireBomb() {
    auto& table = _armoryTableBomb;

    // The knife is handed back by actionAddItem and not by a take, so finishQuestWithKnife doesn't
    // count it again.
    actionCombination(_items.knife, _items.armoryBullets, _items.powder, actionAddItem(_items.knife));

    actionMove(_armoryRoom.bombTable, table);
    // Each part placed switches on the spot for the next, which fixes the order as powder, duct
    // tape, fuse. The tape and the bullets for the powder come from the safe, the knife and the
    // fuse from the box, so both must be open before the bomb can be finished.
    actionFlip(table.placePowder, table.bomb1,
               {.predicate = predicateItem(_items.powder), .onComplete = actionToggle({table.placeDuctTape})});
    actionFlip(table.placeDuctTape, table.bomb2,
               {.predicate = predicateItem(_items.ductTape), .onComplete = actionToggle({table.placeFuse})});
    actionFlip(table.placeFuse, table.bomb3,
               {.predicate = predicateItem(_items.fuse), .onComplete = actionToggle({table.takeBomb})});
    actionTake(table.takeBomb, _items.bomb,
               {.onComplete = actionMultiple({actionToggle({table.bomb4}), actionFinishQuest(22)})});
}

} // namespace quorvane
