// Room 15: with the wires from behind the lamp, the electric chair charges the car's battery.
#include "game/level2/Room2.h"
#include "game/level2/SwitchPanel.h"

#include <utility>

namespace quorvane {

// The charged battery starts here: `cutWires` gives the wires that `wireChair` asks for.
void Room2::wireLamp() {
    actionMove(_hallwayRight.eletricChairRoom, _chairRoom);
    actionMove(_chairRoom.lamp, _lamp);

    Series& movedSeries = createSeries("MovedSeries", _lamp.movedCollection, {.repeat = false});
    // Tested after each step of the series, so the taps before `moved3` change only the lamp's
    // picture and the one that reaches it brings up the wires.
    const Action bareWires = actionToggle({_lamp.moved, _lamp.cutWires}, predicateEnabled(_lamp.moved3));
    actionUse(_lamp.moved, actionSeriesNext(movedSeries), {.onComplete = bareWires});
    actionFlip(_lamp.cutWires, _lamp.dark,
               {.predicate = predicateItem(_items.knife), .onComplete = actionAddItem(_items.wires)});
}

void Room2::wireChair() {
    auto& chair = _chairBack;

    actionMove(_chairRoom.chairBack, chair);
    actionFlip(chair.putWires, chair.wires,
               {.predicate = predicateItem(_items.wires), .onComplete = actionFinishQuest(25)});
    // `acumulatorOff` has to be on from here, because `charge` toggles it: had it stayed off,
    // pulling the lever would turn it on.
    const Action connectBattery = actionMultiple({actionEnable({chair.acumulatorOff}), actionFinishQuest(24)});
    actionFlip(chair.putAcumulator, chair.acumulator,
               {.predicate = predicateItem(_items.accumulator), .onComplete = connectBattery});

    // Wires and battery can go in either way round, as the panel's predicate asks for both.
    actionWireConnect(chair.bAreaCollection, chair.bCollection, presses({6, 1, 3, 8, 4, 7, 2, 5}),
                      {.predicate = predicateMultiple({chair.wires, chair.acumulator}, predicateEnabled),
                       .onComplete = actionToggle({chair.pullLever})});

    // The battery can be lifted only after the lever is pulled, which brings up `takeAcumulator`.
    const Action charge = actionToggle({chair.acumulatorOff, chair.acumulatorOn, chair.takeAcumulator});
    actionFlip(chair.pullLever, chair.leverPulled, {.onComplete = charge});
    // Both sprites are on by now, so the toggle clears the battery and its charged sign together.
    const Action liftBattery =
        actionMultiple({actionToggle({chair.acumulator, chair.acumulatorOn}), actionFinishQuest(26)});
    actionTake(chair.takeAcumulator, _items.accumulatorCharged, {.onComplete = liftBattery});
}

void Room2::actionWireConnect(const Objects& areas, const Objects& switches, const Indices& solution,
                              UseOptions options) {
    addPuzzle<SwitchPanel>(areas, switches, solution, std::move(options));
}

} // namespace quorvane
