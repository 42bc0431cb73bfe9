// Room 8: the boss's office holds the gun and the key to the staff toilet, where a second key can be made.
#include "game/level1/Room1.h"

namespace quorvane {

void Room1::wireOffice() {
    actionMove(_kitchenFireDoor.fireEscapeExit, _fireEscapeExit);
    actionMove(_fireEscapeExit.bossDoor, _bossDoor);

    actionTake(_bossDoor.brickBoss, _items.brickBoss);
    // The door takes two blows. The first keeps the brick by using the multi-use predicate, and
    // the second uses it up.
    actionFlip(_bossDoor.kickBossDoor, _bossDoor.bossDoorKick1, {.predicate = predicateItemMultiUse(_items.brickBoss)});
    actionFlip(_bossDoor.bossDoorKick1, _bossDoor.bossDoorKick2, {.predicate = predicateItem(_items.brickBoss)});
    actionMove(_bossDoor.bossDoorKick2, _bossMain);

    actionMove(_bossMain.leftTable, _leftTable);
    actionFlip(_leftTable.openClosetLid, _leftTable.closetLid, {.onComplete = actionEnable({_leftTable.paperPiece2})});

    actionMove(_bossMain.bossTable, _bossTable);
    actionMove(_bossTable.bossDraw, _bossDrawer);
    actionFlip(_bossDrawer.pullDraw, _bossDrawer.draw, {.onComplete = actionEnable({_bossDrawer.toiletKey})});
    actionTake(_bossDrawer.toiletKey, _items.toiletKey, {.onComplete = actionEnable({_bossDrawer.toiletKeyTaken})});
}

void Room1::wireTornPaper() {
    // safeOpen is enabled while the safe is shut, whatever its name suggests: safeDone toggles it
    // off, and the gun can be taken only once it is disabled.
    const Predicate safeIsShut = predicateEnabled(_safe.safeOpen);
    const Action emptyCloset = actionMultiple({takePaperPiece(), actionEnable({_leftTable.paperPiece2Taken})});
    // Pieces can't be picked up after the safe is opened. By then safeDone has removed the paper,
    // and takePaperPiece would find none in the inventory and start again at paperZoom1.
    actionFlip(_leftTable.paperPiece1, {.predicate = safeIsShut, .onComplete = takePaperPiece()});
    actionFlip(_leftTable.paperPiece2, {.predicate = safeIsShut, .onComplete = emptyCloset});
    actionFlip(_bossTable.paperPiece3, {.predicate = safeIsShut, .onComplete = takePaperPiece()});

    // The three items are stages of one sheet, so they share a close-up, and the pieces enabled in
    // it show how far the sheet has grown.
    for (InteractiveSprite* paper : _items.paperZoomCollection) {
        actionShowZoom(*paper, _tornPaperZoom);
    }
}

void Room1::wireSafe() {
    actionMove(_bossTable.safe, _safe);
    actionFlip(_safe.paintingDown, _safe.safeZoom);
    actionMove(_safe.safeZoom, _safeZoom);

    // The paper's only use is the code, so it leaves the inventory along with the close-up, at
    // whatever stage it has reached.
    const Action safeDone = actionMultiple({
        actionPopScene(),
        removePaperPiece(),
        actionToggle({_safe.safeZoom, _safe.safeOpen}),
    });
    actionConsoleInteraction(_safeZoom.buttonCollection, _safeZoom.displayCollection_sCollection,
                             {.onComplete = safeDone});
    actionTake(_safe.gun, _items.gun, {.predicate = predicateDisabled(_safe.safeOpen)});
}

// toiletDoorOpen appears when wireHallways accepts the toilet key. The toothbrush goes to the
// stove to free the pot, and the soap takes the key's imprint.
void Room1::wireStaffToilet() {
    actionMove(_toiletDoor.toiletDoorOpen, _staffToilet);
    actionMove(_staffToilet.toiletSink, _toiletSink);
    actionTake(_toiletSink.toothbrush, _items.toothbrush);
    actionTake(_toiletSink.soap, _items.soap);
}

/// The pieces join into one item, whose close-up grows in the order of finding, wherever each piece lay.
Action Room1::takePaperPiece() {
    // Removal has to come before adding. For the first piece, the other order would put paperZoom1
    // in the inventory and remove it again at once.
    const auto growTo = [this](InteractiveSprite& paper, InteractiveSprite& piece) {
        return actionMultiple({removePaperPiece(), actionAddItem(paper), actionEnable({piece})});
    };
    // The first entry that matches wins, and the one without a predicate is the fallback for an
    // empty-handed player. If paperPiece3 is found second, paperZoom1 is held, so it becomes
    // paperZoom2 and the close-up gains its paperPiece2.
    return actionGateMapping({
        {predicateInInventory(_items.paperZoom1), growTo(_items.paperZoom2, _tornPaperZoom.paperPiece2)},
        {predicateInInventory(_items.paperZoom2), growTo(_items.paperZoom3, _tornPaperZoom.paperPiece3)},
        {.action = growTo(_items.paperZoom1, _tornPaperZoom.paperPiece1)},
    });
}

// Since growTo replaces one stage with the next, at most one is held. With none held no entry
// matches and nothing is removed, which is what the first piece relies on.
Action Room1::removePaperPiece() {
    return actionGateMapping({
        {predicateInInventory(_items.paperZoom1), actionRemoveItem(_items.paperZoom1)},
        {predicateInInventory(_items.paperZoom2), actionRemoveItem(_items.paperZoom2)},
        {predicateInInventory(_items.paperZoom3), actionRemoveItem(_items.paperZoom3)},
    });
}

} // namespace quorvane
