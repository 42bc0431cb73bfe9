// Room 11: three phones open the glass, and three coins buy the key from the vending machine behind it.
#include "game/level2/Room2.h"

namespace quorvane {

void Room2::wirePhones() {
    auto& glass = _visitingGlass;

    actionMove(_sewer.gateOpen, _visitingRoom, {.onComplete = actionFinishQuest(11), .disablesBackButton = true});
    actionMove(_visitingRoom.visitingCalender, _calendar);
    actionUse(_calendar.next, actionSeriesNext(createSeries("calendarSeries", _calendar.calCollection)));

    actionMove(_visitingRoom.phones, glass);
    actionMove(glass.phoneLeft, _phoneLeft);
    actionMove(glass.phoneMiddle, _phoneMiddle);
    actionMove(glass.phoneRight, _phoneRight);
    actionMove(_phoneLeft.phoneLeftDial, _phoneLeftDial);
    actionMove(_phoneMiddle.phoneMidDial, _phoneMiddleDial);
    actionMove(_phoneRight.phoneRightDial, _phoneRightDial);

    // The phones can be solved in any order: each runs `openGlass`, and this predicate holds it
    // back until all three lamps are on.
    const Predicate phonesDone = predicateMultiple(
        {_phoneLeftDial.lightCorrectLeft, _phoneMiddleDial.lightCorrectMiddle, _phoneRightDial.lightCorrectRight},
        predicateEnabled);
    // Two pops, because a dial pad lies two scenes below the glass: the first leads back to the
    // phone, the second to `_visitingGlass`.
    const Action openGlass = actionMultiple(
        {actionEnable({glass.glassOpen, glass.visitingSecondRoom}), actionPopScene(), actionPopScene()}, phonesDone);
    // Generic because the three pads have different types that share the names of their
    // collections. It captures by reference, so it must not be kept beyond this method.
    const auto wirePad = [&](const auto& pad, InteractiveSprite& lamp, const Indices& code, unsigned quest) {
        // The lamp goes on before `openGlass` is run. The other way round, the last phone would
        // find its own lamp still off and the glass would stay shut.
        const Action onSolved = actionMultiple({actionEnable({lamp}), openGlass, actionFinishQuest(quest)});
        // A lit lamp closes its own pad, so a finished phone does not run `openGlass` again.
        actionSequenceLock(pad.buttonCollection, code, onSolved,
                           {.predicate = predicateDisabled(lamp), .blinks = pad.blinkCollection});
    };
    wirePad(_phoneLeftDial, _phoneLeftDial.lightCorrectLeft, presses({2, 7, 4, 9, 5}), 12);
    wirePad(_phoneMiddleDial, _phoneMiddleDial.lightCorrectMiddle, presses({8, 3, 6, 1, 7}), 13);
    wirePad(_phoneRightDial, _phoneRightDial.lightCorrectRight, presses({5, 9, 1, 4, 3}), 14);

    actionMove(glass.visitingSecondRoom, _visitingSecondRoom);
}

void Room2::wireVendingMachine() {
    auto& room = _visitingSecondRoom;
    auto& rear = _vendingMachineRear;
    auto& front = _vendingMachineDial;

    actionMove(room.vendingMachineRear, rear);
    // The area leading to the machine's front comes up only with the plug in.
    const Action switchOn =
        actionMultiple({actionToggle({room.machineOn, room.machineOff, room.vendingMachine}), actionFinishQuest(15)});
    actionFlip(rear.plugIn, rear.pluggedIn, {.onComplete = switchOn});
    actionMove(room.vendingMachine, front);

    actionTake(_visitingGlass.coin1, _items.coin1);
    actionTake(room.coin2, _items.coin2);
    actionTake(rear.coin3, _items.coin3);
    const Action insertCoin = [this] { ++_coinsInserted; };
    // The coin is counted before this is read, so the first two coins give 1 and 2 and change
    // nothing more, and the third starts the machine.
    const Predicate enoughCoins = [this] { return _coinsInserted == 3; };
    const Action startMachine =
        actionMultiple({actionToggle({front.insertCoin, front.CoinsOn}), actionFinishQuest(16)}, enoughCoins);
    // The one slot gets a use for each coin, each asking for its own item, so the coins can go in
    // in any order.
    for (InteractiveSprite* coin : _items.coinCollection) {
        actionUse(front.insertCoin, insertCoin, {.predicate = predicateItem(*coin), .onComplete = startMachine});
    }

    actionSequenceLock(front.buttonCollection, presses({3, 4, 8, 6}), actionToggle({front.bottle, front.bottleKey}),
                       {.predicate = predicateEnabled(front.CoinsOn), .blinks = front.blinkCollection});
    actionTake(front.bottleKey, _items.bottleKey);
    // The open door this brings up is also the area that leads on to the main hallway.
    actionFlip(room.unlockDoors, room.doorHallwayOpen,
               {.predicate = predicateItem(_items.bottleKey), .onComplete = actionFinishQuest(17)});
}

} // namespace quorvane
