// Room 4: acid eats the laundry's bars, stones draw the guard off the roof, and a rope of sheets leads down.
#include "game/level1/Room1.h"

namespace quorvane {

void Room1::wireLaundry() {
    // Landing brings up the rating screen and finishes the quest. The drop from the vents also
    // disables the back button.
    const Action land = actionMultiple({[this] { showRateScreen(); }, actionFinishQuest(3)});
    actionMove(_ventRight.ventLaundry, _laundry, {.onComplete = land, .disablesBackButton = true});

    actionMove(_laundry.laundryAcid, _laundryAcid);
    actionTake(_laundryAcid.acidBlue, _items.acidBlue);
    actionTake(_laundryAcid.acidGreen, _items.acidGreen);
    actionCombination(_items.acidBlue, _items.acidGreen, _items.acidCombo);

    actionMove(_laundry.washing, _washing);
    actionTake(_washing.cloth1, _items.cloth1);
    actionTake(_washing.cloth2, _items.cloth2);
    actionCombination(_items.cloth1, _items.cloth2, _items.rope);

    actionMove(_laundry.window, _window);
    // The window takes two taps: the mixed acid enables openWindow, and opening it switches on
    // goOut1, the first of the two ways onto the roof.
    actionFlip(_window.useAcid, _window.acidPlaced,
               {.predicate = predicateItem(_items.acidCombo), .onComplete = actionEnable({_window.openWindow})});
    actionFlip(_window.openWindow, _window.windowOpen, {.onComplete = actionToggle({_window.goOut1})});
}

void Room1::wireRoof() {
    // Two hot spots for one way, because the climb sounds different while the guard is there.
    actionMove(_window.goOut1, _roofTop, {.onComplete = actionFinishQuest(4)});
    actionMove(_window.goOut2, _roofTop);

    actionMove(_roofTop.roofRight, _roofRight);
    actionTake(_roofRight.smallRocks, _items.smallRocks);
    // The roof is first reached through goOut1, so that hot spot is on when the stone is thrown.
    // One toggle then switches it off and goOut2 on, leaving a single way out of the window.
    const Action drawGuardAway =
        actionToggle({_roofTop.guardGone, _roofTop.roofBricks, _window.goOut1, _window.goOut2});
    actionFlip(_roofTop.throwRock, _roofTop.windowBroken,
               {.predicate = predicateItem(_items.smallRocks), .onComplete = drawGuardAway});

    actionMove(_roofTop.roofBricks, _roofBricks);
    actionTake(_roofBricks.brickCollect, _items.bricks1, {.onComplete = actionDisable({_roofTop.brickNotCollect})});
    // The step up to the wall has two layers. Moving the loose bricks lays the first and enables
    // placeBricks; the bricks fetched from _roofBricks lay the second, and only then does roofTop
    // lead on.
    actionFlip(_roofRight.moveBricks, _roofRight.bricks1, {.onComplete = actionEnable({_roofRight.placeBricks})});
    actionFlip(_roofRight.placeBricks, _roofRight.bricks2,
               {.predicate = predicateItem(_items.bricks1), .onComplete = actionEnable({_roofRight.roofTop})});

    actionMove(_roofRight.roofTop, _roofTopWall);
    // The rope is made from the laundry's two cloths, so a player who left one behind has to go
    // back through the window.
    actionFlip(_roofTopWall.placeRope, _roofTopWall.rope,
               {.predicate = predicateItem(_items.rope), .onComplete = actionEnable({_roofTopWall.downRoof})});
    actionMove(_roofTopWall.downRoof, _downRoof);
}

} // namespace quorvane
