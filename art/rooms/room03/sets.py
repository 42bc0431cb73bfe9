"""The guard room, where the vent lets the player down by the desk, and the card held up close."""

from kit.materials import cloth, galvanised, paint, plastic, printed
from kit.palette import IRON, STEEL
from kit.shapes import box, chamber, panel, tube
from kit.stage import HERE, air, area_lamp, point_lamp, sky, sun_lamp, thing
from kit.surfaces import concrete, tiles
from props import clutter, doors, furniture, hardware, items, lamps, signs, skyline

from .furnishings import SHACKLE, STAPLE_HEIGHT, combination_padlock, dented_locker, greeting_card, peaked_cap
from .furnishings import transistor_radio, wall_calendar

WALLS = concrete("#c8923e", dado="#7c4a2c", dado_height=1.0, coarse=0.18, dirt=0.8, cracks=0.35)
FLOOR = tiles("#6e5138", "#5a4230", size=(0.3, 0.3), grout="#2c2218", rough=0.32, dirt=0.7, cracks=0.2)
CEILING = concrete("#a89c84", coarse=0.2)
LAMPLIGHT = "#ffc47c"
MOONLIGHT = "#7ea4f0"

WIDTH, DEPTH, HEIGHT = 4.6, 4.6, 2.75
LOCKER_WIDTH, LOCKER_DEPTH = 0.45, 0.45
# The lockers' middles, left to right, against the back wall.
LOCKERS = {"leftLocker": 0.78, "middleLocker": 0.78 + LOCKER_WIDTH, "padlockedLocker": 0.78 + 2 * LOCKER_WIDTH}
WINDOW = (-1.6, 1.55, 0.7, 0.62)
# Right over the desk, where the vent above looks down.
VENT = (-0.45, -0.62)
DESK = (-0.6, -0.4)
CALENDAR = (0.28, 1.78)
# The shelf that holds the card in the left locker, and the pills in the padlocked one.
SHELF = 1.12

STAPLE = (LOCKERS["padlockedLocker"] - LOCKER_WIDTH / 2 + 0.016, -LOCKER_DEPTH - 0.016, STAPLE_HEIGHT)
PADLOCK = tuple(a + b for a, b in zip(STAPLE, SHACKLE))
# The middle of the whole padlock, from the top of its shackle to the foot of its body.
PADLOCK_MIDDLE = (PADLOCK[0], PADLOCK[1], PADLOCK[2] - 0.064)

MIDDLE_OPEN = -105
LOCK_OPEN = 100


def _night():
    sky("#3c5c98", "#0c1840", clouds="#6480b8", stars=0.8)
    air(fill="#2e3444", grime=0.65, exposure=1.15)


def _lockers():
    # (across, up from the door's foot, size, depth): kicks and shoulders, kept between the stiffeners behind the face
    # and clear of the louvres, or those would show through the dents.
    dents = {
        "leftLocker": [(0.0, 0.5, 0.035, 0.03), (-0.02, 1.15, 0.03, 0.02)],
        "middleLocker": [(0.01, 0.42, 0.035, 0.028), (-0.02, 0.7, 0.025, 0.016), (0.02, 1.2, 0.03, 0.018)],
        "padlockedLocker": [(0.02, 0.5, 0.04, 0.03), (-0.01, 1.25, 0.03, 0.02), (0.01, 0.72, 0.025, 0.016)],
    }
    # The left locker's door was kicked in long ago and stands open for good.
    left, middle, locked = LOCKERS.values()
    dented_locker(
        dents=dents["leftLocker"], shelves=(1.5, SHELF), opened=-124, mirror=True, name="leftLocker", at=(left, 0, 0)
    )
    dented_locker(dents=dents["middleLocker"], name="middleLocker", at=(middle, 0, 0))
    dented_locker(
        hinged=1,
        dents=dents["padlockedLocker"],
        shelves=(1.5, SHELF),
        hasp=True,
        name="padlockedLocker",
        at=(locked, 0, 0),
    )
    combination_padlock(name="padlock", at=PADLOCK)


def _locker_contents():
    left, middle, locked = LOCKERS.values()
    greeting_card(name="card", at=(left - 0.05, -0.2, SHELF), turn=6)
    clutter.books(3, seed=4, stacked=True, at=(left + 0.02, -0.2, 1.5))
    tube(
        [(middle - 0.04, -0.015, 1.36), (middle - 0.04, -0.05, 1.36), (middle - 0.04, -0.05, 1.33)],
        0.004,
        STEEL,
        bend=0.01,
    )
    # Turned so that its side handle shows in profile, as on its icon.
    items.nightstick(name="nightstick", at=(middle - 0.04, -0.07, 1.05), turn=(0, -90, 96), scale=1.15, hidden=True)
    clutter.mug(at=(middle - 0.08, -0.22, 1.5), turn=30)
    items.pills(name="pills", at=(locked - 0.07, -0.22, SHELF), turn=-20, scale=1.4, hidden=True)
    tube([(locked + 0.08, -0.015, 1.42), (locked + 0.08, -0.04, 1.42), (locked + 0.08, -0.04, 1.4)], 0.003, STEEL)
    items.vent_key(name="ventKey", at=(locked + 0.08, -0.035, 1.34), turn=(90, 90, 0), scale=1.5, hidden=True)
    box((0.3, 0.25, 0.06), cloth("#c8c4b0", "#8c3428", 0.1, 0.15), (locked, -0.2, 1.53), bevel=0.02)


def _desk():
    x, y = DESK
    furniture.desk(1.3, 0.7, at=(x, y, 0), pedestals=(1,))
    with thing(at=(x, y, 0.76)):
        lamps.desk_lamp(240, LAMPLIGHT, body=plastic("#7a2418", 0.3), tilt=30, at=(0.5, 0.16, 0), turn=-60)
        peaked_cap(at=(-0.38, 0.02, 0), turn=-25)
        clutter.mug(at=(0.3, -0.18, 0), turn=120)
        transistor_radio(at=(-0.08, 0.2, 0), turn=-6)
        for index, (px, py, turn) in enumerate([(0.08, -0.1, 8), (0.16, -0.08, -14)]):
            panel((0.21, 0.3), printed(signs.notice(index + 3)), (px, py, 0.002 + index * 0.001), turn, crumple=0.004)
        clutter.litter(0.5, 0.3, 24, at=(-0.1, -0.25, 0.001), size=0.012)
    furniture.swivel_chair(at=(x - 0.35, y - 0.7, 0), turn=200)


def _vent():
    x, y = VENT
    duct = galvanised()
    with thing(at=(x, y, HEIGHT)):
        # A short collar under the ceiling, so that from below the way up reads as a shaft and not a patch.
        for side in -1, 1:
            box((0.56, 0.03, 0.16), duct, (0, side * 0.265, -0.08), bevel=0.003)
            box((0.03, 0.5, 0.16), duct, (side * 0.265, 0, -0.08), bevel=0.003)
        panel((0.5, 0.5), plastic("#040404", 1), (0, 0, -0.004))
        # What little comes down the duct from the grilles further on.
        point_lamp("#7a9cff", 1.5, (0, 0.05, -0.04), 0.08)
        with thing("grille", (0, 0.25, -0.16), (62, 0, 0)):
            doors.vent_grille(0.5, 0.5, screwed=False, at=(0, -0.25, 0), turn=(90, 0, 0))
    clutter.litter(0.5, 0.4, 30, at=(x, y, 0), size=0.014)


def _walls():
    doors.barred_window(*WINDOW[2:], glazed=True, at=(WINDOW[0], 0, WINDOW[1]))
    skyline.moon(1.2, towards=(-20, 40, 10))
    wall_calendar(name="calendar", at=(CALENDAR[0], -0.002, CALENDAR[1]))
    clutter.clock(1.33, 20, 0.15, at=(-1.0, 0, 2.2))
    clutter.notice_board(0.75, 0.5, 4, seed=7, at=(-0.75, 0, 1.55))
    signs.stain(0.6, 0.7, "#3c2410", 0.5, runs=True, seed=5, at=(1.9, 0, 2.4))
    hardware.pipe_run([(-2.3, -0.06, 2.7), (2.3, -0.06, 2.7)], 0.035, IRON, 1.2)
    hardware.pipe_run([(2.15, -0.05, 2.9), (2.15, -0.05, 0.25), (2.15, -4.6, 0.25)], 0.02, IRON, 0.8)
    for x, turn in (2.3, -90), (-2.3, 90):
        signs.stain(1.2, 0.9, "#3c2410", 0.4, seed=3, at=(x, -2.2, 0.6), turn=turn)
    furniture.bench(1.3, at=(LOCKERS["middleLocker"], -1.15, 0))
    clutter.bucket(at=(-2.0, -0.3, 0))
    clutter.extinguisher(at=(2.12, -1.6, 0.0))
    signs.pinned_paper(signs.notice(9), 0.24, at=(2.3, -1.2, 1.5), turn=-90)
    signs.pinned_paper(signs.notice(12), 0.21, at=(2.3, -1.5, 1.45), turn=(0, 4, -90))


def guard_room():
    chamber(WIDTH, DEPTH, HEIGHT, WALLS, FLOOR, CEILING, back=[WINDOW])
    _night()
    _lockers()
    _locker_contents()
    _desk()
    _vent()
    _walls()
    lamps.bulkhead(22, LAMPLIGHT, at=(CALENDAR[0], 0, 2.3))
    sun_lamp(MOONLIGHT, 14, (-0.8, 1, 0.6), 0.8)
    area_lamp("#b8c4e0", 45, (0.9, -4.2, 1.6), (1.1, 0, 1.1), 2)
    lamps.pendant(
        190,
        LAMPLIGHT,
        shade=paint("#d8cfb4", 0.3, rough=0.25),
        at=(LOCKERS["middleLocker"], -0.75, HEIGHT),
        drop=0.7,
        angle=130,
    )


def card_in_hand():
    greeting_card(name="card", opened=168, at=(0, 0, -0.066))
    sky("#505058", "#a09888")
    air(fill="#343848", grime=0.3)
    area_lamp("#ffe0b8", 26, (-0.7, -0.9, 0.9), HERE, 0.6)
    area_lamp(MOONLIGHT, 8, (1, -0.4, 0.3), HERE, 0.6)
