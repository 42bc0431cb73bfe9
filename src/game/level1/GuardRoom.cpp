// Room 3: a calendar and a greeting card give away the padlock of the guard's locker.
#include "game/level1/Room1.h"

namespace quorvane {

void Room1::wireGuardRoom() {
    actionMove(_ventGuard.room3Main, _guardRoom, {.onComplete = actionFinishQuest(2)});
    actionMove(_guardRoom.calendar, _calendar);
    actionMove(_guardRoom.locker, _guardLocker);

    actionMove(_guardLocker.lockerLeft, _greetingCard, {.transparent = true});

    // Opening the middle door here also enables its open picture in _guardRoom, so that the wide
    // view and the close-up agree.
    actionFlip(_guardLocker.lockerMiddle, _guardLocker.nightstick,
               {.onComplete = actionEnable({_guardRoom.lockerMiddleOpen})});
    actionTake(_guardLocker.nightstick, _items.nightstick);

    actionMove(_guardLocker.lockerLock, _lockerLock);
    // The lock's close-up is left first, then one toggle removes the lock and shows the contents,
    // together with the open door in the wide view.
    const Action openLocker = actionMultiple({
        actionPopScene(),
        actionToggle({_guardLocker.lockerLock, _guardLocker.pills, _guardLocker.venyKey, _guardLocker.takeItems,
                      _guardRoom.lockerLockOpen}),
    });
    actionCombinationLock(_lockerLock.lockCollection, _lockerLock.lockCollection_sCollection, openLocker,
                          {.name = "Combination2"});

    // One tap on takeItems hands over both things, so their pictures are disabled by hand. The
    // pills go into the hotdog, and ventKey unlocks the hatch over the laundry.
    const Action emptyLocker = actionMultiple({
        actionAddItem(_items.pills),
        actionAddItem(_items.ventKey),
        actionDisable({_guardLocker.pills, _guardLocker.venyKey}),
    });
    actionFlip(_guardLocker.takeItems, {.onComplete = emptyLocker});
}

} // namespace quorvane
