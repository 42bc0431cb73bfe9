// Room 16: mend the car's tyre, put the battery in, pick the gate's lock and drive off.
#include "game/level2/Room2.h"

namespace quorvane {

void Room2::wireCar() {
    actionMove(_hallwayLeft.garage, _garage);
    actionTake(_garage.pump, _items.pump);
    actionMove(_garage.shelf, _shelf);
    actionTake(_shelf.duct, _items.duct);

    const Action takeTire = actionMultiple({actionAddItem(_items.emptyTire), actionEnable({_garage.fixTire})});
    actionFlip(_garage.removeTire, _garage.removedTire, {.onComplete = takeTire});
    actionMove(_garage.water, _basin);
    actionFlip(_basin.putTire, _basin.tire, {.predicate = predicateItem(_items.emptyTire)});
    actionFlip(_basin.tire, _basin.tireFixed, {.predicate = predicateItem(_items.duct)});
    actionTake(_basin.tireFixed, _items.fixedTire);
    actionFlip(_garage.fixTire, _garage.fixedTire,
               {.predicate = predicateItem(_items.fixedTire), .onComplete = actionEnable({_garage.pumpTire})});
    actionFlip(_garage.pumpTire, _garage.pumpedTire,
               {.predicate = predicateItem(_items.pump), .onComplete = actionEnable({_garage.lowerCar})});

    // A hood that is still open comes down with the car, and takes the battery at either height.
    const Action touchDown = actionMultiple({
        actionEnable({_garage.lock}),
        actionToggle({_garage.openHoodUp, _garage.openHoodDown}, predicateEnabled(_garage.openHoodUp)),
        actionFinishQuest(28),
    });
    actionFlip(_garage.lowerCar, _garage.carDown, {.onComplete = touchDown});
    const Action closeHood = actionMultiple({actionFinishQuest(27), enableExit()});
    actionFlip(_garage.openHoodUp, {.predicate = predicateItem(_items.accumulatorCharged), .onComplete = closeHood});
    actionFlip(_garage.openHoodDown, {.predicate = predicateItem(_items.accumulatorCharged), .onComplete = closeHood});
}

void Room2::wireGate() {
    actionTake(_basin.lockPick, _items.lockPick);
    actionMove(_garage.lock, _gate);
    actionMove(_gate.lock, _gateLock, {.predicate = predicateItemMultiUse(_items.lockPick)});

    const Action openGate = actionMultiple({
        actionPopScene(),
        actionPopScene(),
        actionRemoveItem(_items.lockPick),
        actionToggle({_garage.lock, _garage.openGateFloor}),
        enableExit(),
    });
    actionCombinationLock(_gateLock.lockCollection, _gateLock.lockCollection_lockCollection, openGate,
                          {.name = "Combination9"});
    actionExit(_garage.exit);
}

/// Run after the gate opens and after the hood closes; whichever is second shows the way out.
Action Room2::enableExit() {
    const Predicate hoodIsClosed = predicateMultiple({_garage.openHoodDown, _garage.openHoodUp}, predicateDisabled);
    return actionEnable({_garage.exit}, predicateAnd({predicateEnabled(_garage.openGateFloor), hoodIsClosed}));
}

} // namespace quorvane
