"""Valve wheels, pipes, the ladder and the cutting torch."""

import numpy as np

from kit.drawing import Drawing
from kit.materials import galvanised, paint, plastic, printed, wood
from kit.shapes import arc, ball, box, cylinder, lathe, panel, ring, rod, rounded, slab, tube
from kit.stage import ALONG_X, UPRIGHT, prop, thing

from .parts import BLUE, BRASS, BRIGHT, COPPER, DARK, FORGED, GREEN, RED, STEEL, WHITE, YELLOW, luminous, spindle, wire


def _valve_wheel(rim, spokes, reach, material):
    """A wheel about 0.3 across that lies on its back and turns about Z. Its pointer shows +Y, as far as `reach`."""
    tube([(*point, 0.03) for point in [*rim, *rim[:2]]], 0.017, material, bend=0)
    for x, y in spokes:
        rod((0, 0, 0.02), (x, y, 0.03), 0.011, material)
    cylinder(0.036, 0.044, material, (0, 0, 0.022), bevel=0.006)
    half = 0.011
    arrow = [(-half, 0), (-half, reach - 0.06), (-0.034, reach - 0.06), (0, reach)]
    slab(arrow + [(-x, y) for x, y in arrow[-2::-1]], 0.008, WHITE, (0, 0, 0.051), bevel=0.002)
    cylinder(0.022, 0.018, BRASS, (0, 0, 0.054), sides=6)


@prop
def vave_circle():
    _valve_wheel(arc(0.13, steps=48), arc(0.13, 90, 450, 5), 0.18, RED)


@prop
def vave_triangle():
    _valve_wheel(rounded(arc(0.175, 90, 450, 3), 0.035, closed=True), arc(0.15, 90, 450, 3), 0.2, YELLOW)


@prop
def vave_square():
    _valve_wheel(rounded(arc(0.163, 45, 405, 4), 0.028, closed=True), arc(0.115, 90, 450, 4), 0.18, BLUE)


@prop
def ladder(height=2.4, width=0.52):
    """A wooden ladder standing in XZ."""
    for side in -1, 1:
        box((0.06, 0.08, height), wood("#d8ac68", "#94642c", "z"), (side * width / 2, 0, height / 2), bevel=0.008)
        for z in 0.05, height - 0.05:
            box((0.066, 0.086, 0.104), RED, (side * width / 2, 0, z), bevel=0.008)
    for z in np.arange(0.26, height - 0.12, 0.28):
        cylinder(0.026, width + 0.075, wood("#e0bc80", "#a0743c", "z"), (0, 0, z), ALONG_X, bevel=0.005)


@prop
def small_pipe():
    """A copper link with a brass nut at each end, 0.3 long, centred on the origin."""
    spindle([(0.013, -0.15), (0.018, -0.15), (0.018, 0.15), (0.013, 0.15), (0.013, -0.15)], COPPER)
    for x in -0.12, 0.12:
        cylinder(0.027, 0.028, BRASS, (x, 0, 0), ALONG_X, sides=6)


@prop
def small_pipes():
    """Three short copper pipes."""
    for x, y, turn in (-0.02, -0.058, -4), (0.015, 0, 0), (-0.005, 0.058, 5):
        small_pipe(at=(x, y, 0.025), turn=turn)


@prop
def big_pipe(length=1.3):
    """A galvanised pipe with an elbow on its right end."""
    zinc, end, axis = galvanised("#b8c0c8", 0.3), length / 2, (0, 0, 0.05)
    thread = [(0.035 + 0.003 * (step % 2), -end + step * 0.006) for step in range(12)]
    spindle([(0.028, 0), (0.028, -end), *thread, (0.038, end - 0.1)], zinc, axis)
    rusty = paint("#8c8478", 0.8, "#9c5428", metal=0.4, size=0.3)
    tube([(end - 0.15, 0, 0.05), (end - 0.04, 0, 0.05), (end - 0.04, -0.11, 0.05)], 0.044, rusty, bend=0.06)
    collar = [(0.032, -0.018), (0.052, -0.018), (0.052, 0.018), (0.032, 0.018), (0.032, -0.018)]
    for x in end - 0.15, -end * 0.3:
        spindle(collar, rusty, (x, 0, 0.05), bend=0.004)
    lathe(collar, rusty, (end - 0.04, -0.12, 0.05), UPRIGHT, bend=0.004)


@prop
def torch(lit=False):
    """A cutting torch, 0.42 long, with the stubs of its two hoses at the left."""
    z = 0.024
    spindle([(0, -0.15), (0.02, -0.15), (0.02, -0.01), (0, -0.01)], BRASS, (0, 0, z), flutes=12, bend=0.004)
    box((0.036, 0.062, 0.03), BRASS, (-0.158, 0, z), bevel=0.008)
    box((0.03, 0.046, 0.03), BRASS, (0, 0, z), bevel=0.006)
    for side, colour in (-1, RED), (1, GREEN):
        rod((0, side * 0.011, z), (0.16, side * 0.011, z), 0.0065, BRIGHT)
        tube([(-0.17, side * 0.016, z), (-0.225, side * 0.022, z)], 0.0105, colour)
        lathe(
            [(0, 0), (0.017, 0), (0.017, 0.016), (0, 0.016)],
            colour,
            (-0.158, side * 0.036, z),
            (-side * 90, 0, 0),
            flutes=8,
        )
    wire([(0.0, 0.022, z), (-0.015, 0.042, z), (-0.115, 0.046, z)], 0.0055, BRIGHT, 0.02)
    with thing(at=(0.162, 0.012, z), turn=-68):
        spindle([(0, -0.016), (0.017, -0.016), (0.017, 0.036), (0, 0.036)], BRASS, bend=0.006)
        spindle([(0.012, 0.036), (0.011, 0.065), (0.005, 0.088), (0, 0.088)], COPPER)
        if lit:
            spindle([(0.004, 0.088), (0.022, 0.12), (0, 0.2)], luminous("#58b0ff", 2), bend=0.03)


def _gauge(full, at):
    face = Drawing(100, 100)
    face.circle(50, 50, 49, "#f4f0e4")
    face.circle(50, 54, 33, None, "#d82818", 13, 150, 215)
    face.circle(50, 54, 33, None, "#20a838", 13, 310, 390)
    face.line([(50, 56), (88, 48) if full else (14, 62)], "#101010", 8)
    with thing(at=at, turn=UPRIGHT):
        cylinder(0.046, 0.026, BRASS, bevel=0.004)
        panel((0.08, 0.08), printed(face, 0.1, 0.2), (0, 0, 0.0136))


@prop
def gas_cylinder(material, full):
    """0.17 across and 0.62 high."""
    lathe(
        [(0, 0), (0.085, 0), (0.085, 0.02), (0.085, 0.4), (0.08, 0.48), (0.024, 0.5), (0.024, 0.52)],
        material,
        bend=0.04,
    )
    lathe([(0.0858, 0.33), (0.0858, 0.37)], WHITE if full else FORGED)
    cylinder(0.016, 0.1, BRASS, (0, 0, 0.55))
    ring(0.03, 0.008, STEEL, (0, 0, 0.612))
    ball((0.03, 0.03, 0.01), STEEL, (0, 0, 0.607))
    _gauge(full, (0, -0.03, 0.55))


@prop
def bottles_collect(toppled=False):
    """The torch's two bottles, dull, their gauges at nought. For their icon one has `toppled` against the other."""
    red, green = (paint(colour, 0.75, "#8c7864", rough=0.6, size=0.4) for colour in ("#a4645c", "#6c8c74"))
    gas_cylinder(red, False, at=(-0.1, 0, 0))
    gas_cylinder(green, False, at=(0.42, 0, 0.05) if toppled else (0.1, 0, 0), turn=(0, -42 * toppled, 0))


@prop
def bottles_full():
    """The two bottles, bright and strapped together, with their gauges in the green."""
    gas_cylinder(RED, True, at=(-0.1, 0, 0))
    gas_cylinder(GREEN, True, at=(0.1, 0, 0))
    slab(
        rounded([(-0.195, -0.089), (0.195, -0.089), (0.195, 0.089), (-0.195, 0.089)], 0.07, True),
        0.04,
        YELLOW,
        (0, 0, 0.17),
    )
    box((0.05, 0.012, 0.055), DARK, (0, -0.092, 0.17))


@prop
def bottles_torch(lit=False):
    """The full bottles with the torch on their hoses, leaning at their right."""
    bottles_full()
    torch(lit, at=(0.33, -0.04, 0.36), turn=(90, -72, 0), scale=1.25)
    for x, y, colour in (-0.1, -0.13, "#d03020"), (0.1, -0.11, "#30a048"):
        hose = [
            (x, 0, 0.55),
            (x + 0.09, -0.03, 0.56),
            (x + 0.08, y, 0.36),
            (x / 2 + 0.08, y, 0.02),
            (0.22 - x / 4, -0.07, 0),
        ]
        tube([*hose, (0.245 - x / 4, -0.07, 0.1)], 0.013, plastic(colour, 0.5), (0, 0, 0.012), bend=0.1)
