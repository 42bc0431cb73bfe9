// Room 2: the shiv opens the grille over the guard room; what is found there opens the hatch over the laundry.
#include "game/level1/Room1.h"

namespace quorvane {

void Room1::wireVents() {
    actionMove(_vent.moveInside, _vents);

    actionMove(_vents.ventFoward, _ventForward);
    actionMove(_ventForward.ventGuard, _ventGuard);
    actionFlip(_ventGuard.openVent, _ventGuard.ventOpened,
               {.predicate = predicateItem(_items.shiv), .onComplete = actionEnable({_ventGuard.room3Main})});

    actionMove(_vents.ventRight, _ventRight);
    actionFlip(_ventRight.useKey, _ventRight.unlocked,
               {.predicate = predicateItem(_items.ventKey), .onComplete = actionEnable({_ventRight.putStick})});
    actionFlip(_ventRight.putStick, _ventRight.ventLaundry,
               {.predicate = predicateItem(_items.nightstick),
                .onComplete = actionDisable({_ventRight.unlocked, _ventRight.closed})});
}

} // namespace quorvane
