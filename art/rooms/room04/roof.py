"""The roof outside the laundry's window, under the moon.

A lead walkway runs from the window to a chimney where a guard keeps watch, between a slate pitch on the left and
a lower flat on the right. The flat ends at a brick wall, and beyond the wall a long drop falls to the roof of the
hallways, where a skylight stands open. The laundry's window is at the origin, and the roof runs along +Y.
"""

import random

from kit.materials import glow, paint, stone
from kit.palette import IRON, ZINC
from kit.shapes import block, box, cut, lathe, panel, shadowless, slab
from kit.stage import UPRIGHT, air, area_lamp, point_lamp, sky, sun_lamp, thing
from kit.surfaces import concrete
from props import clutter, doors, hardware, items, lamps, signs, skyline
from props.items.laundry import ORANGE_CLOTH
from props.items.rubble import STOCK

from .furnishings import GRIMY_GLASS, LEAD, SHEETING, SLATE, WALL, guard, iron_ring, skylight, twisted_rope

MOONLIGHT = "#8cb0ff"
FELT = concrete("#4a4c52", coarse=0.9, cracks=0.2, wet=0.35)
TARMAC = concrete("#3c3e44", coarse=0.8, cracks=0.3)
RENDER = concrete("#7c7c80", coarse=0.3, cracks=0.5)
COPING = stone("#8c8a86", "#5c5a56", size=0.5)

FLAT = -0.35  # The right part lies lower than the walkway.
WALL_Y, WALL_TOP = 6.6, 1.25  # The brick wall across the right part, and the height of its coping.
DROP = -3.5  # The roof of the hallways, below the wall.
PILE = (-0.45, 5.0)
GUARD = (0.15, 6.35)
STACK = (3.2, WALL_Y - 0.2)
ROCKS = (2.2, 5.9)
RING = (3.35, WALL_Y + 0.22)
HATCH = (4.5, 8.6)
PANE = (-1.7, 1.75)  # The middle of the window that the stones break, on the gable.

LOOSE = [(2.8, 5.9, 30), (3.1, 6.1, 75), (3.5, 5.85, 10), (3.8, 6.15, 140), (2.75, 6.3, 100), (3.5, 6.35, 60)]
COURSES = [(-0.24, 0, 0), (0, 0, 0), (0.24, 0, 0), (-0.12, 1, 90), (0.12, 1, 90), (0, 2, 4)]


def _walkway():
    block((-1.25, 1.45), (0, 9), (-0.1, 0), LEAD, 0.01)
    for y in range(1, 9):
        box((2.7, 0.03, 0.02), LEAD, (0.1, y, 0.008), bevel=0.008)
    # The slate pitch on the left, rising to a ridge.
    slab([(-1.25, -0.02), (-4.2, 2.5), (-4.2, -0.5), (-1.25, -0.5)], 9, SLATE, (0, 4.5, 0), (90, 0, 0), bevel=0)
    hardware.pipe_run([(-1.3, 0.2, 0.06), (-1.3, 8, 0.06)], 0.06, ZINC, 1.8)
    # The kerb between the walkway and the lower flat.
    block((1.45, 1.7), (0, WALL_Y), (FLAT, 0.28), WALL, 0.006)
    block((1.42, 1.73), (0, WALL_Y), (0.28, 0.34), COPING, 0.01)


def _gable():
    """The end of a taller wing, with a dark window: the one that the stones break."""
    x, z = PANE
    with thing("gable"):
        block((-4.4, 1.45), (8, 8.5), (0, 3.4), WALL, 0.01)
        block((1.45, 1.7), (8, 11.5), (-3.5, 3.5), WALL, 0.01)
        block((-4.5, 1.75), (7.92, 8.5), (3.4, 3.55), COPING, 0.01)
        slab([(-4.4, 3.5), (-1.35, 5.3), (1.7, 3.5)], 3.5, SLATE, (0, 9.75, 0), (90, 0, 0), bevel=0)
        box((1.0, 0.16, 0.08), COPING, (x, 7.97, z - 0.62), bevel=0.01)
        box((1.1, 0.12, 0.14), COPING, (x, 7.98, z + 0.62), bevel=0.01)
        for side in -1, 1:
            box((0.05, 0.08, 1.2), paint("#2c3034", 0.4), (x + side * 0.4, 7.98, z), bevel=0.005)
        for level in -0.6, 0, 0.6:
            box((0.84, 0.08, 0.05), paint("#2c3034", 0.4), (x, 7.98, z + level), bevel=0.005)
        box((0.03, 0.06, 1.2), paint("#2c3034", 0.4), (x, 7.99, z), bevel=0.005)
        # A storeroom's lamp burns inside, so that the window reads against the dark wall.
        panel((0.8, 1.2), glow("#d8a060", 0.3), (x, 7.995, z), UPRIGHT)
        with thing("pane"):
            panel((0.78, 1.18), GRIMY_GLASS, (x, 7.985, z), UPRIGHT)
        with thing("broken", hidden=True):
            jagged = [(-0.39, -0.59), (0.39, -0.59), (0.39, -0.1), (0.12, -0.25), (-0.05, 0.05), (-0.2, -0.12)]
            slab(jagged, 0.004, GRIMY_GLASS, (x, 7.985, z), UPRIGHT, bevel=0)
            upper = [(-0.39, 0.59), (-0.05, 0.59), (-0.25, 0.32), (-0.39, 0.4)]
            slab(upper, 0.004, GRIMY_GLASS, (x, 7.985, z), UPRIGHT, bevel=0)
            scatter = random.Random(3)
            for index in range(14):
                at = (x + scatter.uniform(-0.6, 0.6), 7.6 - scatter.uniform(0, 0.9), 0.005)
                shard = [(0, 0), (scatter.uniform(0.03, 0.08), 0.01), (0.02, scatter.uniform(0.03, 0.07))]
                slab(shard, 0.003, GRIMY_GLASS, at, scatter.uniform(0, 180), bevel=0)
            point_lamp("#ffd8a0", 3, (x, 8.3, z + 0.1), 0.1)
        signs.stain(1.5, 1.5, "#202428", 0.5, runs=True, at=(x - 1.4, 7.99, 3.3))


def _guard_post():
    x, y = GUARD
    block((0.45, 1.3), (6.75, 7.5), (0, 2.3), WALL, 0.01)
    block((0.4, 1.35), (6.7, 7.55), (2.3, 2.4), COPING, 0.01)
    for pot in 0.65, 1.05:
        clutter.bucket(ZINC, at=(pot, 7.1, 2.4), scale=(0.6, 0.6, 1.2), swing=0)
    lamps.bulkhead(at=(0.9, 6.75, 1.9), turn=180)
    # The bulkhead on the chimney faces the walkway and lights the guard and the pile.
    point_lamp("#ffc890", 40, (0.75, 6.45, 1.85), 0.1)
    guard(name="guard", at=(x, y, 0), turn=-15)
    with thing(at=(*PILE, 0)):
        clutter.crate((0.6, 0.5, 0.12), boards=1, at=(0, 0, 0))
        items.bricks1(name="pile", at=(0, 0, 0.12), turn=12, scale=1.5)
    clutter.bucket(at=(PILE[0] + 0.55, PILE[1] + 0.35, 0), contents="#8c8478")


def _right_part():
    block((1.7, 6.5), (-0.5, WALL_Y), (FLAT - 0.1, FLAT), FELT, 0)
    block((1.7, 6.5), (WALL_Y, WALL_Y + 0.32), (FLAT, WALL_TOP - 0.06), WALL, 0.008)
    block((1.68, 6.52), (WALL_Y - 0.03, WALL_Y + 0.35), (WALL_TOP - 0.06, WALL_TOP), COPING, 0.012)
    block((6.2, 6.5), (-0.5, WALL_Y), (FLAT, 0.5), WALL, 0.006)
    with thing("loose"):
        for index, (x, y, turn) in enumerate(LOOSE):
            items.brick(STOCK, at=(x, y, FLAT), turn=turn, seed=index)
    x, y = STACK
    with thing("stack1", hidden=True):
        for index, (across, course, turn) in enumerate(COURSES):
            items.brick(STOCK, at=(x + across, y, FLAT + course * 0.065), turn=turn + index % 2 * 3, seed=index)
    with thing("stack2", hidden=True):
        items.bricks1(at=(x + 0.02, y - 0.02, FLAT + 0.195), turn=4)
    items.small_rocks(name="smallRocks", at=(*ROCKS, FLAT), scale=1.3)
    hardware.pipe_run(
        [(4.6, WALL_Y - 0.06, WALL_TOP + 0.1), (4.6, WALL_Y - 0.06, FLAT + 0.1)], 0.045, ZINC, 1, (0, 0.06, 0)
    )
    signs.stain(0.5, 1.2, "#1c2a1c", 0.5, runs=True, seed=4, at=(4.6, WALL_Y - 0.001, WALL_TOP - 0.05))
    signs.stain(0.9, 0.5, "#181c20", 0.45, seed=6, at=(2.3, WALL_Y - 0.001, FLAT + 0.3))
    hardware.floor_drain(at=(5.2, 4.2, FLAT))
    clutter.litter(1.2, 0.8, 30, at=(4.3, 5.0, FLAT), size=0.02)
    signs.stain(1.2, 0.6, "#202428", 0.5, runs=True, at=(4.4, WALL_Y - 0.001, WALL_TOP - 0.1))
    iron_ring(name="ring", at=(*RING, WALL_TOP))
    with thing("rope", hidden=True):
        x, y = RING
        # Its knots hold it a hand off the wall, down to a tail that lies on the roof below.
        points = [(x, y - 0.02, WALL_TOP + 0.03), (x + 0.02, WALL_Y + 0.38, WALL_TOP + 0.01)]
        points += [(x + 0.04, WALL_Y + 0.44, z) for z in (WALL_TOP - 0.4, WALL_TOP - 1.5, WALL_TOP - 2.6)]
        points += [(x + 0.06, WALL_Y + 0.5, DROP + 0.9), (x + 0.1, WALL_Y + 0.8, DROP + 0.03)]
        points += [(x + 0.35, WALL_Y + 1.3, DROP + 0.03), (x + 0.75, WALL_Y + 1.45, DROP + 0.03)]
        twisted_rope(points, [ORANGE_CLOTH, SHEETING], 0.03)


def _below():
    """The roof of the hallways, below the wall, and the skylight that leads down into them."""
    x, y = HATCH
    cut(
        block((1.7, 6.5), (WALL_Y + 0.32, 11.5), (DROP - 0.1, DROP), TARMAC, 0),
        box((0.9, 0.7, 1), TARMAC, (x, y, DROP)),
    )
    block((1.7, 6.5), (WALL_Y + 0.32, WALL_Y + 0.4), (DROP, FLAT - 0.1), WALL, 0)
    block((6.5, 6.8), (WALL_Y, 11.5), (DROP, DROP + 0.7), WALL, 0.006)
    block((6.45, 6.85), (WALL_Y, 11.5), (DROP + 0.7, DROP + 0.76), COPING, 0.01)
    for vent, (at, height) in enumerate((((2.5, 9.4), 0.9), ((5.6, 10.2), 0.6), ((2.3, 10.6), 0.7))):
        with thing(at=(*at, DROP)):
            hardware.pipe_run([(0, 0, 0), (0, 0, height)], 0.07, IRON, 0)
            lathe([(0.14, height + 0.1), (0.16, height + 0.05), (0.08, height - 0.02), (0, height + 0.14)], IRON)
    hardware.floor_drain(at=(5.6, 8.0, DROP))
    signs.stain(1.6, 1.0, "#101418", 0.4, rough=0.1, seed=2, at=(3.2, 9.6, DROP + 0.003), turn=(-90, 0, 0))
    clutter.litter(1.5, 1.0, 25, papers=2, at=(5.2, 9.4, DROP), size=0.025)
    skylight(1.0, 0.8, 65, name="hatch", at=(x, y, DROP), turn=180)
    # The hallway under it: cold tubes, and a camera's red beam.
    with thing(at=(x, y, DROP)):
        block((-0.5, 0.5), (-0.4, 0.4), (-3, -2.9), concrete("#8c9094"), 0)
        for side in -1, 1:
            block((side * 0.5, side * 0.55), (-0.4, 0.4), (-3, 0), RENDER, 0)
            block((-0.5, 0.5), (side * 0.4, side * 0.45), (-3, 0), RENDER, 0)
        doors.rungs(2.8, 0.4, at=(0, -0.39, -2.9), turn=180)
        shadowless(box((0.6, 0.06, 0.02), glow("#e8f4ff", 6), (0, 0, -1.2), bevel=0))
        area_lamp("#d0e8ff", 160, (0, 0, -1.3), (0, 0, 2), (0.7, 0.5))
        shadowless(lamps.beam((0.45, 0.3, -0.35), (-0.4, -0.3, -2.6), (0.01, 0.1), "#ff2020", 1.2))
        # Their light rises out of the open skylight.
        lamps.beam((0, 0, -0.4), (0, -0.4, 2.4), (0.42, 0.9), "#d0e8ff", 0.12)
    signs.stain(2, 1, "#101418", 0.5, runs=True, at=(4, WALL_Y + 0.41, DROP + 2.5), turn=180)


def _far_off():
    skyline.watchtower(8, at=(16, 26, -8), searching=(8, 18, -8))
    skyline.prison_wall(60, at=(0, 30, -8))
    skyline.cell_block(30, 3, at=(-6, 40, -8), seed=7)
    skyline.moon(3, towards=(30, 60, 24))


def roof():
    sky("#4a6cb4", "#0e1a46", clouds="#6c88c0", stars=1)
    air(fill="#2a3652", grime=0.4, exposure=1.25)
    block((-1.6, 1.6), (-0.3, 0), (-0.3, 3.2), WALL, 0)
    _walkway()
    _gable()
    _guard_post()
    _right_part()
    _below()
    _far_off()
    sun_lamp(MOONLIGHT, 2.5, (0.7, -0.45, 0.8), 1)
    area_lamp("#6c8cd0", 40, (2.5, -3, 4), (1.5, 6, 0), 4)
