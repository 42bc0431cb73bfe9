"""The visiting room: three booths with phones at a glazed partition, and behind it the visitors' room with its door
to the hallway and a drinks machine pulled out from the wall."""

from math import cos, radians, sin

from kit.materials import glass, paint, plastic
from kit.palette import BLACK, CHROME, IRON, PINE, RUBBER, STEEL
from kit.shapes import block, box, chamber, cylinder, panel, wall
from kit.stage import UPRIGHT, air, area_lamp, point_lamp, sky, spot_lamp, thing
from kit.surfaces import concrete, painted_blocks, tiles
from props import clutter, doors, emblems, furniture, hardware, items, lamps, signs

from .furnishings import TRIM, tear_off_calendar, vending_machine, wall_phone

WALLS = painted_blocks("#d4c4a0", dado="#c86426", dado_height=0.95, peel=0.25)
LINO = tiles("#c0743c", "#d8c8a4", size=(0.3, 0.3), grout="#8c6c4c", rough=0.3, cracks=0.2)
CEILING = concrete("#c8bca4", coarse=0.1, cracks=0.2)
BEYOND_WALLS = tiles("#dccfb4", size=(0.15, 0.1), dado="#d06a2c", dado_height=1.05, grout="#a0927c")
BEYOND_FLOOR = concrete("#8c8074", coarse=0.3)
HALLWAY = painted_blocks("#c8beb0", dado="#6c2424", dado_height=1.0)
LAMINATE = paint("#d47a34", 0.3, "#6c4c34", rough=0.35, size=0.4)
ORANGE_SEAT = plastic("#e0701c", 0.35, dirt=0.35)
BROWN_SEAT = plastic("#4c3426", 0.4, dirt=0.3)
WARM, DAWN = "#ffd8a8", "#6c8cd0"

# The booths' middles, and the windows that they look through.
BOOTHS = {"leftPhone": -1.2, "middlePhone": 0.0, "rightPhone": 1.2}
MARKS = {"leftPhone": "triangle", "middlePhone": "circle", "rightPhone": "square"}
WINDOW, SILL, WINDOW_HEIGHT = 0.5, 0.95, 1.1
# Each phone hangs beside its window, the outer ones on the outer side, so that a divider hides none of them.
HANDS = {"leftPhone": -1, "middlePhone": 1, "rightPhone": 1}
PHONE_X, PHONE_Z = 0.47, 1.21
ROOM, DEPTH, HEIGHT = 5.4, 4.6, 2.9
# The visitors' room behind the partition runs from its face to its back wall.
FACE, BACK = 0.24, 3.84
MACHINE, MACHINE_TURN = (-1.4, 2.5), 20
DOOR_X = 1.2
CALENDAR = (-ROOM / 2, -1.3, 1.78)
SOCKET = (-0.72, 3.15, 0.09)


def on_machine(x, y, z):
    """Where a point of the drinks machine, given as it was built, lies in the set."""
    turn = radians(MACHINE_TURN)
    return (MACHINE[0] + x * cos(turn) - y * sin(turn), MACHINE[1] + x * sin(turn) + y * cos(turn), z)


MACHINE_FRONT = (sin(radians(MACHINE_TURN)), -cos(radians(MACHINE_TURN)), 0)
CORD_EXIT = on_machine(0.3, 0.39, 0.15)
PLUG_LOOSE = (-1.6, 3.02, 0.02)


def phone_pad(name):
    """Where a booth's keypad lies in the set."""
    return (BOOTHS[name] + HANDS[name] * PHONE_X, 0.0, PHONE_Z)


def _windows():
    return [(x, SILL, WINDOW, WINDOW_HEIGHT) for x in BOOTHS.values()]


def _partition():
    """The counter that runs through the wall, the dividers of the booths, the panes, and a phone in each booth."""
    block((-2.45, 2.45), (-0.42, 0.62), (0.9, 0.95), LAMINATE, 0.01)
    block((-2.4, 2.4), (-0.4, -0.38), (0.0, 0.9), paint("#b8a47c", 0.4, rough=0.5))
    for x in -2.4, -0.6, 0.6, 2.4:
        block((x - 0.015, x + 0.015), (-0.6, 0.0), (0.95, 1.95), LAMINATE, 0.008)
        block((x - 0.015, x + 0.015), (FACE, FACE + 0.4), (0.95, 1.8), LAMINATE, 0.008)
    with thing("glass", (0, 0.12, SILL)):
        for x in BOOTHS.values():
            panel((WINDOW, WINDOW_HEIGHT), glass("#c4dcd8", 3.0), (x, 0, WINDOW_HEIGHT / 2), UPRIGHT)
            for side in -1, 1:
                box((0.03, 0.05, WINDOW_HEIGHT), CHROME, (x + side * WINDOW / 2, 0, WINDOW_HEIGHT / 2), bevel=0.004)
            box((WINDOW, 0.05, 0.03), CHROME, (x, 0, 0.015), bevel=0.004)
            # Holes to speak through, drilled in a steel disc.
            cylinder(0.065, 0.012, STEEL, (x, 0, 0.36), UPRIGHT, bevel=0.003)
            for column in range(-2, 3):
                for row in range(-2, 3):
                    if column * column + row * row < 6:
                        box((0.008, 0.016, 0.008), BLACK, (x + column * 0.022, 0, 0.36 + row * 0.022), bevel=0)
    for name, x in BOOTHS.items():
        block((x - WINDOW / 2 - 0.04, x + WINDOW / 2 + 0.04), (-0.03, 0.0), (SILL - 0.02, SILL), STEEL, 0.004)
        wall_phone(MARKS[name], HANDS[name], name=name, at=phone_pad(name))
        # The prisoners sit on dark seats, the visitors on orange ones.
        furniture.chair(BROWN_SEAT, IRON, at=(x - 0.1, -0.95, 0), turn=180 + (x * 7) % 9)
        furniture.chair(ORANGE_SEAT, IRON, at=(x + 0.1, FACE + 0.75, 0), turn=(x * 5) % 7 - 3)


def _visitors_room():
    """The far side: tiled, with a door to the hallway and the drinks machine in the corner."""
    width, depth = ROOM, BACK - FACE
    block((-width / 2 - 0.24, width / 2 + 0.24), (FACE, BACK + 0.24), (-0.1, 0), BEYOND_FLOOR, 0)
    block((-width / 2 - 0.24, width / 2 + 0.24), (FACE, BACK + 0.24), (HEIGHT, HEIGHT + 0.1), CEILING, 0)
    wall(width + 0.48, HEIGHT, BEYOND_WALLS, (0, BACK, 0), openings=[(DOOR_X, 0, 0.95, 2.05)])
    for side in -1, 1:
        wall(depth, HEIGHT, BEYOND_WALLS, (side * width / 2, FACE + depth / 2, 0), -side * 90)
    doors.steel_door(0.95, 2.05, paint("#7c5a3c", 0.4), hinged=1, name="hallwayDoor", at=(DOOR_X, BACK, 0))
    hardware.junction_box(at=(DOOR_X + 0.65, BACK, 1.3))
    lamps.bulkhead(0, WARM, at=(DOOR_X, BACK, 2.35))
    with thing("beyond"):
        # The hallway past the door: dark red dado, and the first light of the day.
        block((DOOR_X - 1.2, DOOR_X + 1.2), (BACK + 0.24, BACK + 2.4), (-0.1, 0), BEYOND_FLOOR, 0)
        block((DOOR_X - 1.2, DOOR_X + 1.2), (BACK + 1.6, BACK + 1.84), (0, 2.6), HALLWAY, 0)
        point_lamp("#ffe4c0", 60, (DOOR_X - 0.3, BACK + 1.0, 2.0), 0.3)
    vending_machine(name="machine", at=(*MACHINE, 0), turn=MACHINE_TURN)
    _floor_socket()
    _cords()
    clutter.litter(1.2, 0.6, 40, papers=2, seed=4, at=(-1.6, 3.35, 0), size=0.012)
    clutter.litter(2.4, 1.6, 25, seed=6, at=(0, 2.0, 0), size=0.01)
    furniture.bench(1.4, PINE, IRON, back=True, at=(2.4, 1.5, 0), turn=90)
    # A visitor's chair left by the wall, and on it a coin somebody forgot.
    furniture.chair(ORANGE_SEAT, IRON, at=(0.35, 3.2, 0), turn=170)
    signs.enamel_sign(signs.sign_face(emblems.handset, ground="#e8a040"), 0.24, at=(0.1, BACK, 1.6))
    clutter.clock(6.0, 12, 0.14, at=(2.68, 2.6, 2.05), turn=90)
    clutter.bucket(at=(2.35, 3.4, 0), contents="#303028")
    items.coin3(name="coin3", at=(-1.86, 2.86, 0.0), turn=-30, scale=1.6, hidden=True)
    items.coin2(name="coin2", at=(0.36, 3.22, 0.463), turn=40, scale=1.6, hidden=True)


def _plug(at, turn):
    with thing(at=at, turn=turn, scale=1.3):
        box((0.045, 0.05, 0.032), plastic("#e8e0cc", 0.4), bevel=0.008)
        for x in -0.01, 0.01:
            box((0.005, 0.022, 0.005), CHROME, (x, 0.034, 0), bevel=0.001)


def _floor_socket():
    """A socket in a steel turret on the floor, its face turned to the machine, and its conduit to the wall."""
    with thing(at=SOCKET, turn=90):
        box((0.12, 0.07, 0.14), paint("#8c948c", 0.4, metal=0.4), (0, 0, -0.02), bevel=0.008)
        box((0.07, 0.006, 0.08), TRIM, (0, -0.036, 0), bevel=0.004)
        for x in -0.012, 0.012:
            box((0.006, 0.004, 0.014), plastic("#1a1a1a"), (x, -0.04, 0.008), bevel=0)
    hardware.pipe_run([(SOCKET[0] + 0.06, SOCKET[1], 0.03), (SOCKET[0] + 0.06, BACK - 0.03, 0.03)], 0.014, IRON, 0.6)


def _cords():
    """The machine's cord, lying loose with its plug on the floor, and as it runs once it is plugged in."""
    with thing("looseCord"):
        hardware.cable([CORD_EXIT, (-1.4, 3.08, 0.012), PLUG_LOOSE], 0.02, 0.008, RUBBER)
        with thing("plug"):
            _plug((PLUG_LOOSE[0] - 0.035, PLUG_LOOSE[1] + 0.012, 0.021), (0, 0, 120))
    with thing("pluggedCord", hidden=True):
        socket = (SOCKET[0] - 0.1, SOCKET[1], SOCKET[2])
        hardware.cable([CORD_EXIT, (-1.0, 3.12, 0.012), socket], 0.02, 0.007, RUBBER)
        _plug((SOCKET[0] - 0.085, SOCKET[1], SOCKET[2]), (0, 0, 90))


def _visiting_side():
    """The prisoners' side, where the player stands."""
    furniture.bench(1.6, PINE, IRON, back=True, at=(-2.4, -3.0, 0), turn=90)
    tear_off_calendar(name="calendar", at=CALENDAR, turn=90)
    signs.stain(0.5, 0.4, "#3c2c1c", 0.4, at=(CALENDAR[0], CALENDAR[1], 1.55), turn=90)
    clutter.clock(5.0, 54, 0.15, at=(0, 0.0, 2.45))
    signs.enamel_sign(signs.sign_face(emblems.padlock, ground="#e8a040"), 0.22, at=(2.0, 0.0, 2.15))
    doors.barred_window(0.9, 0.62, glazed=True, at=(ROOM / 2, -2.6, 1.75), turn=-90)
    hardware.pipe_run([(2.55, -4.6, 2.6), (2.55, -0.2, 2.6), (2.55, -0.2, 0.05)], 0.03, IRON, 1.1)
    clutter.bucket(at=(2.3, -3.8, 0), contents="#303028")
    clutter.mop(at=(2.5, -4.0, 0))
    box((4.8, 0.08, 0.002), paint("#e0b020", 0.6), (0, -1.35, 0.001), bevel=0)
    items.coin1(name="coin1", at=(-0.05, -0.93, 0.463), turn=20, scale=1.6, hidden=True)


def visiting_room():
    chamber(ROOM, DEPTH, HEIGHT, WALLS, LINO, CEILING, back=_windows(), right=[(-2.6, 1.75, 0.9, 0.62)])
    sky("#6c88c0", "#2c3c70", clouds="#9cb0d8")
    air(fill="#3a3430", grime=0.55, exposure=1.1)
    _partition()
    _visitors_room()
    _visiting_side()
    for y in -1.2, -3.2:
        lamps.fluorescent(0, WARM, length=1.2, at=(0.2, y, HEIGHT))
        area_lamp(WARM, 120, (0.2, y, HEIGHT - 0.12), (0.2, y, 0), (1.2, 0.15))
    area_lamp(DAWN, 40, (ROOM / 2 + 0.3, -2.6, 2.0), (0, -2.0, 0.5), 0.8)
    lamps.fluorescent(0, WARM, length=1.2, at=(-0.2, 1.9, HEIGHT))
    area_lamp(WARM, 70, (-0.2, 1.9, HEIGHT - 0.12), (-0.2, 1.9, 0), (1.2, 0.15))
    spot_lamp(WARM, 60, (DOOR_X - 0.3, 2.6, 2.8), (DOOR_X, BACK, 1.0), 60, 0.8, 0.1)
    spot_lamp(WARM, 60, (-1.75, 3.45, 2.8), (-1.6, 2.95, 0), 50, 0.8, 0.1)
    # The coin at the booths catches the light of a lamp set low behind the viewer.
    spot_lamp("#fff0d8", 25, (0.6, -2.6, 1.4), (-0.05, -0.93, 0.46), 12, 0.6, 0.05)
