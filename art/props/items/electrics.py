"""Bulbs, wires and the car's battery."""

from math import cos, sin, tau

import numpy as np

from kit.drawing import Drawing
from kit.materials import glow, plastic, printed
from kit.shapes import arc, box, cylinder, lathe, panel, tube, tubes
from kit.stage import UPRIGHT, prop, thing

from .parts import BRASS, COPPER, DARK, STEEL, WHITE, luminous, wire


def _bulb(profile, material, **options):
    """A bulb about 0.14 high that stands on its screw."""
    thread = [(0.0145 + 0.002 * (step % 2), 0.008 + step * 0.0035) for step in range(8)]
    lathe([(0, 0), (0.006, 0), (0.012, 0.008)], DARK)
    lathe([(0.011, 0.007), *thread, (0.017, 0.038)], BRASS)
    lathe([(0.016, 0.037), *profile], material, **options)


@prop
def white_bulb():
    """Pear-shaped."""
    _bulb([(0.018, 0.052), *arc(0.04, -42, 90, 14, (0, 0.098))], luminous("#f0ecdc", 0.25), bend=0.01)


@prop
def red_bulb():
    """A flat-topped reflector."""
    _bulb([(0.018, 0.055), (0.05, 0.1)], STEEL, bend=0.01)
    lathe([(0.03, 0.07), (0.055, 0.104), (0.048, 0.128), (0, 0.138)], luminous("#e82014"), bend=0.018)


@prop
def green_bulb():
    """Pointed like a flame."""
    _bulb([(0.02, 0.045), (0.039, 0.075), (0.025, 0.118), (0.006, 0.15), (0, 0.152)], luminous("#18b83c"), bend=0.03)


@prop
def wires():
    """A red and a blue lead with bare ends, in a coil 0.2 across."""
    for lead, colour in enumerate(("#e03020", "#3080f0")):
        path = []
        for t in np.linspace(0, 1, 90):
            angle, radius = t * tau * 2.5 + 0.9, 0.062 + 0.013 * lead + 0.012 * sin(t * 9 + lead * 2)
            radius += 3.5 * max(0, abs(t - 0.5) - 0.41) ** 1.6 * (1 + lead * 0.6)
            path.append((radius * cos(angle) * 1.2, radius * sin(angle), 0.006 + 0.02 * t + 0.004 * lead))
        wire(path, 0.0055, plastic(colour))
        for end, before in (path[0], path[1]), (path[-1], path[-2]):
            onward = np.subtract(end, before) / np.linalg.norm(np.subtract(end, before)) * 0.034
            tubes([[end, end + onward + (x, y, x)] for x, y in arc(0.007, steps=7)], 0.0017, COPPER, bend=0)


def _battery(charged):
    case = plastic("#4c525c", 0.35, dirt=0.5)
    box((0.26, 0.17, 0.16), case, (0, 0, 0.08), bevel=0.006)
    box((0.272, 0.182, 0.03), plastic("#b8bcc0", 0.35, dirt=0.5), (0, 0, 0.17), bevel=0.006)
    for x in np.linspace(-0.1, 0.1, 6):
        cylinder(0.014, 0.012, plastic("#e8b820"), (x, 0.045, 0.19), sides=10)
    for x, colour in (-0.095, "#d82818"), (0.095, "#2868d0"):
        cylinder(0.026, 0.012, plastic(colour), (x, -0.045, 0.19))
        cylinder(0.014, 0.04, STEEL, (x, -0.045, 0.21))
    tube([(-0.13, 0, 0.17), (-0.12, 0, 0.245), (0.12, 0, 0.245), (0.13, 0, 0.17)], 0.006, WHITE)
    label = Drawing(220, 120)
    label.rectangle(0, 0, 220, 120, "#14783c" if charged else "#202226", radius=8)
    label.rectangle(22, 24, 162, 72, None, "#f0f0f0", 8, 8)
    label.rectangle(186, 44, 16, 32, "#f0f0f0", radius=4)
    for cell in range(4 if charged else 1):
        label.rectangle(33 + 36 * cell, 35, 31 if charged else 18, 50, "#70f860" if charged else "#f03020")
    if charged:
        bolt = [(122, 4), (72, 68), (100, 68), (86, 116), (140, 48), (110, 48)]
        label.polygon(bolt, "#ffe820", "#182010", 5)
    panel((0.22, 0.12), printed(label, 0.1, 0.4), (0, -0.0856, 0.08), UPRIGHT)


@prop
def accumulator():
    """A flat car battery, 0.27 long and 0.25 high."""
    _battery(False)


@prop
def accumulator_charged(sparking=False):
    """The battery, full. For its icon it is `sparking`."""
    _battery(True)
    if sparking:
        with thing(at=(0, -0.05, 0.235)):
            steps = zip(np.linspace(-0.095, 0.095, 8), (0, 0.045, 0.02, 0.065, 0.03, 0.06, 0.02, 0))
            wire([(x, 0, z) for x, z in steps], 0.0055, glow("#90e0ff", 3))
