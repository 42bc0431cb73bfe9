"""The sewer: a brick vault over a channel that runs out through a barred water gate, two shafts beside the gate,
and the valve board on the right-hand wall."""

from math import cos, pi, sin

from kit.materials import cloth, glow, liquid, stone
from kit.palette import IRON
from kit.shapes import block, box, panel, shadowless, sheet, wall
from kit.stage import UPRIGHT, air, area_lamp, point_lamp, sky, spot_lamp, thing
from kit.surfaces import masonry
from props import clutter, doors, hardware, items, lamps, signs

from . import pictures
from .fittings import (
    CAST_IRON,
    arch_infill,
    mist,
    moss_tuft,
    outlet,
    shaft_cover,
    spray,
    stream,
    valve_board,
    voussoirs,
)

BRICK = masonry("#8a4e36", "#6c3e2e", "#4e4c40", moss=0.45, wet=0.35)
# Inside the shafts the brick is dry, so that no lamp glares on the marks.
SHAFT_BRICK = masonry("#8a4e36", "#6c3e2e", "#4e4c40", moss=0.5)
VAULT = masonry("#8a4e36", "#6c3e2e", "#4e4c40", moss=0.25, wet=0.2, space="uv")
FLAGS = masonry("#6e6c62", "#57594e", "#34342c", block=(0.62, 0.46), joint=0.014, moss=0.35, wet=0.7)
KERB = stone("#7c7a70", "#4c4c44")
WATER = liquid("#1e3626", 0.18)

WIDTH, DEPTH, SPRING = 5.0, 6.6, 1.8
RADIUS = WIDTH / 2
CHANNEL, SURFACE, BED = 0.6, -0.3, -0.62
# The back wall's openings: the shafts' round-headed arches, and the gate over the channel.
SHAFTS = (-1.6, 1.6)
SHAFT_WIDTH, SHAFT_SPRING, SHAFT_DEEP = 1.0, 1.6, 1.5
GATE_WIDTH, GATE_HEIGHT = 1.3, 2.2
OUTLET_Z = 2.62
BOARD = (2.5, -2.25, 1.22)
BOARD_FACE = (BOARD[0] - 0.001, BOARD[1], BOARD[2])
COVER = (SHAFTS[0], SHAFT_DEEP, 1.12)
LEDGE = (SHAFTS[1], SHAFT_DEEP - 0.2, 0.92)


def _vault():
    def arc_point(u, v):
        angle = pi * u
        return RADIUS * cos(angle), -DEPTH * v, SPRING + RADIUS * sin(angle)

    sheet(arc_point, VAULT, steps=(48, 4), uv=(pi * RADIUS, DEPTH))
    # A drain grating in the crown lets in the first grey of the morning.
    with thing(at=(-0.3, -2.6, SPRING + RADIUS - 0.02)):
        box((0.5, 0.5, 0.05), CAST_IRON, bevel=0.006)
        shadowless(panel((0.42, 0.42), glow("#7c94b0", 1.4), (0, 0, 0.03)))
        for x in -0.15, -0.05, 0.05, 0.15:
            box((0.025, 0.44, 0.06), CAST_IRON, (x, 0, -0.01), bevel=0.003)


def _floor():
    for side in -1, 1:
        block(sorted((side * CHANNEL, side * (RADIUS + 0.3))), (-DEPTH - 0.3, SHAFT_DEEP + 0.4), (BED - 0.1, 0), FLAGS)
        block(sorted((side * CHANNEL, side * (CHANNEL - 0.0))), (-DEPTH, 0), (BED, 0), BRICK, bevel=0)
        box((0.16, DEPTH, 0.06), KERB, (side * (CHANNEL + 0.07), -DEPTH / 2, 0.0), bevel=0.01)
    block((-CHANNEL, CHANNEL), (-DEPTH - 0.3, 5), (BED - 0.2, BED), FLAGS)
    panel((CHANNEL * 2, DEPTH + 4), WATER, (0, (4 - DEPTH) / 2, SURFACE))
    for side in -1, 1:
        block(sorted((side * CHANNEL, side * (CHANNEL + 0.3))), (0, 5), (BED, 0), BRICK)


def _back_wall():
    openings = [(x, 0, SHAFT_WIDTH, SHAFT_SPRING + SHAFT_WIDTH / 2) for x in SHAFTS]
    openings.append((0, 0, GATE_WIDTH, GATE_HEIGHT))
    wall(WIDTH + 0.5, SPRING + RADIUS + 0.1, BRICK, openings=openings)
    for x in SHAFTS:
        left, right = x - SHAFT_WIDTH / 2, x + SHAFT_WIDTH / 2
        arch_infill(left, right, SHAFT_SPRING, SHAFT_SPRING + SHAFT_WIDTH / 2, 0, 0.24, BRICK)
        voussoirs(SHAFT_WIDTH / 2, 0.26, BRICK, (x, 0.12, SHAFT_SPRING))
    # A lintel of riveted iron over the gate, and its posts.
    box((GATE_WIDTH + 0.4, 0.3, 0.22), CAST_IRON, (0, 0.1, GATE_HEIGHT + 0.11), bevel=0.012)
    hardware.rivets((-0.75, -0.052, GATE_HEIGHT + 0.11), (0.75, -0.052, GATE_HEIGHT + 0.11), 0.12, 0.012, CAST_IRON)
    doors.barred_gate(GATE_WIDTH, GATE_HEIGHT - BED, CAST_IRON, hinged=-1, lock=False, name="gate", at=(0, -0.06, BED))


def _beyond():
    """The outfall beyond the gate, lit from its far end: the way on."""
    for side in -1, 1:
        block(sorted((side * 0.7, side * 0.95)), (0.24, 4.5), (BED, 2.6), BRICK)
    block((-0.95, 0.95), (0.24, 4.5), (2.3, 2.6), BRICK)
    block((-0.95, 0.95), (4.3, 4.6), (BED, 2.6), BRICK)
    with thing("beyond"):
        shadowless(panel((0.9, 0.6), glow("#ffc890", 2.4), (0, 4.28, 1.7), UPRIGHT))
        point_lamp("#ffb878", 60, (0, 3.6, 1.7), 0.3)


def _shaft(x):
    """The little chamber behind an arch. Its back wall is at y = SHAFT_DEEP."""
    inner = 0.6
    block((x - inner - 0.24, x - inner), (0.24, SHAFT_DEEP + 0.2), (0, 2.3), SHAFT_BRICK)
    block((x + inner, x + inner + 0.24), (0.24, SHAFT_DEEP + 0.2), (0, 2.3), SHAFT_BRICK)
    block((x - inner - 0.24, x + inner + 0.24), (0.24, SHAFT_DEEP + 0.2), (2.25, 2.5), SHAFT_BRICK)


def _first_shaft():
    x = SHAFTS[0]
    _shaft(x)
    hole = [(x, COVER[2] - 0.38, 0.72, 0.76)]
    wall(1.3, 2.3, SHAFT_BRICK, (x, SHAFT_DEEP, 0), thickness=0.24, openings=[(0, z, w, h) for _, z, w, h in hole])
    box((1.3, 0.1, 2.3), BRICK, (x, SHAFT_DEEP + 0.62, 1.15), bevel=0)
    shaft_cover(name="cover", at=(x, SHAFT_DEEP - 0.06, COVER[2]))
    items.vave_triangle(name="gate2Key", at=(x, SHAFT_DEEP + 0.2, COVER[2]), turn=(90, 0, 8), hidden=True)
    signs.decal(pictures.second_stream(), 0.74, worn=0.2, at=(x, SHAFT_DEEP - 0.061, 1.7))
    clutter.litter(1.0, 0.5, 30, at=(x, SHAFT_DEEP - 0.5, 0), size=0.02)
    with thing("shaftMist", hidden=True):
        mist((1.3, 0.7, 0.7), at=(x, SHAFT_DEEP - 0.4, 0.55), colour="#a8d8b0", strength=0.2)
    lamps.bulkhead(14, "#ffd0a0", at=(x + 0.59, SHAFT_DEEP - 0.75, 1.95), turn=-90)


def _second_shaft():
    x = SHAFTS[1]
    _shaft(x)
    wall(1.3, 2.3, SHAFT_BRICK, (x, SHAFT_DEEP, 0))
    box((1.1, 0.42, 0.08), KERB, (x, SHAFT_DEEP - 0.2, LEDGE[2] - 0.04), bevel=0.012)
    for side in -0.4, 0.4:
        box((0.1, 0.38, 0.12), IRON, (x + side, SHAFT_DEEP - 0.2, LEDGE[2] - 0.14), bevel=0.006)
    items.vave_square(name="vaveSquare", at=(x - 0.2, LEDGE[1] - 0.02, LEDGE[2]), turn=(10, 0, 20), hidden=True)
    items.wrench(name="tool", at=(x + 0.28, LEDGE[1] - 0.05, LEDGE[2] + 0.006), turn=-22, scale=1.4, hidden=True)
    panel((0.4, 0.24), cloth("#6a4028", dirt=0.8), (x + 0.26, LEDGE[1] - 0.04, LEDGE[2] + 0.002), 8, crumple=0.01)
    signs.decal(pictures.gate(), 1.0, worn=0.2, at=(x, SHAFT_DEEP - 0.001, 1.44))
    lamps.bulkhead(14, "#ffd0a0", at=(x - 0.59, SHAFT_DEEP - 0.75, 1.95), turn=90)


def _outlets():
    for number, x in enumerate(SHAFTS, 1):
        outlet(0.24, at=(x, 0, OUTLET_Z))
        lip = (x, -0.3, OUTLET_Z - 0.2)
        run = (-1.0 if x > 0 else 1.0, -0.2)
        stream(0.44, lip[2], 0.5, run, name=f"stream{number}", at=lip, hidden=True)
        spray(at=(x, -0.82, 0), name=f"spray{number}", hidden=True)
        signs.stain(0.6, 1.4, "#1c2410", 0.5, runs=True, seed=number, at=(x, -0.002, OUTLET_Z - 0.9))
    signs.decal(pictures.first_outlet(), 0.66, worn=0.15, at=(SHAFTS[0], -0.002, OUTLET_Z + 0.64))


def _side_walls():
    for side in -1, 1:
        wall(DEPTH, SPRING, BRICK, (side * RADIUS, -DEPTH / 2, 0), -side * 90)
    wall(WIDTH + 0.5, SPRING + RADIUS + 0.1, BRICK, (0, -DEPTH, 0), 180)
    x, y, z = BOARD
    valve_board(name="board", at=(x - 0.04, y, z), turn=-90)
    lamps.bulkhead(30, "#ffd898", at=(x, y, z + 0.78), turn=-90)
    with thing("weeds", hidden=True):
        for dy, length, seed in (-0.7, 0.35, 1), (-0.25, 0.22, 2), (0.45, 0.3, 3), (0.8, 0.18, 4):
            moss_tuft(length, seed, at=(x - 0.1, y + dy, z + 0.52))
    hardware.pipe_run([(-RADIUS + 0.12, -DEPTH, 1.55), (-RADIUS + 0.12, 0, 1.55)], 0.07, IRON, 1.4, (0.12, 0, 0))
    hardware.pipe_run([(RADIUS - 0.1, -DEPTH, 0.45), (RADIUS - 0.1, -0.4, 0.45)], 0.05, IRON, 1.2, (0.1, 0, 0))
    items.vave_circle(name="vaveCircle", at=(-1.74, -1.64, 0.13), turn=(62, 0, 12), scale=1.1, hidden=True)
    items.crowbar(name="crowbar", at=(1.35, -2.0, 0.02), turn=(0, 0, 28), scale=1.1, hidden=True)


def _dressing():
    lamps.bulkhead(40, "#ffd898", at=(-0.95, 0, 2.5))
    clutter.bucket(at=(-1.76, -1.3, 0), contents="#1c2418", swing=160)
    clutter.litter(1.6, 3.0, 60, papers=2, at=(1.6, -3.2, 0), size=0.025)
    clutter.litter(1.6, 3.0, 60, at=(-1.6, -3.5, 0), size=0.025, seed=3)
    for x, y in (-2.45, -1.0), (2.45, -4.2), (-2.45, -5.0):
        moss_tuft(0.5, int(-y * 3), at=(x * 0.98, y, SPRING + 0.15))
    with thing("front", hidden=True):
        for x, length, seed in (-1.9, 1.1, 7), (-1.5, 0.8, 8), (1.6, 0.9, 9), (2.05, 1.2, 10):
            moss_tuft(length, seed, at=(x, -4.0, SPRING + (RADIUS**2 - x**2) ** 0.5 - 0.03))
    with thing("mistLow", hidden=True):
        mist((1.2, 3.6, 0.35), at=(0, -2.2, SURFACE + 0.1))
        mist((2.0, 1.0, 0.6), at=(0, -0.4, 0.2), strength=0.1)
    with thing("mistGlow", hidden=True):
        # In front of the gate, whose bars would otherwise print their shadow on it.
        mist((1.6, 0.7, 1.5), at=(0, -0.75, 1.0), colour="#a0e8a0", strength=0.12)
        mist((2.4, 2.0, 1.1), at=(0, -1.5, 3.0), colour="#6cb080", strength=0.06)


def sewer():
    sky("#0c1410")
    air(fill="#2e4640", grime=0.5, exposure=1.8)
    _vault()
    _floor()
    _back_wall()
    _beyond()
    _first_shaft()
    _second_shaft()
    _outlets()
    _side_walls()
    _dressing()
    spot_lamp("#a8c4e8", 240, (-0.3, -2.6, SPRING + RADIUS - 0.1), (-0.35, -2.3, 0), 38, 0.6, 0.2)
    lamps.beam((-0.3, -2.6, SPRING + RADIUS - 0.1), (-0.36, -2.3, SURFACE), (0.22, 0.6), "#a8c4e8", 0.05)
    area_lamp("#7ca890", 90, (0.4, -6.2, 2.4), (0, 0, 1.0), 2)
