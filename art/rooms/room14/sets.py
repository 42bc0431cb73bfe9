"""The armory: a front room with the racks and the left wall's workbench, and through a doorway in its back wall the
small back room with the safe and the table on which the bomb is made.

One set. The front room runs from its door at y = -5 to its back wall at y = 0, between x = -2.8 and 2.8. The
doorway in the back wall, at x = 1.4, opens into the back room, which runs to y = 3.4 between x = -0.4 and 3.2.
"""

from kit.materials import cloth, paint, plastic
from kit.palette import IRON, PINE
from kit.shapes import block, box, chamber, wall
from kit.stage import air, area_lamp, sky, thing
from kit.surfaces import concrete, painted_blocks
from props import clutter, doors, furniture, hardware, items, lamps, signs

from . import pictures
from .fittings import gun_rack, helmet, safe, strongbox

WIDTH, DEPTH, HEIGHT = 5.6, 5.0, 3.0
WALLS = painted_blocks("#7a7e52", dado="#3e4428", dado_height=1.2, peel=0.5)
FLOOR = concrete("#6a6a60", coarse=0.3, cracks=0.4)
CEILING = concrete("#8c8a7c", coarse=0.2)
HARD_LIGHT = "#f2f6ff"
DOORWAY = (1.4, 1.5, 2.3)
BACK_ROOM = (-0.4, 3.2, 3.4)
BENCH = (-2.45, -2.0, 0.86)
BOX_AT = (-2.43, -1.9, 0.86)
BOARD = (-2.8, -2.1, 1.58)
SHELF = (-2.8, -3.1, 1.42)
SAFE_AT = (2.35, 3.08, 0)
TABLE = (0.75, 2.8, 0.8)
# Where the tin stands on the table, in the table's coordinates.
TIN = (0.02, -0.06, 0)


def _left_wall():
    """The workbench with the strongbox, the board with the target card under its sheet, and the spare bulb."""
    x, y, z = BENCH
    furniture.table(1.5, 0.62, z, PINE, paint("#44483a", 0.5), at=(x, y, 0), turn=90)
    strongbox(name="box", at=BOX_AT, turn=90)
    with thing(at=(x, y, z)):
        # The box is filled with a foam insert, so that what lies in it is seen over its rim.
        items.knife(name="knife", at=(-0.055, 0.05, 0.1), turn=88, hidden=True)
        items.fuse(name="fuse", at=(0.06, 0.24, 0.1), hidden=True)
        items.matches(name="matches", at=(0.075, -0.03, 0.1), turn=75, hidden=True)
        clutter.tin("#5c6838", 0.04, 0.09, at=(0.05, -0.5, 0))
        clutter.mug(at=(-0.1, -0.42, 0), turn=40)
        box((0.3, 0.2, 0.004), cloth("#8c8468"), (0.05, 0.5, 0.002), 17, bevel=0)
    bx, by, bz = BOARD
    with thing(at=(bx, by, bz), turn=90):
        clutter.notice_board(1.1, 0.7, sheets=0)
        signs.pinned_paper(signs.notice(4), 0.17, "#28405c", at=(-0.38, -0.016, 0.12), turn=(0, 4, 0))
        signs.pinned_paper(signs.notice(6), 0.15, "#8c2820", at=(0.4, -0.016, -0.1), turn=(0, -5, 0))
        box((0.3, 0.004, 0.34), plastic("#e8dcb8", 0.8), (0.0, -0.016, -0.01), bevel=0)
        with thing("sheet"):
            signs.pinned_paper(pictures.blank_sheet(), 0.3, None, curl=0.004, at=(0, -0.02, 0))
        with thing("rubbing", hidden=True):
            signs.pinned_paper(pictures.rubbing(), 0.3, None, curl=0.004, at=(0, -0.0205, 0))
        hardware.cable([(0.2, -0.02, 0.2), (0.22, -0.03, -0.1)], 0.01, 0.0015, cloth("#c8b890"))
        box((0.008, 0.008, 0.16), paint("#d8a820", 0.3), (0.22, -0.035, -0.18), (0, 12, 0), bevel=0.002)
    sx, sy, sz = SHELF
    furniture.wall_shelf(0.7, 0.2, at=(sx, sy, sz), turn=90)
    items.white_bulb(name="bulb", at=(sx + 0.1, sy + 0.05, sz), scale=1.2)
    clutter.carton((0.2, 0.14, 0.12), at=(sx + 0.1, sy - 0.22, sz), turn=84)
    clutter.tin("#a03024", 0.035, 0.1, at=(sx + 0.1, sy + 0.24, sz))
    clutter.extinguisher(at=(-WIDTH / 2 + 0.12, -0.9, 0.45), turn=90)
    signs.stain(1.2, 0.7, "#1c1a10", 0.5, seed=4, at=(-WIDTH / 2 + 0.002, -2.0, 1.1), turn=90)


def _back_wall():
    """The rifles stand in their rack behind a padlocked cage, muzzles to the ceiling: seen, and out of reach."""
    gun_rack(7, at=(-1.35, 0, 0))
    signs.decal(pictures.rack_numbers(1), 0.1, 0, at=(-1.35, -0.01, 2.65))
    for x in -2.3, -0.5:
        clutter.crate((0.6, 0.45, 0.4), at=(x, -0.95, 0), turn=(0, 0, 4 if x < 0 else -6), mark="7")
    clutter.crate((0.5, 0.4, 0.34), at=(-2.25, -0.95, 0.4), turn=-8)
    hardware.pipe_run([(-2.75, -0.08, 2.75), (2.75, -0.08, 2.75)], 0.04, IRON, 1.4)
    hardware.conduit([(2.2, 0.3), (2.2, 2.7)], at=(0, -0.01, 0))


def _doorway():
    x, width, height = DOORWAY
    doors.door_frame(width, height, IRON, at=(x, 0, 0))
    doors.barred_gate(width - 0.1, height - 0.06, hinged=-1, opened=-100, lock=False, at=(x, 0.12, 0))


def _back_room():
    left, right, end = BACK_ROOM
    middle = (left + right) / 2
    block((left, right), (0.24, end), (-0.1, 0), FLOOR, bevel=0)
    block((left, right), (0.24, end), (HEIGHT, HEIGHT + 0.1), CEILING, bevel=0)
    wall(right - left + 0.48, HEIGHT, WALLS, (middle, end, 0))
    for side, x in (-1, left), (1, right):
        wall(end - 0.24, HEIGHT, WALLS, (x, (end + 0.24) / 2, 0), -side * 90)
    safe(name="safe", at=SAFE_AT)
    with thing(at=SAFE_AT):
        items.armory_bullets(name="bullets", at=(0.15, -0.1, 0.565), turn=-10, scale=1.6)
        items.duct_tape(name="tape", at=(-0.14, -0.06, 0.565), turn=-20, scale=1.3)
    tx, ty, tz = TABLE
    furniture.table(1.3, 0.72, tz, PINE, paint("#3c4436", 0.5), at=(tx, ty, 0))
    with thing("table", (tx, ty, tz)):
        for step, stage in enumerate(((), (True,), (True, True), (True, True, True))):
            items.bomb_tin(*stage, name=f"tin{step}", at=TIN, turn=-20, scale=1.4, hidden=step > 0)
        clutter.tin("#8c8c80", 0.04, 0.05, at=(-0.42, 0.1, 0))
        clutter.jar(contents="#5c5448", at=(-0.3, 0.2, 0))
        box((0.32, 0.26, 0.004), cloth("#b0a890"), (0.36, 0.04, 0.002), -12, bevel=0)
        # The tin is lit softly from the front, so that no shadow of it is left on the table once it is taken.
        lamps.desk_lamp(0, HARD_LIGHT, at=(0.3, 0.24, 0), turn=35, tilt=14)
        area_lamp(HARD_LIGHT, 16, (0.12, -0.3, 0.5), (TIN[0], TIN[1], 0), 0.4)
    clutter.crate((0.5, 0.4, 0.4), at=(left + 0.4, end - 0.35, 0), turn=6, mark="3")
    clutter.oil_drum(at=(right - 0.35, 0.75, 0))
    lamps.pendant(240, HARD_LIGHT, drop=0.7, angle=110, shade=paint("#3c4a30", 0.3, rough=0.3), at=(1.5, 2.2, HEIGHT))


def armory():
    sky("#10141c")
    air(fill="#2c3024", grime=0.65, exposure=1.15)
    chamber(WIDTH, DEPTH, HEIGHT, WALLS, FLOOR, CEILING, back=[(DOORWAY[0], 0, DOORWAY[1], DOORWAY[2])])
    with thing(at=(0, 0, 0)):
        _left_wall()
        _back_wall()
        _doorway()
        _back_room()
    signs.stencilled("14", 0.3, "#d8d0a8", at=(0.3, -0.002, 2.2))
    hardware.floor_drain(at=(0.3, -2.4, 0))
    # The right wall holds the kit that is not locked away: helmets, boots and cartons.
    with thing(at=(WIDTH / 2 - 0.02, -1.8, 0), turn=-90):
        furniture.shelving(1.4, 0.4)
        for x, z in (-0.4, 1.05), (0.0, 1.05), (0.42, 1.05):
            helmet(at=(x, -0.2, z))
        for x, z, seed in (-0.35, 0.12, 1), (0.3, 0.12, 2), (-0.2, 0.6, 3), (0.35, 0.6, 4):
            clutter.carton((0.36, 0.3, 0.26), at=(x, -0.2, z), turn=seed * 3 - 6)
        clutter.books(6, seed=6, stacked=True, at=(0.1, -0.2, 1.5))
    for at in (-1.4, -1.1, HEIGHT), (0.7, -2.6, HEIGHT):
        lamps.pendant(320, HARD_LIGHT, drop=0.6, angle=120, shade=paint("#3c4a30", 0.3, rough=0.3), at=at)
    area_lamp("#b8c4d8", 40, (0.5, -4.8, 2.2), (-0.5, -1, 1.0), 2)
