// Room 12: bulbs from the closet let the light machine bring out the codes written on the wall.
#include "game/level2/Room2.h"

#include <map>

namespace quorvane {
namespace {

// Each button has a bit of its own, so a sum names one mix and no other: red 4 and blue 1 make 5,
// and all three make 7.
constexpr unsigned COLOR_LIGHT_RED = 4;
constexpr unsigned COLOR_LIGHT_GREEN = 2;
constexpr unsigned COLOR_LIGHT_BLUE = 1;

} // namespace

void Room2::wireCloset() {
    auto& closet = _hospitalCloset;
    auto& switches = _hospitalClosetPuzzle;

    actionMove(_hospitalMain.hospitalCloset, closet);

    actionMove(closet.cubeZoom, _cubeZoom, {.transparent = true});
    Series& cubeSeries = createSeries("cubeSeries", _cubeZoom.cubeCollection);
    actionUse(_cubeZoom.left, actionSeriesPrevious(cubeSeries));
    actionUse(_cubeZoom.right, actionSeriesNext(cubeSeries));

    actionMove(closet.hospitalClosetPuzzle, switches);
    // One toggle acts in two scenes: it clears the lock and the closed door in the closet, and
    // shows the open closet in the main room.
    const Action openCloset = actionMultiple({
        actionPopScene(),
        actionToggle({closet.hospitalClosetPuzzle, closet.hospitalClosetClosed, _hospitalMain.hospitalClosetOpen}),
        actionFinishQuest(18),
    });
    actionCombinationLock(switches.lockCollection, switches.lockCollection_sCollection, openCloset,
                          {.name = "Combination6"});

    // The predicate is read at the tap, not while wiring, so the bulbs come within reach as soon
    // as the lock's toggle has run.
    const Predicate closetIsOpen = predicateDisabled(closet.hospitalClosetClosed);
    actionTake(closet.greenBulb, _items.greenBulb, {.predicate = closetIsOpen});
    actionTake(closet.colorBulb, _items.redBulb,
               {.predicate = predicateAnd({closetIsOpen, predicateItem(_items.whiteBulb)})});
}

void Room2::wireLightMachine() {
    auto& machine = _hospitalLight;

    actionMove(_hospitalMain.hospitalLight, machine);
    // Blue works as soon as the machine is switched on. Green and red first need a bulb and then a
    // closed lid before their buttons appear.
    actionFlip(machine.lightMachineSwitch, machine.lightMachineSwitched,
               {.onComplete = actionToggle({machine.placeGreenBulb, machine.placeRedBulb, machine.buttonBlue})});

    actionFlip(machine.placeGreenBulb, machine.greenBulbPlaced,
               {.predicate = predicateItem(_items.greenBulb), .onComplete = actionToggle({machine.closeGreenLid})});
    actionFlip(machine.closeGreenLid, machine.greenLidClosed, {.onComplete = actionToggle({machine.buttonGreen})});
    actionFlip(machine.placeRedBulb, machine.redBulbPlaced,
               {.predicate = predicateItem(_items.redBulb), .onComplete = actionToggle({machine.closeRedLid})});
    actionFlip(machine.closeRedLid, machine.redLidClosed, {.onComplete = actionToggle({machine.buttonRed})});

    actionUse(machine.buttonRed, adjustLights(COLOR_LIGHT_RED));
    actionUse(machine.buttonGreen, adjustLights(COLOR_LIGHT_GREEN));
    actionUse(machine.buttonBlue, adjustLights(COLOR_LIGHT_BLUE));
}

// Each of the three buttons gets an action with its own copy of the table, but they all change the
// one `_lightsState`, which is how their colours mix.
Action Room2::adjustLights(unsigned colorLightPos) {
    auto& wall = _hospitalLight;

    // The colours mix like paint, with the green button's lamp as the yellow.
    const std::map<unsigned, Flippables> lights{
        {COLOR_LIGHT_BLUE, {wall.blueLight, wall.blueCode}},
        {COLOR_LIGHT_GREEN, {wall.yellowLight, wall.yellowCode}},
        {COLOR_LIGHT_GREEN | COLOR_LIGHT_BLUE, {wall.greenLight}},
        {COLOR_LIGHT_RED, {wall.redLight}},
        {COLOR_LIGHT_RED | COLOR_LIGHT_BLUE, {wall.purpleLight, wall.purpleCode}},
        {COLOR_LIGHT_RED | COLOR_LIGHT_GREEN, {wall.orangeLight}},
        {COLOR_LIGHT_RED | COLOR_LIGHT_GREEN | COLOR_LIGHT_BLUE, {wall.whiteLight}},
    };
    return [this, colorLightPos, lights] {
        // XOR makes a second press undo the first. Red takes 0 to 4, blue then gives 5 for purple,
        // and red again leaves 1, which is blue alone.
        _lightsState ^= colorLightPos;
        // No sprite is in two groups. If one were, a later group that does not match would hide it
        // again. State 0 has no entry, so with all lamps off every group is disabled.
        for (const auto& [state, group] : lights) {
            (state == _lightsState ? actionEnable(group) : actionDisable(group))();
        }
    };
}

} // namespace quorvane
