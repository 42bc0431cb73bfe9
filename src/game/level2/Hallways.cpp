// Room 13: the hub of the level's second half, with the armory's lock and a door that only a bomb opens.
#include "game/level2/Room2.h"

namespace quorvane {

void Room2::wireHallways() {
    auto& console = _armoryDoorConsole;
    auto& bombDoor = _hallwayBombDoor;

    actionMove(_visitingSecondRoom.doorHallwayOpen, _mainHallway);
    actionMove(_mainHallway.hospitalMain, _hospitalMain);

    actionMove(_mainHallway.armoryDoorConsole, console);
    // The pop leads back to the hallway, where the toggle has put the open door in the console's
    // place, so the solved lock cannot be entered again.
    const Action openArmory = actionMultiple({
        actionPopScene(),
        actionToggle({_mainHallway.armoryDoorConsole, _mainHallway.armoryDoorOpen}),
        actionFinishQuest(19),
    });
    actionCombinationLock(console.lockCollection, console.lockCollection_sCollection, openArmory,
                          {.name = "Combination7"});

    actionMove(_mainHallway.hallwayBombDoor, bombDoor);
    // The area for the matches comes up only with the bomb in place, so the fuse cannot be lit
    // first.
    actionFlip(bombDoor.placeBomb, bombDoor.bombPlaced,
               {.predicate = predicateItem(_items.bomb), .onComplete = actionToggle({bombDoor.fireUpBomb})});
    actionFlip(bombDoor.fireUpBomb, bombDoor.bombExploded, {.predicate = predicateItem(_items.matches)});
    // The blown door is itself the way through. Quest 23 is finished by walking in, not by the
    // explosion.
    actionMove(bombDoor.bombExploded, _hallwayCross, {.onComplete = actionFinishQuest(23)});

    actionTake(_hallwayCross.carBattery, _items.accumulator);
    actionMove(_hallwayCross.hallwayLeft, _hallwayLeft);
    actionMove(_hallwayCross.hallwayRight, _hallwayRight);
}

} // namespace quorvane
