// Room 5: the cameras bar the hallway until they are turned off at the surveillance room's computer.
#include "game/level1/CameraPairs.h"
#include "game/level1/Room1.h"

#include <utility>

namespace quorvane {

void Room1::wireHallways() {
    // The climb down from the roof disables the back button, as the drop into the laundry did.
    actionMove(_downRoof.hallway, _hallway, {.onComplete = actionFinishQuest(5), .disablesBackButton = true});

    actionMove(_hallway.janitorDoor, _janitor);
    actionMove(_janitor.janitorTrash, _janitorTrash);
    actionTake(_janitorTrash.usb, _items.usb);
    actionMove(_janitor.janitorLocker, _janitorShelf);
    actionTake(_janitorShelf.pliers, _items.pliers);
    actionMove(_janitorShelf.newspaperHint, _newspaperHint);

    // The hot spot is wired from the start but refuses to move while hallwayCameras is enabled.
    // turnedOffCameras in wireComputer disables it, which opens the way to the rest of the level.
    actionMove(_hallway.hallwayDown, _hallwayDown, {.predicate = predicateDisabled(_hallway.hallwayCameras)});
    actionMove(_hallwayDown.toiletDoor, _toiletDoor);
    // The key is multi-use here because it is still needed to press the soap and to open the
    // generator's door.
    actionFlip(_toiletDoor.toiletDoorKey, _toiletDoor.toiletDoorOpen,
               {.predicate = predicateItemMultiUse(_items.toiletKey), .onComplete = actionFinishQuest(10)});
}

void Room1::wireSurveillanceRoom() {
    auto& door = _surveillanceDoor;
    auto& console = _surveillanceDoorConsole;

    actionMove(_hallway.survDoor, door);
    actionMove(door.surveillanceDoorConsole, console);
    // The pop returns from the console to the door, where one toggle replaces the console and the
    // closed door with the way inside.
    const Action openDoor = actionMultiple({
        actionPopScene(),
        actionToggle({door.surveillanceDoorConsole, door.surveillanceDoor, door.surveillanceInside}),
    });
    actionCombinationLock(console.lockCollection, console.lockCollection_sCollection, openDoor,
                          {.name = "Combination3"});

    actionMove(door.surveillanceInside, _surveillanceInside, {.onComplete = actionFinishQuest(6)});
    actionMove(_surveillanceInside.surveillanceFolder, _surveillanceFolders);
    actionMove(_surveillanceInside.surveillancePhoto, _surveillancePhoto);
    actionMove(_surveillanceInside.surveillanceComp, _surveillanceComp);
}

void Room1::wireComputer() {
    auto& desk = _surveillanceComp;
    auto& monitor = _surveillanceMonitor;

    actionFlip(desk.compSwitch, desk.compSwitched,
               {.onComplete = actionToggle({desk.compTurnedOn, desk.passwordWindows})});
    // compTurnedOn is both the lit screen and the way to the monitor, so the close-up can't be
    // entered before the switch is flipped.
    actionMove(desk.compTurnedOn, monitor);

    // The stick and the password come in either order, and whichever is second brings up the cameras.
    const Action usbInserted = actionToggle({desk.insertUSB, desk.camerasBackground, monitor.rotationPuzzle},
                                            predicateEnabled(desk.insertUSB));
    actionFlip(desk.usbPlugin, desk.usbPlugged, {.predicate = predicateItem(_items.usb), .onComplete = usbInserted});
    const Action passwordEntered = actionMultiple({
        actionDisable({monitor.passwordWindows}),
        actionEnable({monitor.insertUSB}, predicateDisabled(desk.usbPlugged)),
        actionEnable({monitor.camerasBackground, monitor.rotationPuzzle}, predicateEnabled(desk.usbPlugged)),
    });
    actionCombinationLock(monitor.lockCollection, monitor.lockCollection_mCollection, passwordEntered,
                          {.name = "Combination4"});

    // Read two at a time, this gives ten pairs: camera 0 goes with 13, 1 with 8, and so on to 11
    // with 18. Each index from 0 to 19 appears exactly once, so no camera is left over or shared,
    // and the collection must hold at least twenty objects. Keep both properties when changing a
    // pair.
    const Indices pairs{0, 13, 1, 8, 2, 17, 3, 10, 4, 15, 5, 19, 6, 12, 7, 16, 9, 14, 11, 18};
    // The pop leaves the monitor for the desk, and disabling compTurnedOn keeps the solved puzzle
    // from being entered again. Disabling hallwayCameras is what lets the player go down the
    // hallway.
    const Action turnedOffCameras = actionMultiple({
        actionPopScene(),
        actionDisable({_hallway.hallwayCameras, desk.camerasBackground, desk.compTurnedOn}),
        actionFinishQuest(7),
    });
    actionTurnOffCameras(monitor.rotationPuzzle_sliceCollection, pairs, monitor.cameraSelection, turnedOffCameras);
}

// onFinish is taken by value and moved into the puzzle. The other arguments are passed on as
// references, and pairs is a local of wireComputer, so nothing that outlives the wiring may go on
// referring to it.
void Room1::actionTurnOffCameras(const Objects& cameras, const Indices& pairs, InteractiveSprite& selection,
                                 Action onFinish) {
    addPuzzle<CameraPairs>(cameras, pairs, selection, std::move(onFinish));
}

} // namespace quorvane
