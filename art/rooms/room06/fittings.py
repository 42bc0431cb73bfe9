"""The kitchen's own equipment: stainless steel, worn where the cooks lean on it."""

import random
from math import cos, sin

import numpy as np
from kit.materials import glow, haze, liquid, metal, paint, plastic, printed
from kit.palette import BLACK, BRASS, CHROME, ENAMEL, IRON, RUBBER
from kit.shader import Shader
from kit.shapes import ball, block, box, cut, cylinder, lathe, mesh, panel, ring, rod, shadowless, tube, tubes
from kit.stage import UPRIGHT, point_lamp, prop, thing
from props import doors, hardware
from props.items import gas_bottle
from props.items.parts import YELLOW

from . import pictures


def _stainless(colour, rough):
    """Steel rubbed with a fine grain, a few millimetres to a streak, and smudged by hands in broad soft patches.

    The grain is far finer than a floor tile as it is reflected, so the chequer shows in the steel as a soft blur.
    """
    s = Shader()
    grain = s.pattern("clouds", (0.5, 0.006, 0.006))
    streak, _, _ = s.split(grain)
    smudge = s.clouds(0.9)[0]
    tint = s.stain(s.ramp(streak, 0.3, 0.7, 0, 0.22), colour, "#787e84")
    tint = s.stain(s.ramp(smudge, 0.45, 0.75, 0, 0.08), tint, "#b0a898")
    roughness = s.mix(s.ramp(smudge, 0.4, 0.7), s.ramp(streak, 0, 1, rough * 0.9, rough * 1.15), rough * 1.4)
    return s.finish(s.surface(colour, tint, roughness, s.uneven(grain, 0.015), 0.9))


STAINLESS = _stainless("#b8bec4", 0.42)
BRUSHED = _stainless("#a4aab0", 0.5)
GRATE = paint("#26262a", 0.5, "#5a3a22", rough=0.5, metal=0.6, size=0.2)
KNOB = plastic("#18181a", 0.35)
FAT = liquid("#4a3010", 0.05)
DIRTY_WATER = liquid("#4a3c22", 0.2)
SUDS = plastic("#8c8572", 0.45, dirt=0.8)
# Gas hose is orange, so that a loose end and a fitted one are told apart at a glance.
HOSE = plastic("#c8501c", 0.45, dirt=0.6)
FLAME = haze("#2a5cff", 4, fade=0.8)
FLAME_CORE = haze("#8cc0ff", 5, fade=0.6)
# Where the burners stand on the hob, from the range's back edge, and which one the paper goes over.
BURNERS = {"frontLeft": (-0.22, -0.5), "frontRight": (0.22, -0.5), "backLeft": (-0.22, -0.2), "backRight": (0.22, -0.2)}
HOB = 0.9
COMPARTMENT = (0.225, -0.7, 0.42)


def _burner(name, x, y):
    with thing(name, (x, y, HOB)):
        cylinder(0.075, 0.018, BRASS, (0, 0, 0.009), bevel=0.003)
        cylinder(0.05, 0.012, GRATE, (0, 0, 0.024), bevel=0.003)
        for angle in range(0, 360, 90):
            rod((0.05 * cos(np.radians(angle)), 0.05 * sin(np.radians(angle)), 0.05), (0, 0, 0.05), 0.006, GRATE)
        with thing("flame", hidden=True):
            # A ring of small blue tongues, each with a pale heart, round the burner's crown.
            for angle in np.linspace(0, 360, 18, endpoint=False):
                at = (0.062 * cos(np.radians(angle)), 0.062 * sin(np.radians(angle)), 0.04)
                tongue = [(0.011, 0), (0.009, 0.02), (0.004, 0.04), (0, 0.05)]
                shadowless(lathe(tongue, FLAME, at, (0, -22, angle), bend=0.01, sides=10))
                shadowless(lathe([(0.005, 0), (0.004, 0.012), (0, 0.02)], FLAME_CORE, at, (0, -22, angle), sides=8))
            # Low among the tongues, below a pan's base, so that a pot on the burner is lit from beneath.
            point_lamp("#6a9cff", 4, (0, 0, 0.045), 0.04)


@prop
def gas_range():
    """A four-burner range against the wall, its back at y = 0 and its hob at z = 0.9.

    Named: the burners as in BURNERS, each with its hidden "flame"; "knob", the front-left burner's tap; "cover", the
    screwed panel over the bottle's compartment at the right; "hose", the supply's loose end; "connected", the hose
    on the bottle's valve; "gauge/needle", the supply's pressure; "bottle", the gas bottle in its place.
    """
    x, depth = 0.45, 0.7
    left = block((-x, x), (-depth, 0), (0.06, HOB - 0.03), STAINLESS, 0.008)
    cut(left, box((0.4, 0.7, 0.74), IRON, (COMPARTMENT[0], -0.4, COMPARTMENT[2]), bevel=0))
    block((-x + 0.02, x - 0.02), (-depth + 0.03, -0.02), (0, 0.06), BLACK)
    block((-x - 0.01, x + 0.01), (-depth - 0.02, 0.02), (HOB - 0.035, HOB), BRUSHED, 0.006)
    block((-x, x), (-0.04, 0.02), (HOB, HOB + 0.22), STAINLESS, 0.006)
    # The compartment's lining, dark and sooty, with the regulator's pipe coming through its back.
    liner = paint("#2a2a2c", 0.4, rough=0.7, size=0.3)
    block((0.03, 0.42), (-0.06, -0.04), (0.08, 0.8), liner, 0)
    # The supply comes through the compartment's left side; its loose hose lies on the floor for want of a bottle.
    cylinder(0.02, 0.03, BRASS, (0.05, -0.5, 0.55), (0, 90, 0), sides=6)
    with thing("hose"):
        tube(
            [(0.06, -0.5, 0.55), (0.12, -0.6, 0.4), (0.15, -0.62, 0.12), (0.22, -0.58, 0.08), (0.3, -0.5, 0.075)],
            0.012,
            HOSE,
        )
        cylinder(0.016, 0.04, BRASS, (0.32, -0.48, 0.078), (0, 90, 30), sides=6)
    with thing("connected", hidden=True):
        tube([(0.06, -0.5, 0.55), (0.12, -0.52, 0.64), (0.2, -0.42, 0.68), (0.225, -0.37, 0.66)], 0.012, HOSE)
        cylinder(0.016, 0.035, BRASS, (0.225, -0.365, 0.645), sides=6)
    with thing(at=(0.11, -0.64, 0.3)):
        rod((0, 0.04, -0.05), (0, 0.2, -0.05), 0.008, IRON)
        with thing("dial"):
            hardware.gauge(0.04, 0.05, BRASS, pictures.gas_gauge(), name="gauge")
    # The control strip under the hob's lip: four taps, the front-left one at the far left.
    for index, knob_x in enumerate((-0.33, -0.11, 0.11, 0.33)):
        with thing("knob" if index == 0 else None, (knob_x, -depth - 0.005, HOB - 0.08), (90, 0, 0)):
            lathe([(0.032, 0), (0.03, 0.028), (0, 0.032)], KNOB, bend=0.006)
            box((0.008, 0.04, 0.012), ENAMEL, (0, 0.0, 0.03), bevel=0.002)
        ring(0.04, 0.003, CHROME, (knob_x, -depth - 0.003, HOB - 0.08), UPRIGHT)
    for name, (bx, by) in BURNERS.items():
        _burner(name, bx, by)
    grate = [[(gx, -0.66, HOB + 0.045), (gx, -0.04, HOB + 0.045)] for gx in (-0.4, -0.05, 0.05, 0.4)]
    grate += [[(-0.42, gy, HOB + 0.045), (0.42, gy, HOB + 0.045)] for gy in (-0.64, -0.35, -0.06)]
    tubes(grate, 0.009, GRATE, bend=0)
    # The oven at the left, its window black with old grease.
    with thing(at=(-0.225, -depth, 0)):
        block((-0.2, 0.2), (-0.025, 0.0), (0.1, 0.74), STAINLESS, 0.01)
        block((-0.13, 0.13), (-0.03, -0.02), (0.3, 0.6), plastic("#0c0a08", 0.15), 0.004)
        tube([(-0.16, -0.03, 0.68), (-0.16, -0.07, 0.68), (0.16, -0.07, 0.68), (0.16, -0.03, 0.68)], 0.011, CHROME)
    with thing("cover", (COMPARTMENT[0], -depth - 0.002, 0)):
        _cover()
    with thing("bottle", (COMPARTMENT[0], -0.34, 0.062), hidden=True):
        gas_bottle(scale=0.9)


def _cover():
    """The panel over the compartment, louvred for the gas and held by four screws."""
    block((-0.205, 0.205), (-0.012, 0.0), (0.075, 0.79), BRUSHED, 0.006)
    for z in np.linspace(0.2, 0.62, 8):
        box((0.26, 0.012, 0.022), BRUSHED, (0, -0.016, z), (25, 0, 0), bevel=0.002)
    panel((0.09, 0.09), printed(pictures.flame_mark(), 0.3), (0, -0.0126, 0.7), UPRIGHT)
    for sx in -0.175, 0.175:
        for sz in 0.1, 0.765:
            hardware.screw(0.009, CHROME, at=(sx, -0.013, sz), turn=(90, 0, sx * 200))


@prop
def fryer():
    """A deep fat fryer, 0.5 wide, its back at y = 0 and its rim at z = 0.9, with a basket hung up to drip.

    The fat's surface is at z = 0.72, out of reach of a hand.
    """
    body = block((-0.25, 0.25), (-0.7, 0), (0.06, 0.9), STAINLESS, 0.008)
    cut(body, box((0.38, 0.46, 0.5), BRUSHED, (0, -0.33, 0.88), bevel=0))
    block((-0.19, 0.19), (-0.56, -0.1), (0.71, 0.72), FAT, 0)
    block((-0.24, 0.24), (-0.04, 0.02), (0.9, 1.12), STAINLESS, 0.006)
    block((-0.23, 0.23), (-0.68, -0.01), (0, 0.06), BLACK)
    # Old fat has run down the front and crusted on the rim.
    panel((0.4, 0.2), printed(pictures.grease_runs(), 0.1, 0.2), (0, -0.7025, 0.78), UPRIGHT)
    with thing(at=(0, -0.7, 0.5)):
        cylinder(0.03, 0.03, KNOB, (0.14, -0.01, 0.3), UPRIGHT)
        cylinder(0.012, 0.02, glow("#401008", 0.3), (-0.14, -0.01, 0.3), UPRIGHT)
    # The basket, hooked on the back rail, dripping.
    with thing(at=(0, -0.13, 1.0), turn=(-28, 0, 0)):
        frame = [(-0.15, -0.1, 0), (0.15, -0.1, 0), (0.15, 0.1, 0), (-0.15, 0.1, 0), (-0.15, -0.1, 0)]
        tube(frame, 0.005, CHROME, bend=0.02)
        tube([(p[0], p[1], -0.14) for p in frame], 0.005, CHROME, bend=0.02)
        tubes(
            [[(gx, -0.1, 0), (gx, -0.1, -0.14), (gx, 0.1, -0.14), (gx, 0.1, 0)] for gx in np.linspace(-0.15, 0.15, 9)],
            0.0025,
            CHROME,
        )
        tube([(0, -0.1, -0.02), (0, -0.3, 0.02)], 0.009, RUBBER)


@prop
def sink_unit():
    """A steel sink with a drainer at its right, 1.1 wide, its back at y = 0 and its rim at z = 0.9.

    Named: "water", the dirty water in the bowl; the bowl's floor is at z = 0.64.
    """
    top = block((-0.55, 0.55), (-0.66, 0), (0.86, 0.9), STAINLESS, 0.006)
    cut(top, box((0.5, 0.42, 0.6), BRUSHED, (-0.22, -0.33, 0.92), bevel=0.02))
    inside = metal("#7c8288", 0.42, size=0.3)
    bowl = block((-0.48, 0.04), (-0.55, -0.11), (0.62, 0.88), inside, 0.01)
    cut(bowl, box((0.48, 0.4, 0.5), inside, (-0.22, -0.33, 0.89), bevel=0.02))
    cylinder(0.025, 0.004, IRON, (-0.22, -0.33, 0.642), bevel=0)
    for rx in np.linspace(0.12, 0.5, 9):
        box((0.012, 0.44, 0.006), BRUSHED, (rx, -0.34, 0.903), bevel=0.002)
    block((-0.55, 0.55), (-0.04, 0.0), (0.9, 1.05), STAINLESS, 0.005)
    # The cupboard under it, its doors dented, on legs.
    cupboard = block((-0.53, 0.53), (-0.6, -0.02), (0.16, 0.86), STAINLESS, 0.008)
    cut(cupboard, box((0.54, 0.46, 0.4), BRUSHED, (-0.22, -0.33, 0.8), bevel=0))
    for side in -1, 1:
        box((0.008, 0.012, 0.6), BLACK, (0, -0.606, 0.5))
        tube(
            [
                (side * 0.06, -0.61, 0.62),
                (side * 0.06, -0.64, 0.62),
                (side * 0.06, -0.64, 0.48),
                (side * 0.06, -0.61, 0.48),
            ],
            0.007,
            CHROME,
        )
        for ly in -0.56, -0.06:
            cylinder(0.018, 0.16, STAINLESS, (side * 0.5, ly, 0.08), bevel=0.002)
    # A swan-necked tap over the bowl.
    with thing(at=(-0.22, -0.05, 0.9)):
        cylinder(0.025, 0.04, CHROME, (0, 0, 0.02))
        tube([(0, 0, 0.03), (0, 0, 0.32), (0, -0.2, 0.32), (0, -0.2, 0.26)], 0.013, CHROME, bend=0.09)
        for side in -1, 1:
            cylinder(0.016, 0.05, CHROME, (side * 0.12, 0, 0.03))
            box((0.06, 0.012, 0.012), CHROME, (side * 0.12, 0, 0.06), bevel=0.003)
    with thing("water", hidden=True):
        block((-0.46, 0.02), (-0.53, -0.13), (0.77, 0.772), DIRTY_WATER, 0)
        # A scum of grey suds and crumbs of fat floats on what the card left behind.
        pick = random.Random(5)
        for sx, sy in (-0.36, -0.45), (-0.3, -0.2), (-0.08, -0.42), (-0.12, -0.22), (-0.4, -0.3):
            for _ in range(14):
                size = pick.uniform(0.005, 0.012)
                at = (sx + pick.gauss(0, 0.035), sy + pick.gauss(0, 0.03), 0.772)
                ball((size, size, size * 0.25), SUDS, at)


@prop
def fridge():
    """An upright steel fridge, 0.8 wide and 1.95 high, its back at y = 0.

    Named: "door", hinged at its right, which rotate("fridge/door", 105) swings open; "pilot", the hidden green lamp
    of a running fridge; "shelf", the middle shelf's top, at z = 0.95 and y = -0.35.
    """
    x, depth = 0.4, 0.72
    shell = block((-x, x), (-depth, 0), (0.08, 1.95), STAINLESS, 0.012)
    cut(shell, box((0.7, 0.76, 1.56), ENAMEL, (0, -0.42, 1.0), bevel=0))
    block((-x + 0.02, x - 0.02), (-depth + 0.03, -0.03), (0, 0.08), BLACK)
    liner = plastic("#dcdcd2", 0.35, dirt=0.6)
    block((-0.35, 0.35), (-0.06, -0.04), (0.22, 1.78), liner, 0)
    for z in 0.55, 0.95, 1.35:
        shelf = [[(sx, -0.66, z), (sx, -0.06, z)] for sx in np.linspace(-0.33, 0.33, 14)]
        tubes(shelf + [[(-0.34, -0.66, z), (0.34, -0.66, z)]], 0.003, CHROME, bend=0)
    block((-0.35, 0.35), (-0.66, -0.06), (0.22, 0.24), liner, 0)
    # The top panel: a grille and the thermostat, and the pilot lamp that lights once there is power.
    with thing(at=(0, -depth, 1.86)):
        for gz in np.linspace(-0.03, 0.05, 5):
            box((0.4, 0.006, 0.008), IRON, (-0.1, -0.004, gz), bevel=0.001)
        cylinder(0.022, 0.01, CHROME, (0.28, -0.005, 0.01), UPRIGHT)
        cylinder(0.015, 0.012, plastic("#1c3020", 0.2), (0.28, -0.01, 0.01), UPRIGHT, bevel=0.002)
        with thing("pilot", hidden=True):
            shadowless(cylinder(0.0152, 0.012, glow("#5cff70", 5), (0.28, -0.0112, 0.01), UPRIGHT, bevel=0.002))
            panel((0.05, 0.028), printed(pictures.thermostat(True), 0.1, 0.3), (0.18, -0.0065, 0.01), UPRIGHT)
        panel((0.05, 0.028), printed(pictures.thermostat(False), 0.1, 0.3), (0.18, -0.006, 0.01), UPRIGHT)
    with thing("door", (x, -depth, 0)):
        block((-0.79, -0.01), (-0.07, 0), (0.1, 1.8), STAINLESS, 0.014)
        block((-0.77, -0.03), (0.0, 0.03), (0.14, 1.76), plastic("#3c3c3a", 0.7), 0.01)
        for hz in 1.25, 0.6:
            rod((-0.72, -0.07, hz), (-0.72, -0.12, hz), 0.012, CHROME)
        rod((-0.72, -0.12, 0.55), (-0.72, -0.12, 1.3), 0.016, CHROME)
        hardware.rivets((-0.78, -0.071, 0.2), (-0.78, -0.071, 1.7), 0.15, 0.006, STAINLESS)
        panel((0.3, 0.1), printed(pictures.grease_runs(), 0.1, 0.3), (-0.55, -0.0705, 0.7), UPRIGHT)


@prop
def fire_door():
    """A red fire door with a push bar, 1.0 wide, in its frame; it opens away, outwards. Named: "leaf"."""
    red = paint("#9a2c1c", 0.45, "#3c3430", rough=0.35, size=0.5)
    doors.door_frame(1.0, 2.1, IRON)
    with doors.leaf(1.0, -1, 0, -0.02):
        block((-0.49, 0.49), (0, 0.05), (0.015, 2.09), red)
        for z in 0.35, 1.75:
            block((-0.42, 0.42), (-0.008, 0.0), (z - 0.25, z + 0.25), red)
        for side in -1, 1:
            box((0.05, 0.05, 0.05), BLACK, (side * 0.4, -0.03, 1.05), bevel=0.008)
        rod((-0.42, -0.07, 1.05), (0.42, -0.07, 1.05), 0.022, CHROME)
        for side in -1, 1:
            rod((side * 0.4, -0.02, 1.05), (side * 0.4, -0.07, 1.05), 0.016, CHROME)
        panel((0.3, 0.3), printed(pictures.way_out(), 0.3, 0.3), (0, -0.009, 1.5), UPRIGHT)


@prop
def smoke_detector():
    """A round detector on a wall, its back at y = 0, 0.14 across."""
    lathe([(0, 0), (0.07, 0), (0.07, 0.02), (0.06, 0.04), (0, 0.045)], plastic("#e8e6dc", 0.3), turn=UPRIGHT, bend=0.01)
    for angle in range(0, 360, 30):
        box(
            (0.03, 0.004, 0.004),
            plastic("#a8a49a"),
            (0.04 * cos(np.radians(angle)), -0.035, 0.04 * sin(np.radians(angle))),
            (0, -angle, 0),
            bevel=0,
        )
    cylinder(0.006, 0.006, glow("#ff2010", 4), (0.035, -0.045, -0.03), UPRIGHT, bevel=0)
    panel((0.05, 0.05), printed(pictures.smoke_mark(), 0.2, 0.3), (0, -0.0455, 0.0), UPRIGHT)


@prop
def card_reader():
    """A reader beside the storage door, 0.12 wide, its back at y = 0: a slot, the crate of the card, a lamp.

    Named: "red" and "green", the lamps of a locked and an opened door.
    """
    box((0.12, 0.04, 0.2), plastic("#c8c0a8", 0.35, dirt=0.6), (0, -0.02, 0), bevel=0.01)
    box((0.09, 0.02, 0.012), BLACK, (0, -0.04, 0.055), bevel=0.002)
    panel((0.08, 0.08), printed(pictures.crate_mark(), 0.2, 0.3), (0, -0.0405, -0.025), UPRIGHT)
    with thing("red"):
        cylinder(0.008, 0.006, glow("#ff2a14", 4), (-0.03, -0.042, 0.082), UPRIGHT, bevel=0)
    with thing("green", hidden=True):
        cylinder(0.008, 0.006, glow("#40ff60", 4), (0.03, -0.042, 0.082), UPRIGHT, bevel=0)
    cylinder(0.008, 0.006, plastic("#103014", 0.2), (0.03, -0.041, 0.082), UPRIGHT, bevel=0)


@prop
def prep_table():
    """The steel table in the middle of the kitchen, 1.8 by 0.8, its top at z = 0.9."""
    block((-0.9, 0.9), (-0.4, 0.4), (0.86, 0.9), STAINLESS, 0.008)
    block((-0.86, 0.86), (-0.36, 0.36), (0.2, 0.23), STAINLESS, 0.004)
    for sx in -0.84, 0.84:
        for sy in -0.34, 0.34:
            cylinder(0.02, 0.86, STAINLESS, (sx, sy, 0.43), bevel=0.002)
            cylinder(0.024, 0.02, RUBBER, (sx, sy, 0.01))


@prop
def hood(width=1.2):
    """An extractor hood over the range, its back at y = 0 and its bottom edge at z = 0."""
    w = width / 2
    points = [(-w, -0.8, 0), (w, -0.8, 0), (w, 0, 0), (-w, 0, 0)]
    points += [(-0.25, -0.35, 0.5), (0.25, -0.35, 0.5), (0.25, 0, 0.5), (-0.25, 0, 0.5)]
    mesh(points, [(0, 1, 5, 4), (1, 2, 6, 5), (3, 0, 4, 7), (4, 5, 6, 7), (0, 3, 2, 1)], BRUSHED, crease=30)
    block((-w - 0.01, w + 0.01), (-0.82, 0.0), (-0.04, 0.0), STAINLESS, 0.006)
    block((-0.25, 0.25), (-0.35, 0), (0.5, 1.2), BRUSHED, 0.004)
    for fx in np.linspace(-w + 0.1, w - 0.1, 6):
        box((0.14, 0.7, 0.004), IRON, (fx, -0.4, -0.042), bevel=0.001)


@prop
def pipe_tile(sides, gauge):
    """One tile of the gas manifold, 0.106 square and lying face up: pipes from its middle to the open `sides`.

    `sides` holds "N", "E", "S" and "W" for the document's up, right, down and left. A tile with one opening ends in a
    gauge. The plate is the same for every tile, so that nothing but the pipes tells how one stands.
    """
    plate = paint("#34404a", 0.12, "#1c1e22", rough=0.5, metal=0.3, dirt=0.3, size=0.2)
    hub = paint("#b08a3c", 0.2, "#3a3230", rough=0.45, metal=0.5, size=0.1)
    box((0.106, 0.106, 0.008), plate, (0, 0, 0.004), bevel=0.004)
    for cx in -0.043, 0.043:
        for cy in -0.043, 0.043:
            hardware.screw(0.0045, CHROME, at=(cx, cy, 0.008), turn=(0, 0, 45))
    towards = {"N": (0, 1), "E": (1, 0), "S": (0, -1), "W": (-1, 0)}
    for side in sides:
        dx, dy = towards[side]
        rod((0, 0, 0.02), (dx * 0.0555, dy * 0.0555, 0.02), 0.0125, YELLOW)
        cylinder(0.016, 0.012, BRASS, (dx * 0.047, dy * 0.047, 0.02), (0, 90, 0) if dx else (90, 0, 0), sides=6)
    if gauge:
        facing = {"S": 0, "E": 90, "N": 180, "W": -90}[sides]
        hardware.gauge(0.028, 0.5, BRASS, pictures.gas_gauge(), at=(0, 0, 0.016), turn=(-90, 0, facing))
    else:
        cylinder(0.021, 0.032, hub, (0, 0, 0.022), sides=8, bevel=0.003)
        cylinder(0.01, 0.006, IRON, (0, 0, 0.04), sides=6, bevel=0.001)
