"""Dunmarrow from outside, as the title and the last picture show it. Full size, facing -Y."""

import numpy as np

from kit.materials import cloth, glow, paint, plastic
from kit.shapes import arc, ball, block, box, lathe, rod, slab, tube, tubes
from kit.stage import ALONG_X, UPRIGHT, point_lamp, prop, thing
from kit.surfaces import masonry
from props.doors import razor_wire

ASHLAR = masonry("#9a9a98", "#5c5e62", "#34363a", (1.3, 0.62), 0.05, moss=0.2)
DRESSED = masonry("#b4b2ac", "#8c8c8c", "#44464a", (1.6, 0.9), 0.04)
SLATE = paint("#3a4250", 0, rough=0.35, size=6)
VOID = plastic("#06080c", 0.5)


@prop
def window(width=1.0, height=1.9, pane=VOID):
    """Round-headed and barred, with its sill at the origin."""

    def outline(margin):
        half = width / 2 + margin
        return [(half, -margin), *arc(half, 0, 180, 9, (0, height - width / 2)), (-half, -margin)]

    slab(outline(0.22), 0.2, DRESSED, turn=UPRIGHT, bevel=0)
    slab(outline(0), 0.24, pane, turn=UPRIGHT, bevel=0)
    box((width + 0.7, 0.7, 0.22), DRESSED, (0, 0, -0.2), bevel=0)
    bars = [[(x * width, -0.3, 0), (x * width, -0.3, height * 0.96)] for x in (-0.25, 0, 0.25)]
    tubes([*bars, [(-width / 2, -0.3, height * 0.62), (width / 2, -0.3, height * 0.62)]], width * 0.026, SLATE, bend=0)


def _battlements(length, z, y=0.0):
    """A parapet along X on corbels, over a wall's face at `y`."""
    block((-length / 2, length / 2), (y - 0.55, y + 0.3), (z, z + 1.1), ASHLAR, 0)
    for x in np.linspace(0.5 - length / 2, length / 2 - 0.5, max(2, round(length / 1.8))):
        box((1.04, 0.8, 0.9), DRESSED, (x, y - 0.17, z + 1.5), bevel=0)
    for x in np.arange(0.45 - length / 2, length / 2, 0.9):
        box((0.4, 0.5, 0.8), DRESSED, (x, y - 0.22, z - 0.4), bevel=0)


@prop
def tower(width, height, spire=0.0, sides=4, windows=(0.55, 0.78)):
    """Battlemented, with a slate `spire` that high. Its footings go deep, to stand on any slope."""
    half, slant = width / 2, np.cos(np.pi / sides)
    shaft = [(half * 1.3, -12), (half * 1.12, 2), (half, 5), (half, height + 0.3), (0, height + 0.3)]
    lathe(
        [(radius / slant, z) for radius, z in shaft], ASHLAR, turn=180 / sides, sides=sides
    ).data.auto_smooth_angle = 0.3
    face = width * np.tan(np.pi / sides)
    for side in range(sides):
        with thing(turn=side * 360 / sides):
            _battlements(face + 3.6 / sides, height, -half)
            box((face + 0.3, 0.5, 0.35), DRESSED, (0, -half, height * 0.66), bevel=0)
            for level in windows if sides == 4 or side % 2 else ():
                window(0.8, 2, at=(0, -half, height * level))
    if spire:
        roof = [(half * 1.15, height + 1.6), (half * 0.6, height + 1.6 + spire * 0.35), (0.1, height + spire)]
        lathe([*roof, (0.04, height + spire + 2.5)], SLATE, turn=22.5, sides=8)


@prop
def wing(length, storeys, depth=10.0):
    """A range of cells under a steep roof."""
    half, height = length / 2, storeys * 3.6
    block((-half, half), (0, depth), (-10, height), ASHLAR, 0)
    slab([(0, -0.5), (-4.6, depth / 2), (0, depth + 0.5)], length + 0.5, SLATE, (0, 0, height), ALONG_X, bevel=0)
    bays = np.linspace(-half, half, round(length / 2.7) + 1)
    for storey in range(storeys):
        block((-half, half), (-0.2, 0), (storey * 3.6 + 3.3, storey * 3.6 + 3.6), DRESSED, 0)
        for x in (bays[1:] + bays[:-1]) / 2:
            window(0.9, 1.7, at=(x, 0, storey * 3.6 + 1.1))
    for x in bays[::2]:
        block((x - 0.3, x + 0.3), (-0.55, 0), (-10, height - 0.6), ASHLAR, 0)
    for x in bays[2::3]:
        block((x - 0.8, x + 0.8), (3.5, 4.7), (height, height + 6.6), ASHLAR, 0)
        for pot in -0.4, 0.4:
            rod((x + pot, 4, height + 6.6), (x + pot, 4, height + 7.6), 0.2, SLATE)


def curtain_wall(start, end, height=7.0):
    """A buttressed wall under wire between two points on the ground, from left to right. It climbs in steps."""
    start, end = np.array(start, float), np.array(end, float)
    run = np.linalg.norm((end - start)[:2])
    count, turn = round(run / 6), np.degrees(np.arctan2(*(end - start)[1::-1]))
    for step in range(count):
        with thing(at=start + (end - start) * (step + 0.5) / count, turn=turn):
            half = run / count / 2
            block((-half, half), (0, 1.4), (-12, height), ASHLAR, 0)
            block((-half, half), (-0.3, 1.6), (height, height + 0.4), DRESSED, 0)
            slab(
                [(0, 0), (-height + 0.8, 0), (-height + 2, -0.8), (12, -2.6), (12, 0)],
                1.1,
                ASHLAR,
                (-half, 0, 0),
                ALONG_X,
                bevel=0,
            )
            razor_wire(half * 2, 0.55, SLATE, 0.03, at=(0, 0.3, height + 0.9))


def _our_window():
    """The one cell that is awake, with its inmate at the bars and a line of sheets let down."""
    window(2.3, 4, glow("#ffa83c", 3.2))
    for radii, z in ((0.36, 0.05, 0.42), 1.5), ((0.78, 0.05, 1.0), 0.15):
        ball(radii, VOID, (0.25, -0.16, z))
    point_lamp("#ffa040", 650, (0, -2.2, 1.6), 0.6)
    line = [(-0.6 + 0.25 * np.sin(step * 0.7) - 0.012 * step**2, -0.8, -step * 1.1) for step in range(9)]
    tube(line, 0.1, cloth("#f0e8d8"), bend=0.5)
    for knot in line[1::2]:
        ball(0.22, cloth("#f0e8d8"), knot)


@prop
def prison(awake=False):
    """The keep and its wings inside their wall, 50 across and 42 high."""
    with thing(at=(-5, 2, 0), turn=-24):
        tower(10, 29, windows=(0.88,))
        tower(3.6, 33.5, 8, 8, (0.92,), at=(-4.6, -4.2, 0))
        with thing(at=(0.7, -5.05, 19.9)):
            _our_window() if awake else window(2.3, 4)
    wing(22, 4, at=(9, 1, 1), turn=8)
    wing(16, 4, at=(-17, 7, 0), turn=-20)
    tower(6, 19, 8, 8, at=(20.5, 5, 0))
    tower(6, 20, 7, 8, at=(-25, 12, 0))
    corners = [(-30, 2, -3), (-16, -12, -2), (8, -14, -3), (27, -4, -4)]
    for start, end in zip(corners, corners[1:]):
        curtain_wall(start, end)
    for corner in corners[:3]:
        tower(5.2, 11, sides=8, windows=(0.7,), at=corner)


@prop
def gatehouse():
    for x in -5.2, 5.2:
        tower(5, 13, sides=8, at=(x, 0, 0))
    block((-4, 4), (-1, 3), (-8, 10), ASHLAR, 0)
    _battlements(6, 10, -1)
    window(3.8, 6.5, at=(0, -1, 0))
