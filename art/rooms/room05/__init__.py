"""Room 5, the hallways and the surveillance room: cold tubes, red camera beams, green screens."""

from kit.rect import Rect
from kit.room import Room
from kit.stage import hide, rotate, show
from props.locks import drum_pictures

from . import pictures, views
from .sets import (
    CONSOLE,
    closet,
    hallways,
    newspaper_in_hand,
    photo_in_hand,
    surveillance,
)

room = Room("room05")

SURVEILLANCE_OPEN = rotate("survDoor/leaf", (0, 0, 102))
TOILET_OPEN = rotate("toiletDoor/leaf", (0, 0, 104)), rotate("toiletLeaf", (0, 0, 104))
SCREENS = "screenPassword", "screenUsb", "screenFeeds", "screenGrid"
# The glass of the computer, and the close-up that it fills at 640 units to its 0.32 metres.
GLASS = (1.05, -0.4121, 1.06)


@room.scene("Room5Hallway", hallways)
def hallway(shot):
    shot.camera((0.4, -15.6, 1.62), (-0.12, -8, 1.4), lens=21)
    shot.background()
    shot.added_light("hallwayCameras", show("watching1", "watching2"))
    shot.picture("surveillanceDoor", SURVEILLANCE_OPEN, reach=30)
    shot.picture("toiletDoorOpen", *TOILET_OPEN, reach=12)
    shot.area("survDoor", "survDoor")
    shot.area("janitorDoor", "janitorDoor")
    shot.area("hallwayDown", (-0.85, -8.05, 0.1), (0.85, -8.05, 2.3))


@room.scene("Room5HallwayDown", hallways)
def hallway_down(shot):
    shot.camera((0.25, -7.2, 1.6), (0, -1.5, 1.25), lens=22)
    shot.background()
    shot.picture("toiletDoorOpen", *TOILET_OPEN, reach=20)
    shot.area("kitchen", (-0.55, 0, 0), (0.55, 0, 2.2))
    shot.area("toiletDoor", "toiletDoor")
    shot.area("generatorMain", "genDoor")


@room.scene("Room5ToiletDoor", hallways)
def toilet_door(shot):
    shot.camera((0.95, -4.75, 1.5), (-1.3, -4.2, 1.1), lens=25)
    shot.background()
    shot.area("toiletDoorKey", "toiletLock", least=80)
    shot.picture("toiletDoorOpen", *TOILET_OPEN, reach=20)


@room.scene("Room5SurveillanceDoor", hallways)
def surveillance_door(shot):
    shot.camera((0.8, -12.45, 1.55), (-1.3, -11.75, 1.3), lens=24)
    shot.background()
    shot.area("surveillanceDoorConsole", "drum1", "drum5", least=90)
    shot.picture("surveillanceDoor", SURVEILLANCE_OPEN, reach=30)
    shot.area("surveillanceInside", (-1.3, -12.45, 0.1), (-1.3, -11.55, 2.05))


@room.scene("Room5SurveillanceDoorConsole", hallways)
def door_console(shot):
    x, y, z = CONSOLE
    shot.head_on((x + 0.03, y, z + 0.035), 0.42, normal=(1, 0, 0), distance=0.7)
    shot.background()
    drum_pictures(shot, 5, states=5)


@room.scene("Room5Janitor", closet)
def janitor(shot):
    shot.camera((0.3, -2.4, 1.5), (-0.1, -0.3, 0.8), lens=18)
    # The stick is only seen close up, so that taking it leaves nothing behind here.
    shot.stage(hide("pliers", "usb"))
    shot.background()
    shot.picture("pliers", show("pliers"), reach=10)
    shot.area("janitorLocker", "locker")
    shot.area("janitorTrash", "bin")


@room.scene("Room5JanitorShelf", closet)
def janitor_shelf(shot):
    shot.camera((-0.52, -1.2, 1.66), (-0.6, -0.24, 1.29), lens=32)
    shot.stage(hide("pliers"))
    shot.background()
    shot.picture("pliers", show("pliers"), reach=20)
    shot.area("pliers", "pliers", least=70)
    shot.area("newspaperHint", "newspaper")


@room.scene("Room5JanitorTrash", closet)
def janitor_trash(shot):
    shot.camera((0.18, -1.28, 1.2), (0.16, -0.87, 0.45), lens=36)
    shot.stage(hide("usb"))
    shot.background()
    shot.picture("usb", show("usb"), reach=14)
    shot.area("usb", "usb", least=70)


@room.scene("Room5NewspaperHint", newspaper_in_hand)
def newspaper(shot):
    shot.camera((0, -1, 0), (0, 0, 0), lens=31)
    shot.background()


@room.scene("Room5SurveillancePhoto", photo_in_hand)
def photo(shot):
    shot.camera((0, -1, 0), (0, 0, 0), lens=44)
    shot.background()


@room.scene("Room5SurveillanceInside", surveillance)
def inside(shot):
    shot.camera((0.75, -3.4, 1.65), (-0.15, -0.5, 1.05), lens=21)
    shot.background()
    shot.area("surveillancePhoto", "photo", least=64)
    shot.area("surveillanceFolder", "binders")
    shot.area("surveillanceComp", "computer", "tower")


@room.scene("Room5SurveillanceFolders", surveillance)
def folders(shot):
    shot.camera((-0.42, -0.9, 1.5), (-2.0, -0.9, 1.45), lens=28)
    shot.background()


@room.scene("Room5SurveillanceComp", surveillance)
def computer_desk(shot):
    shot.camera((1.22, -1.45, 1.32), (1.28, -0.3, 0.98), lens=30)
    shot.background()
    shot.picture("camerasBackground", show("screenFeeds"), reach=12)
    shot.picture("insertUSB", show("screenUsb"), reach=12)
    shot.picture("passwordWindows", show("screenPassword"), reach=12)
    shot.area("compTurnedOn", "monitor")
    shot.picture("compSwitched", rotate("tower/rocker", (20, 0, 0)), show("tower/led"), reach=8)
    shot.area("compSwitch", "tower/rocker", least=64)
    shot.picture("usbPlugged", show("stick"), reach=10)
    shot.area("usbPlugin", "tower/usbPort", least=64)


def _on_glass(x, y, w, h):
    """A rectangle of the screen's drawing in the monitor's close-up."""
    left, top = 518 - pictures.SCREEN[0] / 2, 360 - pictures.SCREEN[1] / 2
    return Rect(left + x, top + y, w, h)


@room.scene("Room5SurveillanceMonitor", surveillance)
def monitor(shot):
    shot.head_on(GLASS, 0.32 * 1036 / pictures.SCREEN[0], distance=0.6)
    for screen, name in zip(SCREENS, ("passwordWindows", "insertUSB", None, "camerasBackground")):
        shot.stage(hide(*SCREENS), show(screen))
        if name:
            shot.background(name)
    _password_wheels(shot)
    _camera_views(shot)


def _password_wheels(shot):
    slots = [_on_glass(*slot) for slot in pictures.SLOTS]
    for number in range(4, 0, -1):
        window = slots[number - 1]
        for figure in range(1, 10):
            name = f"lock{number}_m{figure}"
            if number == 4:
                shot.drawn(name, pictures.digit(figure, window.w, window.h), window)
            else:
                shot.repeat(name, f"lock4_m{figure}", (window.x - slots[3].x, 0))
        shot.place(f"lock{number}_bounds", window)


def _camera_views(shot):
    """Twenty views of ten feeds: the first view of each pair has the picture, its partner repeats it."""
    feeds, cells = views.feeds(), [
        _on_glass(x - 5, y - 5, pictures.PITCH, pictures.PITCH) for x, y, _, _ in pictures.CELLS
    ]
    first = {}
    for view, cell in enumerate(cells):
        name, feed = f"rotationPuzzle_slice{view}", pictures.FEED_OF[view]
        if feed in first:
            source = cells[first[feed]]
            shot.repeat(name, f"rotationPuzzle_slice{first[feed]}", (cell.x - source.x, cell.y - source.y))
        else:
            first[feed] = view
            shot.drawn(name, pictures.feed_tile(feeds[feed]), cell, cell.centre)
    chosen = cells[0].grown(4)
    shot.drawn("cameraSelection", pictures.selection(chosen.w), chosen)
