"""The player's cell, the neighbour's behind the hole in its back wall, and the close-ups that float over them."""

import numpy as np
from kit.materials import cloth, dye, galvanised, glow, metal, paint, plastic
from kit.palette import BRASS, CHROME, COPPER, IRON, PINE
from kit.shapes import ball, block, box, chamber, cut, cylinder, lathe, panel, shadowless, sheet, tube
from kit.stage import HERE, UPRIGHT, air, area_lamp, point_lamp, sky, spot_lamp, sun_lamp, thing
from kit.surfaces import concrete, masonry, painted_blocks
from props import clutter, doors, emblems, furniture, hardware, items, lamps, plumbing, signs, skyline

from . import pictures
from .furnishings import MATTRESS_TOP, bed, brick, cash_box, mended_pillow, pillow, rubble, slit_pillow, tome, towel

WALLS = painted_blocks("#c9c3ab", dado="#3f7563", dado_height=0.9)
FLAGS = masonry("#827e76", "#6a6862", "#3c3a36", block=(0.75, 0.5), joint=0.012)
CEILING = concrete("#8f8b7e", coarse=0.2)
MOONLIGHT = "#86aeff"

COURSE = 0.075
# The hole's left and right edges in each course of blocks, from its sill up.
SILL, HOLE = 0.9, [(-0.68, 0.34), (-0.85, 0.34), (-0.68, 0.51), (-0.68, 0.34), (-0.34, 0.17)]
VENT = (-1.22, 0, 0.37)
BOLTS = [(-0.25, 0.17), (0.25, 0.17), (-0.25, -0.17), (0.25, -0.17)]


def _night():
    sky("#4870b0", "#14285c", clouds="#7898cc", stars=1)
    air(fill="#26323e", grime=0.6, exposure=1.2)


def _back_of_hole():
    """Bricks that come out in three blows, "blow1" to "blow3", from the middle of the right half outwards."""
    blows = {blow: [] for blow in range(4)}
    for row in range(11):
        for x in np.arange(-0.94, 0.62, 0.17) + row % 2 * 0.085:
            z = SILL + (row + 0.5) * COURSE
            distance = np.hypot((x - 0.04) / 0.3, (z - 1.23) / 0.29)
            blows[1 if distance < 0.3 else 2 if distance < 0.62 else 3 if distance < 1.03 else 0].append((x, z))
    for blow, places in blows.items():
        with thing(f"blow{blow}"):
            for x, z in places:
                brick(x, 0.3, z)
    for blow in 1, 2, 3:
        rubble(7 * blow, (0.22, 0.09), 0.04 + 0.02 * blow, blow, name=f"fall{blow}", at=(0.06, 0.12, SILL), hidden=True)


def _hole():
    for level, (left, right) in enumerate(HOLE):
        for half in 0, 1:
            z = SILL + (2 * level + half + 0.5) * COURSE
            for y in 0.075, 0.19:
                brick(left - 0.065 + half * 0.035, y, z, turn=half * 4)
                brick(right + 0.035 + half * 0.035, y, z, turn=-half * 5)
    for x in np.arange(-0.595, 0.3, 0.17):
        for y in 0.045, 0.165:
            brick(x, y, SILL - 0.03)
    rubble(16, (0.6, 0.06), 0.025, 9, at=(-0.1, 0.12, SILL + 0.006))
    rubble(110, (0.6, 0.13), 0.032, 5, at=(-0.1, -0.14, 0))
    _back_of_hole()
    with thing(at=(-0.46, 0.03, SILL + 0.012), turn=(58, 0, 0), scale=1.08):
        tome("#1c5c8c", hollow=True, name="book", at=(0, 0.14, 0.012))
        items.chisel(name="chisel", at=(0.105, 0.14, 0.036), turn=72, scale=1.05, hidden=True)
    # What shows of the next cell.
    block((-0.9, 1), (1.5, 1.6), (0, 2.6), painted_blocks("#c9c3ab", dado="#3f7563"))
    block((-0.9, 1), (0.36, 1.6), (2.1, 2.2), CEILING)
    for x in -0.91, 1:
        block((x - 0.05, x + 0.05), (0.24, 1.6), (0, 2.2), WALLS)
    with thing("beyond", hidden=True):
        furniture.wall_shelf(1.2, at=(-0.3, 1.5, 1.02))
        clutter.books(18, seed=3, at=(-0.8, 1.33, 1.02))
        point_lamp("#ffb060", 22, (0.3, 0.9, 1.6))


def _vent():
    duct, steel = galvanised(), paint("#b4b8b0", 0.55, metal=0.3, size=0.4)
    with thing("vent", VENT):
        cut(box((0.5, 1.6, 0.34), duct, (0, 0.795, 0)), box((0.47, 1.7, 0.31), duct, (0, 0.7, 0), bevel=0))
        for y in 0.3, 0.7, 1.1:
            cut(box((0.48, 0.03, 0.32), duct, (0, y, 0)), box((0.44, 0.1, 0.28), duct, (0, y, 0), bevel=0))
        cut(box((0.56, 0.006, 0.4), IRON, (0, -0.002, 0)), box((0.48, 0.1, 0.32), IRON, bevel=0))
        with thing("draught"):
            point_lamp("#78b4ff", 2.5, (0.1, 0.9, 0.05))
        with thing("cover", (0, -0.006, 0)):
            doors.vent_grille(0.58, 0.42, steel, screwed=False)
            for x, z in BOLTS:
                cylinder(0.03, 0.03, steel, (x, -0.015, z), UPRIGHT)
                cylinder(0.009, 0.032, plastic("#080808", 0.9), (x, -0.015, z), UPRIGHT, bevel=0)
        for number, (x, z) in enumerate(BOLTS, 1):
            hardware.screw(0.025, BRASS, name=f"bolt{number}", at=(x, -0.037, z), turn=(0, number * 37, 0))
    signs.stain(0.9, 0.5, "#100c08", 0.5, at=(VENT[0], 0, 0.8))
    hardware.pipe_run([(-1.63, -0.05, 2.3), (-1.63, -0.05, 0.09), (-1.63, -3, 0.09)], 0.02, COPPER, 0.6)
    clutter.litter(0.9, 0.3, 40, at=(VENT[0], -0.18, 0), size=0.014)


def _lavatory():
    plumbing.toilet(name="toilet", at=(0.92, 0, 0), scale=1.1)
    with thing(at=(0.92, -0.12, 0.76)):
        tube([(-0.19, 0.04, -0.05), (-0.19, 0.04, 0.08), (-0.1, 0.05, 0.05)], 0.006, BRASS, bend=0.02)
        ball((0.042, 0.036, 0.036), COPPER, (-0.125, 0.04, 0.03))
        items.rock(name="rock", at=(0.06, 0.005, 0.012), turn=12, scale=1.38, hidden=True)
    signs.stain(0.4, 0.3, "#6c4018", 0.5, runs=True, seed=3, at=(0.95, -0.232, 0.74))
    signs.decal(emblems.alone(emblems.crest, "#2c4470"), 0.1, at=(1.02, -0.232, 0.76))
    signs.stain(0.7, 0.8, "#4c2c10", 0.55, runs=True, at=(1.02, 0, 1.4))
    hardware.pipe_run([(1.24, -0.077, 0.55), (1.24, -0.05, 2.3)], 0.014, IRON, 0.9, (0, 0.05, 0))
    with thing(at=(0.55, -0.07, 0.68)):
        plumbing.toilet_roll(at=(-0.05, 0, 0), turn=(0, 90, 0))
        tube([(-0.07, 0.07, 0.04), (-0.07, 0, 0), (0.07, 0, 0)], 0.004, CHROME, bend=0.01)
    towel("#d8d4c4", "#8c4434", at=(1.42, 0, 1.5))
    furniture.wall_shelf(0.46, 0.13, at=(0.9, 0, 1.28))
    clutter.mug(at=(0.78, -0.07, 1.28), turn=-30)
    clutter.tin("#2c5480", 0.035, 0.07, at=(1.0, -0.07, 1.28))
    box((0.28, 0.012, 0.34), IRON, (0.9, -0.006, 1.62))
    box((0.25, 0.016, 0.31), metal("#686c6c", 0.42, rust=0.6), (0.9, -0.008, 1.62))


def _services(left, right):
    for radius, gap, z in (0.045, 0.09, 2.3), (0.018, 0.04, 2.18):
        path = [(left + gap, -4, z + 0.3), (left + gap, -gap, z + 0.3), (left + gap, -gap, z), (right, -gap, z)]
        hardware.pipe_run(path, radius, IRON, 1.1)


def cell():
    openings = [
        ((left + right) / 2, SILL + level * 0.15, right - left, 0.15) for level, (left, right) in enumerate(HOLE)
    ]
    openings.append((VENT[0], VENT[2] - 0.16, 0.48, 0.32))
    chamber(3.4, 4.4, 2.8, WALLS, FLAGS, CEILING, back=openings, left=[(-0.95, 1.45, 0.95, 0.72)])
    _night()
    _hole()
    _vent()
    _lavatory()
    _services(-1.7, 1.7)
    doors.barred_window(0.95, 0.72, at=(-1.7, -0.95, 1.45), turn=90)
    skyline.moon(1.5, towards=(-60, 42, 8.5))
    with thing("bed", (-1.24, -0.03, 0)):
        bed(cloth("#7c3428", "#d0b888", 0.55, 0.07, "y"))
        pillow(at=(0, -0.3, MATTRESS_TOP - 0.02), turn=(14, 0, 5))
    panel((1, 0.9), dye(pictures.drag_marks()), (-1.2, -0.55, 0.001))
    signs.decal(pictures.tally(73), 0.62, worn=0.2, at=(-1.28, 0, 1.3))
    signs.pinned_paper(pictures.crayon_house(), 0.24, None, at=(-1.3, 0, 1.68), turn=(0, -5, 0))
    signs.pinned_paper(pictures.mountain_poster(), 0.36, None, at=(-1.7, -0.22, 1.32), scale=0.85, turn=90)
    signs.stencilled("B 17", 0.2, "#28323c", at=(-0.15, 0, 1.93))
    hardware.floor_drain(at=(0.2, -0.75, 0))
    clutter.bucket(at=(1.45, -0.35, 0), contents="#202820")
    lamps.pendant(170, at=(0.3, -1.3, 2.8), drop=0.8, caged=True, angle=168)
    point_lamp("#ffb878", 9, (-0.2, -1.3, 1.5), 0.3)
    sun_lamp(MOONLIGHT, 30, (-1, -0.42, 0.7), 0.6)
    lamps.beam((-1.8, -1, 1.85), (0.5, -0.03, 0.24), (0.36, 0.42), MOONLIGHT, 0.09)
    area_lamp("#7fa8f0", 16, (0.4, -4.2, 1.4), (-0.4, 0, 0.7), 2)


def _candle():
    lathe([(0, 0), (0.05, 0), (0.06, 0.014), (0.045, 0.006), (0, 0.006)], BRASS)
    wax = plastic("#f0e0b8", 0.5)
    shadowless(cylinder(0.02, 0.09, wax, (0, 0, 0.05)), ball((0.008, 0.008, 0.022), glow("#ffb050", 25), (0, 0, 0.12)))
    for angle, length in (3.6, 0.03), (4.5, 0.018), (5.6, 0.04):
        ball((0.005, 0.005, length), wax, (0.02 * np.cos(angle), 0.02 * np.sin(angle), 0.095 - length))
    point_lamp("#ffa858", 4, (0, 0, 0.17), 0.02)


def _writing_table():
    furniture.table(0.95, 0.55, 0.76)
    with thing(at=(0, 0, 0.76)):
        tome("#2c7048", name="book", at=(-0.27, -0.12, 0.001), turn=8, scale=1.1)
        with thing("shiv", (-0.15, -0.11, 0), 58, hidden=True):
            items.shiv(scale=1.15)
        items.paper(pictures.box_clue(), name="paper", at=(0.22, -0.1, 0), turn=-12, scale=1.3)
        with thing(at=(0.1, 0.17, 0)):
            _candle()
        clutter.mug(at=(0.34, 0.16, 0), turn=20)
        clutter.books(4, seed=5, stacked=True, at=(-0.2, 0.18, 0))
        signs.stain(0.12, 0.12, strength=0.5, at=(0.38, 0.02, 0), turn=(-90, 0, 0))


def _washing(start, end):
    hardware.cable([start, end], 0.1, 0.004, cloth("#c8b890"))
    line = hardware.sagging(start, end, 0.1)
    for index, width, length, wool in (2, 0.3, 0.4, cloth("#d0ccc0", "#485468", 0.07, 0.5, "z")), (
        12,
        0.22,
        0.3,
        cloth("#d0c4a8", "#8c4434", 0.24, 0.1, "z"),
    ):

        def hang(u, v):
            return (
                (u - 0.5) * width,
                0.025 * np.sin(u * width * 45 + v * 2) * v,
                -v * length * (1 + 0.08 * np.sin(u * 3)),
            )

        sheet(hang, wool, line[index], thickness=0.004)


def second_cell():
    chamber(3, 3.6, 2.8, WALLS, FLAGS, CEILING, back=[(-0.75, 1.35, 0.8, 0.62)])
    _night()
    _services(-1.5, 1.5)
    doors.barred_window(0.8, 0.62, at=(-0.75, 0, 1.35))
    skyline.watchtower(7, at=(-10.5, 32, -6.6))
    skyline.prison_wall(at=(-8, 30, -7))
    with thing(at=(-0.98, -0.32, 0), turn=22):
        bed(cloth("#4c6480", "#a8b0a8", 0.3, 0.1, "y"))
        with thing("pillows", (0, -0.36, MATTRESS_TOP - 0.01)):
            mended_pillow(name="whole", turn=(6, 0, 0))
            with thing("slit", hidden=True):
                slit_pillow()
            cash_box(name="box", at=(0, 0.02, 0.04), turn=-6, hidden=True)
        items.screwdriver(name="screwdriver", at=(0.02, -0.9, MATTRESS_TOP + 0.04), turn=-8, scale=1.5, hidden=True)
    with thing("table", (0.55, -0.3, 0)):
        _writing_table()
    furniture.stool(at=(0.72, -0.85, 0), turn=25)
    for z, count, seed in (1.22, 19, 1), (1.56, 13, 2):
        furniture.wall_shelf(0.95, 0.18, PINE, at=(0.6, 0, z))
        clutter.books(count, seed=seed, at=(0.17, -0.16, z))
    clutter.jar(at=(0.92, -0.09, 1.56))
    signs.pinned_paper(pictures.sea_chart(), 0.55, None, at=(1.5, -0.6, 1.35), turn=-90)
    signs.decal(pictures.tally(88), 0.5, worn=0.3, at=(-1.5, -0.6, 1.25), turn=90)
    clutter.books(7, seed=8, stacked=True, at=(1.2, -0.35, 0))
    plumbing.radiator(6, at=(-0.22, 0, 0))
    _washing((1.5, -0.5, 2.0), (-1.5, -0.4, 2.7))
    sun_lamp(MOONLIGHT, 22, (-0.35, 1, 0.85), 0.6)
    lamps.beam((-0.75, 0.1, 1.68), (-0.2, -1.5, 0.3), (0.3, 0.36), MOONLIGHT, 0.09)
    spot_lamp("#ffcc98", 300, (0.7, -2.4, 2.0), (-0.45, -0.5, 0.65), 72, 1, 0.15)
    area_lamp("#7fa8f0", 6, (-0.5, -3.3, 1.4), (-0.4, 0, 0.7), 2)


def _held_up():
    sky("#505058", "#a09888")
    air(fill="#303848", grime=0.3)
    area_lamp("#ffe0b8", 26, (-0.7, -0.9, 0.9), HERE, 0.6)
    area_lamp(MOONLIGHT, 8, (1, -0.4, 0.3), HERE, 0.6)


def box_in_hand():
    cash_box(name="box", at=(0, 0, -0.1), turn=(9, 0, 0))
    _held_up()


def paper_in_hand():
    items.paper(pictures.box_clue(), name="paper", turn=(90, 2, 0), scale=(2.1, 2, 1.2))
    _held_up()
