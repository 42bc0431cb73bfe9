"""The generator, its cable, its fuse box and the console that opens the lobby."""

from math import cos, sin

import numpy as np
from kit.materials import paint, plastic, printed, screen
from kit.palette import BLACK, BRASS, CHROME, IRON, RUBBER, STEEL
from kit.shapes import arc, box, cut, cylinder, lathe, panel, ring, rounded, slab, tube
from kit.stage import ALONG_X, HERE, UPRIGHT, area_lamp, point_lamp, prop, thing
from props import emblems, hardware, lamps, signs

from . import pictures

HAZARD = paint("#e2a617", 0.5, "#2c2a28", rough=0.35, size=0.5)
HAZARD_WORN = paint("#d49a16", 0.75, "#3a3026", rough=0.45, size=0.4)
CABINET = paint("#56605c", 0.45, "#2c2420", rough=0.4, metal=0.3, size=0.4)
BAKELITE = plastic("#141214", 0.25)
# Matt enough not to mirror the lamp straight in front of the fuse box.
BUS_BAR = paint("#b06a38", 0.3, "#4e8c78", rough=0.6, metal=0.55)
KNOB = plastic("#1c1a1c", 0.6)
# The plugs of the console's wiring, left to right as they belong: shape and colour, as on their sockets.
PLUGS = [("triangle", "#d8402c"), ("square", "#2c74d0"), ("circle", "#34a050"), ("star", "#f0c020")]
PLUG_PITCH = 0.16


def _stripes(width, height, at, turn=UPRIGHT, seed=1):
    d = pictures.hazard(round(width * 1000), round(height * 1000), round(height * 1000), 0.35, seed)
    panel((width, height), printed(d, 0.2, 0.5), at, turn)


@prop
def lever():
    """A rotary switch's handle, lit from the front: its arrow points straight up at the origin."""
    lathe([(0.031, 0), (0.031, 0.006), (0.027, 0.011), (0, 0.011)], KNOB, HERE, UPRIGHT, bend=0.003)
    arrow = [(-0.012, -0.02), (0.012, -0.02), (0.012, 0.026), (0.022, 0.026), (0, 0.05), (-0.022, 0.026)]
    arrow += [(-0.012, 0.026)]
    slab(rounded(arrow, 0.003, closed=True), 0.016, paint("#b82618", 0.2, rough=0.55), (0, -0.019, 0), UPRIGHT)
    slab(
        [(-0.004, -0.01), (0.004, -0.01), (0.004, 0.028), (0, 0.04), (-0.004, 0.028)],
        0.002,
        plastic("#f4ecd8"),
        (0, -0.0275, 0),
        UPRIGHT,
        bevel=0,
    )
    lathe([(0.008, 0), (0.008, 0.004), (0, 0.006)], CHROME, (0, -0.027, 0), UPRIGHT)


@prop
def fuse_box(opened=115):
    """A steel cabinet on a wall, 1.0 wide, its door swung open. Named: "lever1" to "lever8", as on the board."""
    width, height, depth = pictures.BOARD[0] + 0.08, pictures.BOARD[1] + 0.08, 0.14
    shell = box((width, depth, height), CABINET, (0, -depth / 2, 0), bevel=0.01)
    cut(shell, box((width - 0.04, depth, height - 0.04), CABINET, (0, -depth / 2 - 0.02, 0), bevel=0))
    panel(pictures.BOARD, printed(pictures.fuse_board(), 0.3, 0.55), (0, -0.021, 0), UPRIGHT)
    box((0.9, 0.014, pictures.BAR * 2), BUS_BAR, (0, -0.03, 0), bevel=0.003)
    for lever_index in range(8):
        x, z = pictures.live_end(lever_index)
        hardware.bolt(0.007, STEEL, at=(x, -0.037, z * 0.7))
    tube([(-0.47, -0.03, 0.0), (-0.5, -0.04, 0.0), (-0.52, -0.06, 0.2), (-0.52, -0.06, 0.5)], 0.012, RUBBER)
    for lever_index, (x, z) in enumerate(pictures.LEVERS):
        for index in range(5):
            tx, tz = pictures.terminal(lever_index, index)
            cylinder(0.009, 0.012, BRASS, (tx, -0.027, tz), UPRIGHT, bevel=0.002, sides=6)
            hardware.screw(0.0065, BRASS, at=(tx, -0.033, tz))
        cylinder(0.036, 0.008, IRON, (x, -0.025, z), UPRIGHT, sides=40)
        with thing(f"lever{lever_index + 1}", (x, -0.029, z), (0, pictures.LIVE[lever_index] * 72, 0)):
            lever()
    signs.decal(
        emblems.alone(emblems.warning, pictures.INK, ground=pictures.YELLOW, sign=emblems.bolt),
        0.09,
        worn=0.2,
        at=(0.44, -0.022, 0.23),
    )
    with thing("door", (-width / 2, -depth, 0), -opened):
        box((width, 0.02, height), CABINET, (width / 2, -0.01, 0), bevel=0.008)
        box((0.03, 0.03, 0.16), BLACK, (width - 0.06, 0.015, 0), bevel=0.006)
        _stripes(width - 0.1, 0.06, (width / 2, 0.0005, height / 2 - 0.07), (-90, 0, 0))
    for z in -1, 1:
        hardware.hinge(0.08, IRON, at=(-width / 2 - 0.005, -depth, z * height * 0.35))


@prop
def plug(shape, colour):
    """A keyed plug whose head carries its shape in its colour, hanging from a cable; its middle is the origin."""
    tube([(0, 0.02, 0.05), (0, 0.02, 0.2)], 0.014, RUBBER, bend=0)
    lathe([(0.021, 0), (0.019, 0.05), (0.015, 0.06), (0, 0.06)], RUBBER, (0, 0.02, 0.0), bend=0.006, flutes=8)
    lathe([(0.046, 0), (0.046, 0.022), (0.04, 0.03), (0, 0.03)], BAKELITE, (0, 0.004, 0), UPRIGHT, bend=0.004)
    face = pictures.pins(shape, colour, ground="#242226")
    panel((0.08, 0.08), printed(face, 0.1, 0.35), (0, -0.0265, 0), UPRIGHT)
    outline = _outline(shape, 0.03)
    slab(outline, 0.008, paint(colour, 0.2, rough=0.3), (0, -0.028, 0), UPRIGHT, bevel=0.0015)


def _outline(shape, radius):
    if shape == "triangle":
        return [(radius * sin(a), radius * cos(a)) for a in np.radians([0, 120, 240])]
    if shape == "square":
        side = radius * 0.8
        return rounded([(-side, -side), (side, -side), (side, side), (-side, side)], radius * 0.12, closed=True)
    if shape == "star":
        return [
            (r * radius * sin(a), r * radius * cos(a)) for r, a in zip([1, 0.45] * 5, np.radians(range(0, 360, 36)))
        ]
    return arc(radius * 0.9, steps=32)


@prop
def socket(shape, colour):
    """The plug's place: a sunken ring in the plug's colour, keyed with its shape, and a lug beside it."""
    ring(0.049, 0.006, paint(colour, 0.35, rough=0.35), HERE, UPRIGHT)
    cylinder(0.05, 0.006, BAKELITE, (0, 0.002, 0), UPRIGHT, sides=40)
    slab(_outline(shape, 0.036), 0.004, plastic("#060606", 0.9), (0, -0.0022, 0), UPRIGHT, bevel=0)
    for x, z in arc(0.016, 90, 450, 3):
        cylinder(0.004, 0.003, BRASS, (x, -0.0046, z), UPRIGHT, bevel=0, sides=10)


@prop
def plug_board():
    """The console's wiring behind its panel: four sockets, their plugs hanging over them from a duct.

    Named: "plug1" to "plug4", each standing on its own place; the places are PLUG_PITCH apart about the origin.
    """
    box((0.78, 0.02, 0.5), paint("#2a3230", 0.4, rough=0.5), (0, 0.01, 0), bevel=0.003)
    box((0.72, 0.05, 0.07), paint("#8c9290", 0.4, rough=0.4), (0, -0.03, 0.2), bevel=0.006)
    for index, (shape, colour) in enumerate(PLUGS):
        x = (index - 1.5) * PLUG_PITCH
        socket(shape, colour, at=(x, 0, 0))
        # Beside each place, a tag with the shape and colour of the plug that belongs there, on its wire.
        box((0.07, 0.006, 0.07), paint("#d8d2c0", 0.3), (x, -0.006, -0.105), bevel=0.002)
        panel((0.06, 0.06), printed(pictures.tag(shape, colour), 0.1, 0.4), (x, -0.0092, -0.105), UPRIGHT)
        tube([(x, 0.0, -0.05), (x, 0.0, -0.07)], 0.008, plastic(colour, 0.5))
        tube([(x, -0.004, -0.14), (x, -0.004, -0.24)], 0.008, plastic(colour, 0.5))
        with thing(f"plug{index + 1}", (x, -0.012, 0)):
            plug(shape, colour)
    hardware.corner_screws(0.74, 0.46, 0.02, 0.006, at=(0, -0.0005, 0))


@prop
def console(opened=False):
    """A steel control desk against a wall, 1.3 wide, with a screen, lamps and a screwed access panel.

    Named: "screen", "lamp", "panel" (the access panel) and "plugs" (the plug board behind it).
    """
    width, depth = 1.3, 0.6
    body = box((width, depth, 0.85), CABINET, (0, -depth / 2, 0.425), bevel=0.012)
    cut(body, box((0.84, 0.3, 0.56), CABINET, (0, -depth + 0.05, 0.39), bevel=0))
    desk = [(0, 0.85), (-depth, 0.85), (0.1 - depth, 1.0), (-0.05, 1.0)]
    slab(desk, width, CABINET, HERE, (90, 0, 90), bevel=0.01)
    box((width, 0.3, 0.6), CABINET, (0, -0.15, 1.3), bevel=0.012)
    _stripes(width, 0.05, (0, -depth - 0.001, 0.035), seed=3)
    with thing("plugs", (0, -0.41, 0.39)):
        plug_board()
    point_lamp("#fff0d8", 1.2, (0.0, -0.55, 0.5), 0.1)
    with thing("screenFrame", (0, -0.3, 1.33)):
        box((0.5, 0.03, 0.34), BLACK, (0, -0.015, 0), bevel=0.01)
        panel((0.42, 0.27), plastic("#0a100e", 0.1), (0, -0.0305, 0), UPRIGHT)
    with thing("screen", (0, -0.3, 1.33), hidden=True):
        panel((0.42, 0.27), screen(pictures.error_screen(), 1.6), (0, -0.032, 0), UPRIGHT)
        point_lamp("#ff4020", 3, (0, -0.2, 0), 0.15)
    for index, x in enumerate((-0.5, -0.4, 0.4, 0.5)):
        with thing(at=(x, -0.3, 1.45)):
            lamps.indicator("#ff3018" if index % 2 else "#40d060", lit=False, radius=0.016)
    with thing("lamp", hidden=True):
        for x in -0.4, 0.5:
            with thing(at=(x, -0.3, 1.45)):
                lamps.indicator("#ff3018", radius=0.016)
    for x in -0.45, 0.45:
        hardware.gauge(0.06, 0.05, at=(x, -0.305, 1.25))
    for x in np.linspace(-0.45, 0.45, 7):
        hardware.switch(at=(x, -0.55, 0.925), turn=(-56, 0, 0), scale=0.8)
    with thing("panel", (0, -depth + 0.012, 0.39)):
        box((0.88, 0.012, 0.6), CABINET, (0, -0.006, 0), bevel=0.004)
        _stripes(0.6, 0.04, (0, -0.0125, 0.22), seed=5)
        signs.decal(
            emblems.alone(emblems.warning, pictures.INK, ground=pictures.YELLOW, sign=emblems.bolt),
            0.12,
            worn=0.2,
            at=(0, -0.0125, 0.05),
        )
        hardware.corner_screws(0.88, 0.6, 0.03, 0.009, STEEL, at=(0, -0.013, 0))


@prop
def lock_plate():
    """A steel plate with two keyholes, 0.35 apart: "left" for the soap key, "right" for the toilet key."""
    box((0.56, 0.02, 0.24), CABINET, (0, -0.01, 0), bevel=0.006)
    hardware.corner_screws(0.56, 0.24, 0.025, 0.007, at=(0, -0.02, 0))
    for x in -0.14, 0.14:
        cylinder(0.05, 0.012, BRASS, (x, -0.026, 0), UPRIGHT, bevel=0.003, sides=40)
        ring(0.05, 0.004, IRON, (x, -0.03, 0), UPRIGHT)
        hardware.keyhole(0.05, at=(x, -0.032, 0))


@prop
def generator():
    """A diesel generating set on its skid, 2.6 long along X, its control box facing -Y.

    Named: "socket" (where the cable goes), "stopped" and "running" (the lamps of each state).
    """
    box((2.7, 1.0, 0.16), IRON, (0, 0, 0.08), bevel=0.01)
    for side in -1, 1:
        _stripes(2.7, 0.1, (0, side * 0.501, 0.08), (90, 0, 0 if side < 0 else 180), seed=side + 3)
    # The engine: a block with cooling ribs, a radiator at the left end.
    body = box((1.3, 0.78, 0.8), HAZARD, (-0.35, 0, 0.56), bevel=0.03)
    for x in np.linspace(-0.9, 0.2, 12):
        box((0.03, 0.8, 0.5), HAZARD_WORN, (x, 0, 0.6), bevel=0.008)
    box((1.34, 0.82, 0.05), IRON, (-0.35, 0, 0.98), bevel=0.01)
    cut(body, box((0.2, 0.2, 0.2), HAZARD, (-0.35, 0, 0.2), bevel=0))
    box((0.2, 0.9, 1.05), IRON, (-1.15, 0, 0.68), bevel=0.02)
    box((0.04, 0.74, 0.84), BLACK, (-1.27, 0, 0.68), bevel=0.004)
    for z in np.linspace(0.32, 1.04, 17):
        box((0.05, 0.76, 0.014), STEEL, (-1.27, 0, z), bevel=0.002)
    # The alternator: a drum at the right end, joined to the engine by a flywheel.
    with thing(at=(0.35, 0, 0.66)):
        lathe([(0, 0.0), (0.4, 0.0), (0.42, 0.02), (0.42, 0.08), (0, 0.08)], IRON, HERE, ALONG_X, bend=0.01)
        lathe([(0, 0.08), (0.36, 0.08), (0.36, 0.85), (0.3, 0.9), (0, 0.9)], HAZARD, HERE, ALONG_X, bend=0.03)
        for x in np.linspace(0.2, 0.75, 6):
            ring(0.362, 0.01, HAZARD_WORN, (x, 0, 0), ALONG_X)
    # Exhaust up to the ceiling.
    hardware.pipe_run([(-0.5, 0.1, 1.0), (-0.5, 0.1, 1.3), (-0.5, 0.6, 1.6), (-0.5, 0.6, 3.2)], 0.06, IRON, 0.9)
    with thing(at=(-0.3, -0.41, 0.62)):
        box((0.5, 0.06, 0.36), CABINET, (0, 0.03, 0), bevel=0.008)
        hardware.gauge(0.055, 0.0, at=(-0.12, -0.005, 0.04))
        for x, colour, name in (0.06, "#ff3018", "stopped"), (0.16, "#40e060", "running"):
            lamps.indicator(colour, lit=False, radius=0.016, at=(x, -0.002, 0.06))
            with thing(name, hidden=True):
                lamps.indicator(colour, radius=0.016, watts=0.6, at=(x, -0.004, 0.06))
        hardware.switch(at=(0.11, -0.002, -0.09))
    with thing("socket", (0.95, -0.37, 0.4)):
        box((0.24, 0.1, 0.24), CABINET, (0, 0.05, 0), bevel=0.01)
        lathe([(0.075, 0), (0.075, 0.06), (0.06, 0.07), (0.05, 0.02), (0, 0.02)], HAZARD, HERE, UPRIGHT, bend=0.005)
        for x, z in arc(0.025, 90, 450, 3):
            cylinder(0.007, 0.01, plastic("#050505", 1), (x, -0.025, z), UPRIGHT, bevel=0, sides=12)
        signs.decal(emblems.alone(emblems.bolt, pictures.INK), 0.05, at=(0, -0.001, 0.15))


@prop
def industrial_plug():
    """The cable's end: a yellow plug 0.2 long along -X, its pins at the origin pointing -X."""
    lathe([(0.07, 0), (0.07, 0.09), (0.05, 0.13), (0.032, 0.2), (0.032, 0.24)], HAZARD, HERE, (0, -90, 0), bend=0.01)
    for y, z in arc(0.025, 90, 450, 3):
        cylinder(0.006, 0.03, BRASS, (0.005, y, z), ALONG_X, bevel=0.001, sides=10)
    ring(0.07, 0.006, BLACK, (-0.09, 0, 0), ALONG_X)


@prop
def coiled_cable(points, radius=0.022):
    tube(points, radius, RUBBER, bend=0.12)


def cable_path(start, end, coils=0, lie=0.022):
    """A thick cable lying across a floor from `start` to `end`, in gentle curves and `coils` loose loops."""
    path = []
    for t in np.linspace(0, 1, 14):
        x, y = np.add(start[:2], np.multiply(np.subtract(end[:2], start[:2]), t))
        path.append((x + 0.12 * sin(t * 7), y + 0.08 * cos(t * 5), lie))
    for angle in np.linspace(0, coils * 6.28, int(coils * 12)):
        path.append((end[0] + 0.25 * cos(angle) - 0.25, end[1] + 0.2 * sin(angle), lie + angle * 0.006))
    return path


def inspection_lamp(at, towards, watts=60, size=0.5):
    """The soft light straight in front of what turns, so that its shading does not turn with it."""
    area_lamp("#fff4e4", watts, at, towards, size)
