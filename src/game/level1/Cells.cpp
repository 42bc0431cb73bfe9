// Room 1: break through to the next cell, find the screwdriver there and open the vent behind the bed.
#include "game/level1/Room1.h"

namespace quorvane {

// The rock taken here is half of the tool for wireHole, and the bolts wait for the screwdriver
// from wireSecondCell. Entering the vent finishes quest 1.
void Room1::wireCell() {
    actionMove(_cell.toilet, _toilet);
    actionFlip(_toilet.toiletLid);
    actionTake(_toilet.rock, _items.rock);

    actionFlip(_cell.moveBed, _cell.bedMoved, {.onComplete = actionToggle({_cell.ventCover})});
    actionMove(_cell.ventCover, _vent, {.onComplete = actionFinishQuest(1)});

    // The bolts share this action. Its predicate holds once all of them are disabled, so the last
    // one to go opens the cover, whatever the order.
    const Action openCover = actionToggle({_vent.ventCoverClosed, _vent.moveInside, _cell.ventCoverOpened},
                                          predicateMultiple(_vent.boltCollection, predicateDisabled));
    for (InteractiveSprite* bolt : _vent.boltCollection) {
        actionFlip(*bolt, {.predicate = predicateItemMultiUse(_items.screwdriver), .onComplete = openCover});
    }
}

void Room1::wireHole() {
    actionMove(_cell.hole, _hole);
    actionFlip(_hole.bookOpen, _hole.chisel);
    actionTake(_hole.chisel, _items.chisel);
    actionCombination(_items.chisel, _items.rock, _items.chiselRock);

    const auto afterBlows = [this](int blows) {
        return predicateAnd({hasWallCount(blows), predicateItemMultiUse(_items.chiselRock)});
    };
    const Action increaseWallCount = [this] { ++_wallCount; };
    // The third blow leaves the count at 2, because it toggles the wall itself and uses up the
    // tool.
    const Action breakThrough =
        actionMultiple({actionToggle({_hole.holeWall, _hole.cellSecond}), actionRemoveItem(_items.chiselRock)});

    // All three hear every tap. The last blow is wired first, or one tap would count as all three.
    actionUse(_hole.holeWall, actionEnable({_hole.holeWall3}),
              {.predicate = afterBlows(2), .onComplete = breakThrough});
    // At the first tap the count is 0, so the two handlers wired earlier refuse and the last
    // raises it to 1. In the opposite order the same tap would then meet a count of 1, and after
    // that of 2.
    actionUse(_hole.holeWall, actionEnable({_hole.holeWall2}),
              {.predicate = afterBlows(1), .onComplete = increaseWallCount});
    actionUse(_hole.holeWall, actionEnable({_hole.holeWall1}),
              {.predicate = afterBlows(0), .onComplete = increaseWallCount});
}

void Room1::wireSecondCell() {
    actionMove(_hole.cellSecond, _secondCell, {.onComplete = actionFinishQuest(0)});

    actionMove(_secondCell.shivCell, _shivCell);
    actionFlip(_shivCell.bookMoved, _shivCell.shiv);
    actionTake(_shivCell.shiv, _items.shiv);
    // Opening the lock enables boxOpened and removes the paper from the inventory, so this keeps
    // the paper from being taken after that.
    actionTake(_shivCell.paper, _items.paper, {.predicate = predicateDisabled(_secondCell.boxOpened)});
    actionShowZoom(_items.paper, _paperZoom);

    actionFlip(_secondCell.cutPillow, _secondCell.box, {.predicate = predicateItemMultiUse(_items.shiv)});
    actionMove(_secondCell.box, _box, {.transparent = true});
    const Action onLockFinish = actionMultiple({
        actionPopScene(),
        actionToggle({_secondCell.box, _secondCell.boxOpened, _secondCell.screwdriver}),
        actionRemoveItem(_items.paper),
    });
    actionCombinationLock(_box.lockCollection, _box.lockCollection_sCollection, onLockFinish, {.name = "Combination1"});
    actionTake(_secondCell.screwdriver, _items.screwdriver);
}

// Compares the count when the predicate is asked, not when it is wired. The match is exact, so an
// earlier blow does not repeat.
Predicate Room1::hasWallCount(int test) const {
    return [this, test] { return _wallCount == test; };
}

} // namespace quorvane
