"""The yard's own fittings: the tower's consoles, the weight tree and its plates, the bench, the gas station."""

import numpy as np
from kit.drawing import Drawing
from kit.materials import glow, metal, paint, plastic, printed, screen
from kit.palette import BLACK, BRASS, CHROME, IRON, RUBBER, STEEL
from kit.shapes import box, cylinder, lathe, panel, ring, rod, shadowless, slab, tube
from kit.stage import UPRIGHT, point_lamp, prop, thing
from props import emblems, hardware, items, lamps
from props.locks import drums

from . import pictures

CONSOLE_GREY = paint("#56606a", 0.45, "#2c2c2c", rough=0.4, size=0.3)
OLIVE = paint("#4c5a3c", 0.5, "#2a2a24", rough=0.45, size=0.4)
BENCH_RED = paint("#8c2c24", 0.55, "#2c2420", rough=0.5, size=0.3)
PAD = plastic("#1c1c20", 0.6, dirt=0.5)
BUMPERS = [plastic(colour, 0.55, dirt=0.4) for colour in ("#b8322a", "#2c58a0", "#d8a420")]
# A plate's thickness: every plate is as thick as the others, so a height on a peg is the same for all three.
PLATE = 0.09
PLATE_RADII = (0.24, 0.18, 0.12)
PEG_PITCH = 0.7
STAND = 0.42  # the tree stands on a steel stand, so that its close-up looks square at it
COPPER_PIPE = paint("#c8784a", 0.25, "#4e8c78", rough=0.3, metal=0.85, size=0.2)


@prop
def memory_console():
    """A steel box beside the tower's door, ten sockets for tiles in two rows of five. Tiles are "tile0" to "tile9"."""
    box((0.62, 0.08, 0.4), CONSOLE_GREY, (0, 0.04, 0), bevel=0.012)
    box((0.58, 0.004, 0.36), paint("#2c323a", 0.2, rough=0.5), (0, -0.001, 0), bevel=0.002)
    hardware.corner_screws(0.58, 0.36, 0.016, 0.006, at=(0, -0.003, 0))
    back, front = printed(pictures.tile_back(), 0.1, 0.35), None
    for index in range(10):
        x, z = (index % 5 - 2) * 0.105, 0.06 - index // 5 * 0.12
        box((0.094, 0.006, 0.104), BLACK, (x, -0.003, z), bevel=0.002)
        with thing(f"tile{index}", (x, -0.012, z)):
            with thing("back"):
                box((0.086, 0.01, 0.096), paint("#34506c", 0.2, rough=0.35), bevel=0.003)
                panel((0.078, 0.088), back, (0, -0.0052, 0), UPRIGHT)
            with thing("front", hidden=True):
                box((0.086, 0.01, 0.096), plastic("#efe6cc", 0.4), bevel=0.003)
                front = printed(pictures.tile_face(MEMORY[index]), 0.1, 0.35)
                panel((0.078, 0.088), front, (0, -0.0052, 0), UPRIGHT)
    lamps.indicator("#40ff60", lit=False, radius=0.01, at=(0.25, -0.001, 0.16))


# The motif of each socket of the console, row by row: X3 Y1 X5 Y4 X2 over Y5 X4 Y2 X1 Y3.
TILES = ["X3", "Y1", "X5", "Y4", "X2", "Y5", "X4", "Y2", "X1", "Y3"]
MEMORY = [int(name[1]) for name in TILES]


def _button(shape, colour, index):
    """A chunky push button under a bezel, its sign on the cap. Named "light" when it blinks."""
    with thing(f"button{index}"):
        lathe([(0.05, 0), (0.05, 0.012), (0.044, 0.02), (0, 0.02)], CHROME, turn=UPRIGHT, bend=0.004)
        lathe([(0.038, 0), (0.038, 0.03), (0.032, 0.036), (0, 0.036)], plastic("#d8d4c8", 0.3), turn=UPRIGHT)
        d = emblems.alone(shape, colour, "#d8d4c8")
        panel((0.05, 0.05), printed(d, 0.1, 0.3), (0, -0.0362, 0), UPRIGHT)
        with thing("light", hidden=True):
            shadowless(
                lathe([(0.04, 0), (0.04, 0.031), (0.034, 0.037), (0, 0.037)], glow("#fff0c0", 1.2), turn=UPRIGHT)
            )
            panel((0.05, 0.05), screen(d, 1.6), (0, -0.0375, 0), UPRIGHT)
            point_lamp("#ffe0a0", 0.6, (0, -0.08, 0), 0.02)


@prop
def sequence_panel():
    """The tower's control panel: five buttons in a row under three indicator lamps."""
    box((0.9, 0.1, 0.5), OLIVE, (0, 0.05, 0), bevel=0.015)
    box((0.84, 0.004, 0.44), paint("#3c4430", 0.3, rough=0.45), (0, -0.001, 0), bevel=0.002)
    hardware.corner_screws(0.84, 0.44, 0.02, 0.008, at=(0, -0.003, 0))
    for index, (shape, colour) in enumerate(zip(pictures.SIGNS, pictures.SIGN_COLOURS), 1):
        with thing(at=((index - 3) * 0.155, -0.003, -0.08)):
            _button(shape, colour, index)
    for name, colour, x in ("true", "#40ff60", -0.16), ("fail", "#ff3020", 0), ("success", "#ffc830", 0.16):
        lamps.indicator(colour, lit=False, radius=0.026, watts=0.5, name=f"{name}Indicator", at=(x, -0.003, 0.13))
    emblems_plate = Drawing(80, 80, "#d8d4c8")
    emblems.crest(emblems_plate, 40, 40, 70, "#3c4430")
    panel((0.07, 0.07), printed(emblems_plate), (-0.37, -0.004, 0.17), UPRIGHT)


@prop
def pipe_socket():
    """Where the small pipes go: three open unions on a manifold, under a bolt and five dark gauges."""
    box((0.8, 0.08, 0.7), CONSOLE_GREY, (0, 0.04, 0), bevel=0.012)
    hardware.corner_screws(0.76, 0.66, 0.02, 0.008, at=(0, -0.001, 0))
    panel((0.09, 0.09), printed(pictures.bolt_plate()), (0, -0.002, 0.27), UPRIGHT)
    for number in range(1, 6):
        x = (number - 3) * 0.14
        with thing(at=(x, -0.002, 0.1)):
            cylinder(0.058, 0.03, BRASS, (0, -0.015, 0), UPRIGHT, bevel=0.006)
            with thing("dark"):
                panel((0.1, 0.1), printed(pictures.gauge_face(False), 0.1, 0.3), (0, -0.031, 0), UPRIGHT)
            with thing(f"lit{number}", hidden=True):
                panel((0.1, 0.1), screen(pictures.gauge_face(True), 0.9), (0, -0.0312, 0), UPRIGHT)
            with thing(f"needle{number}", (0, -0.034, 0), (0, -150, 0)):
                slab([(-0.004, -0.01), (0.004, -0.01), (0.0012, 0.042), (-0.0012, 0.042)], 0.002, BLACK, turn=UPRIGHT)
                cylinder(0.007, 0.004, BRASS, turn=UPRIGHT, bevel=0)
    rod((-0.3, -0.05, -0.16), (0.3, -0.05, -0.16), 0.03, BRASS)
    for x in -0.2, 0, 0.2:
        cylinder(0.032, 0.06, BRASS, (x, -0.05, -0.2), sides=6)
        cylinder(0.02, 0.08, BRASS, (x, -0.05, -0.26), bevel=0.003)
    with thing("pipes", hidden=True):
        for x in -0.2, 0, 0.2:
            with thing(at=(x, -0.05, -0.3)):
                items.small_pipe(at=(0, 0, -0.12), turn=(0, 90, 0), scale=0.9)
        rod((-0.3, -0.05, -0.52), (0.3, -0.05, -0.52), 0.03, BRASS)


def needle_turn(reading):
    """How far a gauge's needle turns from its rest below 1 to a reading from 1 to 9: 30 degrees a mark."""
    return (0, 30 * reading, 0)


@prop
def plate(radius, material):
    """A bumper plate lying flat, PLATE thick, on z = 0, with a steel hub round the hole."""
    rim = [(radius - 0.01, 0), (radius, 0.012), (radius, PLATE - 0.012), (radius - 0.01, PLATE)]
    lathe([(0.028, 0), *rim, (0.028, PLATE)], material, bend=0.004)
    lathe([(0.027, -0.001), (0.05, -0.001), (0.05, PLATE + 0.001), (0.027, PLATE + 0.001)], STEEL)


@prop
def weight_tree():
    """A steel base with three copper pegs, PEG_PITCH apart; the pegs are the things "pipe1" to "pipe3"."""
    width = PEG_PITCH * 2 + 0.6
    for x in -width / 2 + 0.04, width / 2 - 0.04:
        for y in -0.22, 0.22:
            box((0.05, 0.05, STAND), IRON, (x, y, STAND / 2 - 0.01), bevel=0.006)
            box((0.09, 0.09, 0.02), RUBBER, (x, y, 0.01))
    box((width, 0.04, 0.05), IRON, (0, 0.22, 0.08))
    with thing(at=(0, 0, STAND)):
        box((width, 0.5, 0.06), IRON, (0, 0, 0.03), bevel=0.01)
        for number, x in enumerate((-PEG_PITCH, 0, PEG_PITCH), 1):
            cylinder(0.05, 0.02, IRON, (x, 0, 0.07), bevel=0.004, sides=6)
            with thing(f"pipe{number}", (x, 0, 0.06)):
                items.small_pipe(at=(0, 0, 0.26), turn=(0, 90, 0), scale=(1.7, 1.1, 1.1))
                cylinder(0.016, 0.14, COPPER_PIPE, (0, 0, 0.02), bevel=0)


def stack_at(x):
    """The three plates stacked on a peg."""
    for level, (radius, material) in enumerate(zip(PLATE_RADII, BUMPERS)):
        plate(radius, material, at=(x, 0, STAND + 0.08 + level * PLATE))


@prop
def weight_bench():
    """A flat bench with two uprights at its head; the big pipe rests in their hooks as a bar."""
    box((0.3, 1.2, 0.1), PAD, (0, 0, 0.44), bevel=0.03)
    box((0.26, 1.16, 0.03), BENCH_RED, (0, 0, 0.375), bevel=0.006)
    for y in -0.5, 0.45:
        tube([(-0.22, y, 0.02), (0, y, 0.36), (0.22, y, 0.02)], 0.025, BENCH_RED, bend=0.06)
        for x in -0.26, 0.26:
            box((0.08, 0.08, 0.02), RUBBER, (x, y, 0.01))
    for x in -0.28, 0.28:
        box((0.05, 0.05, 1.05), BENCH_RED, (x, 0.52, 0.53), bevel=0.008)
        tube([(x, 0.5, 0.95), (x, 0.43, 0.97), (x, 0.43, 1.04)], 0.018, STEEL, bend=0.02)
    rod((-0.28, 0.52, 0.15), (0.28, 0.52, 0.15), 0.02, BENCH_RED)
    rod((-0.28, 0.52, 0.8), (0.28, 0.52, 0.8), 0.016, BENCH_RED)


@prop
def manhole():
    """A cast-iron lid in a frame, flush with the ground, which the set cuts a hole for. The lid is the thing "lid"."""
    # A brick shaft, open at the top, and the sewer's green mist at its foot, which only shows once the lid is off.
    lathe([(0, -0.62), (0.335, -0.62), (0.335, -0.004)], plastic("#1c1e1c", 0.9), sides=32)
    cylinder(0.3, 0.01, glow("#3c7c44", 0.45), (0, 0, -0.6), bevel=0)
    for z in np.arange(-0.1, -0.5, -0.15):
        hardware.pull_handle(0.2, IRON, 0.05, at=(0, 0.28, z), turn=180)
    ring(0.35, 0.025, IRON, (0, 0, -0.01))
    with thing("lid"):
        lid = metal("#4c4a46", 0.6, rust=0.4, size=0.3)
        cylinder(0.33, 0.035, lid, (0, 0, -0.012), bevel=0.006)
        for r in 0.1, 0.2, 0.28:
            ring(r, 0.008, lid, (0, 0, 0.004))
        for angle in range(0, 180, 45):
            a = np.radians(angle)
            rod((-0.3 * np.cos(a), -0.3 * np.sin(a), 0.004), (0.3 * np.cos(a), 0.3 * np.sin(a), 0.004), 0.007, lid)
        cylinder(0.02, 0.02, BLACK, (0.18, 0, 0.01), bevel=0)


@prop
def gas_station():
    """A wall manifold with two regulators over a cradle for two bottles, and the dial plate above, named "dials"."""
    box((1.0, 0.08, 1.3), CONSOLE_GREY, (0, 0.04, 0.65), bevel=0.014)
    for x, colour in (-0.1, "#b8322a"), (0.1, "#2c9c48"):
        cylinder(0.05, 0.08, BRASS, (x, -0.04, 0.95), UPRIGHT)
        hardware.gauge(0.045, 0.1, at=(x, -0.05, 1.1))
        tube([(x, -0.08, 0.92), (x + 0.03, -0.15, 0.8), (x * 1.3, -0.12, 0.68)], 0.012, plastic(colour, 0.5))
    for z in 0.1, 0.5:
        tube([(-0.3, -0.02, z), (-0.3, -0.22, z), (0.3, -0.22, z), (0.3, -0.02, z)], 0.012, STEEL, bend=0.04)
    box((0.5, 0.3, 0.03), IRON, (0, -0.15, 0.015))
    with thing("dials", (0, -0.01, 1.32)):
        dial_plate()


@prop
def dial_plate():
    """Two dials side by side, a short hand on the left and a long hand on the right, both straight up."""
    box((0.62, 0.04, 0.34), OLIVE, (0, 0.02, 0), bevel=0.01)
    face = printed(pictures.dial_face(), 0.1, 0.3)
    for x, name, length in (-0.15, "leftDial", 0.065), (0.15, "rightDial", 0.105):
        cylinder(0.125, 0.012, IRON, (x, -0.006, 0), UPRIGHT)
        panel((0.23, 0.23), face, (x, -0.0125, 0), UPRIGHT)
        with thing(name, (x, -0.014, 0)):
            # A knurled ring turns with the hand, round the marks, so that the dial turns about its middle.
            ring(0.119, 0.005, BRASS, (0, -0.002, 0), UPRIGHT)
            hand = [(-0.012, -0.02), (0.012, -0.02), (0.006, length), (0, length + 0.012), (-0.006, length)]
            slab(hand, 0.004, BLACK, (0, -0.004, 0), UPRIGHT, bevel=0.001)
            cylinder(0.028, 0.03, paint("#2c2c2c", 0.2, rough=0.3), (0, -0.015, 0), UPRIGHT, bevel=0.006)
            cylinder(0.012, 0.004, BRASS, (0, -0.031, 0), UPRIGHT, bevel=0.001)
    panel((0.06, 0.06), printed(emblems.alone(emblems.flame, "#2c64c8", "#e6dcc0")), (0, -0.001, 0.12), UPRIGHT)
    # What the wider views see of each dial: the lamp in its glass, which hides the hand where it stands.
    with thing("glare", hidden=True):
        for x in -0.15, 0.15:
            panel((0.23, 0.23), screen(pictures.dial_glare(), 0.75), (x, -0.05, 0), UPRIGHT)


@prop
def storage_console():
    """Five wheels, each under a little gauge, under a lightning bolt; and the lamp that shows it has power."""
    box((0.4, 0.06, 0.36), CONSOLE_GREY, (0, 0.03, 0), bevel=0.01)
    panel((0.06, 0.06), printed(pictures.bolt_plate()), (-0.13, -0.001, 0.13), UPRIGHT)
    for index in range(5):
        x = (index - 2) * 0.056
        with thing(at=(x, -0.001, 0.045)):
            cylinder(0.022, 0.012, BRASS, (0, -0.006, 0), UPRIGHT, bevel=0.003)
            panel((0.038, 0.038), printed(pictures.gauge_face(False), 0.1, 0.3), (0, -0.0125, 0), UPRIGHT)
    drums(5, pitch=0.056, at=(0, -0.001, -0.05))
    lamps.indicator("#ff3020", lit=False, radius=0.011, at=(0.13, -0.001, 0.13))
    with thing("power", hidden=True):
        lamps.indicator("#40ff60", lit=True, radius=0.0112, watts=0.4, at=(0.13, -0.0012, 0.13))
        panel((0.06, 0.06), screen(pictures.bolt_plate(True), 0.8), (-0.13, -0.0014, 0.13), UPRIGHT)
        point_lamp("#ffd080", 0.8, (0, -0.15, 0.1), 0.05)


@prop
def torch_shelf():
    """A shelf on two brackets, high on the wall, with the torch lying on it; the board is the thing "board"."""
    for x in -0.25, 0.25:
        box((0.02, 0.22, 0.02), IRON, (x, -0.11, -0.02))
        tube([(x, -0.005, -0.2), (x, -0.2, -0.02)], 0.008, IRON, bend=0)
    with thing("board", (0.25, 0, 0)):
        box((0.7, 0.24, 0.025), paint("#8c6c44", 0.4, rough=0.6), (-0.25, -0.12, 0.0125), bevel=0.004)
        with thing("resting"):
            items.torch(at=(-0.25, -0.12, 0.025), turn=8)
