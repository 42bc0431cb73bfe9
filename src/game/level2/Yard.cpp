// Room 9: the tower opens the playground, and what is found there makes a torch that cuts the sewer's lid.
#include "game/level2/LinkedDials.h"
#include "game/level2/Room2.h"

#include <utility>

namespace quorvane {

void Room2::wireTower() {
    actionTake(_yard.ladder, _items.ladder);
    actionMove(_yard.ladders, _ladders);
    actionFlip(_ladders.ladder, _ladders.ladderOn, {.predicate = predicateItem(_items.ladder)});
    actionMove(_ladders.ladderOn, _towerDoor, {.onComplete = actionFinishQuest(0)});

    actionMove(_towerDoor.towerDoorConsole, _memory);
    // Leaves the memory scene and puts the open door in the console's place, along with the area
    // that leads inside.
    const Action memoryFinished = actionMultiple({
        actionPopScene(),
        actionToggle({_towerDoor.towerDoorConsole, _towerDoor.towerDoorOpen, _towerDoor.towerInside}),
    });
    actionMemory({_memory.tileXCollection, _memory.tileXCollection_sCollection},
                 {_memory.tileYCollection, _memory.tileYCollection_sCollection}, memoryFinished, {.hard = true});
    actionMove(_towerDoor.towerInside, _towerInside, {.onComplete = actionFinishQuest(1)});

    actionMove(_towerInside.towerLeft, _towerLeft);
    // One toggle acts in three scenes: the yard's lights, the wire door with the way to the
    // playground, and the area that led to this panel. With that area gone the panel cannot be
    // solved a second time, which would toggle everything back.
    const Action openDoorsTurnOffLights = actionMultiple({
        actionPopScene(),
        actionToggle({_yard.lightsOff, _wireDoor.wireDoorOpen, _wireDoor.playground, _towerInside.towerLeft}),
        actionFinishQuest(2),
    });
    actionSimonSays(_towerLeft.buttonCollection, _towerLeft.blinkCollection, presses({3, 1, 4, 5, 2, 4}),
                    {_towerLeft.trueIndicator, _towerLeft.failIndicator, _towerLeft.successIndicator},
                    {.onSolved = openDoorsTurnOffLights, .blinkTimeMultiplier = 0.5});

    actionMove(_towerInside.towerRight, _towerRight);
    // The storage door's console comes up only with this power. The pipes for it lie in the
    // playground, which the left panel opens, so the player has to come back to the tower for
    // this.
    const Action powerStorageDoor = actionToggle({_gymStorageDoor.storageDoorPower, _gymStorageDoor.gymStorageConsole});
    actionFlip(_towerRight.putPipe, _towerRight.pipePower,
               {.predicate = predicateItem(_items.smallPipes), .onComplete = powerStorageDoor});

    actionMove(_yard.wireDoor, _wireDoor);
    actionMove(_wireDoor.playground, _playground);
}

void Room2::wireWeights() {
    auto& rack = _gymWeight;
    auto& columns = _gymWeightPuzzle;

    actionMove(_playground.gymWeight, rack);
    actionMove(rack.puzzleHanoi, columns);

    // The stack may be rebuilt on either free column. Its largest weight, `_w1`, tells which.
    const Action restack = actionMultiple({
        actionToggle({columns.takePipes, rack.weightLeft}),
        actionEnable({rack.weightMiddle}, predicateEnabled(columns.weight2_w1)),
        actionEnable({rack.weightRight}, predicateEnabled(columns.weight3_w1)),
    });
    actionTowerOfHanoi(columns.weightCollection_wCollection, columns.putWeightCollection, columns.markerCollection,
                       {.onSolved = restack});

    // The pipe under the stack stays behind. With the stack on the middle column `weight2_w1` is
    // enabled, so `smallPipe2` remains while the first and third are cleared. The first needs no
    // test, since the stack has left that column.
    const Action pullBarePipes = actionMultiple({
        actionDisable({columns.smallPipe1}),
        actionDisable({columns.smallPipe2}, predicateDisabled(columns.weight2_w1)),
        actionDisable({columns.smallPipe3}, predicateDisabled(columns.weight3_w1)),
        actionFinishQuest(3),
    });
    actionTake(columns.takePipes, _items.smallPipes, {.onComplete = pullBarePipes});
}

void Room2::wireBench() {
    actionMove(_playground.gymBench, _bench);
    actionFlip(_bench.weightUp, {.onComplete = actionEnable({_playground.weightDown})});
    // The weight has to come off before the pipe, and the pipe before the bench can be moved off
    // the sewer's lid.
    actionTake(_bench.bigPipe, _items.bigPipe,
               {.predicate = predicateDisabled(_bench.weightUp),
                .onComplete = actionEnable({_bench.moveBench, _playground.bigPipeDown})});
    actionFlip(_bench.moveBench, _bench.benchMoved, {.onComplete = actionEnable({_bench.moveCloser})});

    actionMove(_bench.moveCloser, _gymSewer);
    actionFlip(_gymSewer.putBottle, _gymSewer.sewerBottle,
               {.predicate = predicateItem(_items.bottlesTorch), .onComplete = actionEnable({_gymSewer.openLid})});
    // `sewerLidOpen` is the area that `wireSewer` uses as the way down, so the torch has to be in
    // place before the level can go on.
    actionFlip(_gymSewer.openLid, _gymSewer.sewerLidOpen);
}

void Room2::wireGymStorage() {
    auto& door = _gymStorageDoor;
    auto& console = _gymStorageConsole;

    actionMove(_playground.gymStorageDoor, door);
    actionMove(door.gymStorageConsole, console);
    // The console is toggled off with the rest, so this runs once and the door stays open.
    const Action openDoor = actionMultiple({
        actionPopScene(),
        actionToggle({door.gymStorageInside, door.gymDoorOpen, door.gymStorageConsole}),
        actionFinishQuest(4),
    });
    actionCombinationLock(console.lockCollection, console.lockCollection_sCollection, openDoor,
                          {.name = "Combination5"});
    actionMove(door.gymStorageInside, _gymStorageInside);

    actionMove(_gymStorageInside.storageTable, _storageTable);
    actionTake(_storageTable.bottles, _items.bottlesCollect);
    // The blow needs the big pipe from the bench, and the torch can be taken only after it.
    actionFlip(_storageTable.hit, _storageTable.torchHit,
               {.predicate = predicateItem(_items.bigPipe), .onComplete = actionToggle({_storageTable.torch})});
    actionTake(_storageTable.torch, _items.torch, {.onComplete = actionFinishQuest(5)});

    actionMove(_gymStorageInside.gasRefill, _gasRefill);
    actionFlip(_gasRefill.setBottles, _gasRefill.bottlesRefill,
               {.predicate = predicateItem(_items.bottlesCollect), .onComplete = actionEnable({_gasRefill.gasPuzzle})});
    actionMove(_gasRefill.gasPuzzle, _gasPuzzle);
    // The dials do not lock, and a second run would toggle `gasPuzzle` on again. The solved puzzle
    // stays shut because the pop leaves it and the toggle removes the area that leads in.
    const Action fillBottles =
        actionMultiple({actionPopScene(), actionToggle({_gasRefill.gasPuzzle}), actionFinishQuest(6)});
    // Three presses of the right dial bring it to 3 and drag the left one to 6; four of the left
    // then bring that to 10. The order does not matter, as the steps only add up.
    actionFillBottle(_gasPuzzle.leftDial, _gasPuzzle.rightDial, 10, 3, fillBottles);
    // The same sprite shows the bottles before and after filling. `gasPuzzle` is enabled when they
    // are set down and disabled when they are full, so it tells the two apart.
    actionTake(_gasRefill.bottlesRefill, _items.bottlesFull, {.predicate = predicateDisabled(_gasRefill.gasPuzzle)});
    actionCombination(_items.bottlesFull, _items.torch, _items.bottlesTorch);
}

void Room2::actionFillBottle(InteractiveSprite& left, InteractiveSprite& right, int leftResult, int rightResult,
                             Action onSolved) {
    // The dials' `state` is left at its default of 0, so both hands are counted from the top.
    addPuzzle<LinkedDials>(LinkedDials::Dial{left, leftResult}, LinkedDials::Dial{right, rightResult},
                           std::move(onSolved));
}

} // namespace quorvane
