"""What is found in the laundry: the acids and the washing."""

from math import cos, sin, tau

import numpy as np

from kit.drawing import Drawing
from kit.materials import cloth, glow, plastic, printed, stone
from kit.shapes import arc, ball, cushion, cylinder, folds, lathe, limb, panel, sheet, slab
from kit.stage import prop

from .parts import DARK, WHITE, luminous, translucent

FLASK = translucent("#d8ecf0", 0.16)
ORANGE_CLOTH = cloth("#ec7c24", dirt=0.3)


def _striped(across):
    return cloth("#ece8dc", "#3868b0", pitch=0.05, share=0.38, across=across, dirt=0.3)


def _warning(at, size, lean=0):
    sign = Drawing(100, 100)
    sign.polygon([(50, 8), (94, 86), (6, 86)], "#f8d020", "#181818", 7)
    sign.text("!", 50, 59, 52, "#181818")
    panel((size, size), printed(sign, 0.2, 0.3), at, (90 - lean, 0, 0))


@prop
def acid_blue():
    """A square bottle, 0.2 high."""
    lathe([(0, 0), (0.05, 0), (0.05, 0.13), (0.02, 0.15), (0.018, 0.175)], FLASK, bend=0.012, square=4)
    lathe([(0, 0.005), (0.046, 0.005), (0.046, 0.112), (0, 0.112)], luminous("#1870f0"), bend=0.006, square=4)
    lathe([(0.022, 0.168), (0.022, 0.198), (0, 0.198)], WHITE, bend=0.004, flutes=14)
    _warning((0, -0.0508, 0.062), 0.062)


@prop
def acid_green():
    """A round-bellied bottle with a cork, 0.2 high."""
    belly = [(0, 0), *arc(0.066, -62, 72, 14, (0, 0.058))]
    lathe([*belly, (0.017, 0.135), (0.017, 0.17), (0.023, 0.172), (0.023, 0.18), (0.015, 0.18)], FLASK)
    lathe([(0, 0.004), *arc(0.062, -60, 28, 10, (0, 0.058)), (0, 0.087)], luminous("#38c828"))
    lathe([(0.014, 0.162), (0.018, 0.2), (0, 0.2)], stone("#c89860", size=0.05), bend=0.003)
    _warning((0, -0.067, 0.058), 0.05)


@prop
def acid_combo():
    """A conical flask that froths over, 0.22 high."""
    lathe([(0, 0), (0.085, 0), (0.022, 0.125), (0.022, 0.16), (0.029, 0.168)], FLASK, bend=0.016)
    lathe([(0, 0.004), (0.079, 0.004), (0.031, 0.1), (0, 0.1)], luminous("#c030e0", 0.6), bend=0.012)
    froth = plastic("#f0c0ff", 0.3, 0)
    for x, y in arc(0.018, steps=6):
        ball(0.015 + x / 6, froth, (x, y, 0.172 + y / 4))
    for x, z, radius in (0, 0.184, 0.016), (0.026, 0.153, 0.008), (0.03, 0.21, 0.008), (-0.018, 0.217, 0.006):
        ball(radius, froth, (x, -0.01, z))
    for x, z in (0.004, 0.112), (-0.006, 0.13), (0.005, 0.146):
        ball(0.006, glow("#e890ff", 1), (x, 0, z))
    _warning((0, -0.0625, 0.05), 0.055, 27)


@prop
def cloth1():
    """A striped sheet, folded, 0.36 by 0.28."""
    stripes = _striped("x")
    for layer in range(3):
        cushion((0.36 - 0.008 * layer, 0.28, 0.036), stripes, (0, 0, 0.018 + 0.03 * layer), layer * 3, rumple=0.004)

    def flap(u, v):
        over = max(0, 0.3 - v) / 0.3
        y = -0.152 + 0.25 * max(0, v - 0.22) ** 1.2 * (1.3 - 0.6 * u) - 0.01 * over
        return (u - 0.5) * 0.33, y, 0.104 - 0.08 * over**2 * (0.4 + 0.6 * u) + 0.003 * folds(u * 3, v * 3, 0)

    sheet(flap, stripes, turn=6, thickness=0.004)


@prop
def cloth2():
    """An orange prison shirt, spread out, 0.46 by 0.4."""

    def body(u, v):
        across = 2 * u - 1
        y = -0.2 + v * (0.4 - 0.035 * abs(across) ** 2)
        return (
            across * (0.125 + 0.005 * sin(v * 9)),
            y,
            0.004 + 0.016 * (1 - across**6) + 0.004 * folds(u * 2, v * 2, 4),
        )

    sheet(body, ORANGE_CLOTH, thickness=0.004)
    for side in -1, 1:

        def sleeve(u, v):
            x, y = side * (0.115 + u * (0.075 + 0.05 * v)), 0.045 + 0.122 * v - u * (0.04 + 0.035 * v)
            return x, y, 0.004 + 0.014 * sin(v * tau / 2) ** 0.5 + 0.003 * folds(u * 2, v, side)

        sheet(sleeve, ORANGE_CLOTH, thickness=0.004, steps=(14, 14))
        collar = [(0, 0.135), (side * 0.045, 0.115), (side * 0.07, 0.185), (side * 0.04, 0.21)]
        slab(collar, 0.006, cloth("#f8a050"), (0, 0, 0.028))
    slab([(0, 0.135), (0.042, 0.205), (-0.042, 0.205)], 0.004, cloth("#7c3810"), (0, 0, 0.026), bevel=0)
    for y in np.linspace(-0.15, 0.1, 5):
        cylinder(0.008, 0.004, DARK, (0, y, 0.027), bevel=0.001)
    patch = Drawing(70, 36, "#f0ece0")
    patch.filler(8, 6, 60, 24, "#202020", 22)
    panel((0.07, 0.036), printed(patch), (0.062, 0.06, 0.027))


@prop
def rope():
    """Sheet and shirt, twisted and knotted, in a coil 0.4 across."""

    def centre(t):
        angle, radius = t * tau * 2.15 - 1.2, 0.06 + 0.14 * t
        return np.array((radius * cos(angle) * 1.1, radius * sin(angle), 0.03))

    lengths = [0, 0.3, 0.55, 0.78, 1]
    for index, (start, end) in enumerate(zip(lengths, lengths[1:])):
        material = ORANGE_CLOTH if index % 2 else _striped("x")
        for phase in 0, tau / 2:
            joints = []
            for t in np.linspace(start, end, 30):
                twist, outward = t * 62 + phase, centre(t) * (1, 1, 0) / np.hypot(*centre(t)[:2])
                joints.append((*(centre(t) + 0.012 * (outward * cos(twist) + (0, 0, sin(twist)))), 0.017))
            limb(joints, material)
        for turn, stuff in (20, material), (100, _striped("y") if index % 2 else ORANGE_CLOTH):
            knot = [(x, y, 0.01 * sin(x * 90), 0.02) for x, y in arc(0.024, 0, 330, 8)]
            limb(knot, stuff, centre(end) + (0, 0, 0.008), (60, 0, turn + index * 50))
            tail = [(0, 0, 0, 0.008), (0.03, 0, 0.015, 0.011), (0.062, 0, 0.016, 0.002)]
            limb(tail, stuff, centre(end) + (0, 0, 0.012), turn * 2.2 + index * 70, wide=1.6)
