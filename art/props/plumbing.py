"""Sanitary ware and heating. Each stands on z = 0 with its back against a wall at y = 0."""

import numpy as np

from kit.materials import liquid, paint, plastic
from kit.palette import BLACK, BRASS, CHROME, IRON, PAPER, PORCELAIN, STEEL
from kit.shapes import ball, block, box, cut, cylinder, lathe, rod, tube
from kit.stage import ALONG_X, HERE, UPRIGHT, prop, thing

from .hardware import bolt, pipe_run, valve


@prop
def tap(material=CHROME):
    """A pillar tap with a cross head, standing on the origin."""
    pillar = [(0.024, 0), (0.022, 0.008), (0.013, 0.014), (0.013, 0.045), (0.019, 0.06), (0.014, 0.085), (0.006, 0.09)]
    lathe([*pillar, (0.006, 0.11)], material, sides=20)
    tube([(0, 0, 0.055), (0, -0.085, 0.07), (0, -0.095, 0.035)], 0.01, material, bend=0.03)
    for x, y in (0.026, 0.012), (-0.012, 0.026):
        rod((x, y, 0.108), (-x, -y, 0.108), 0.0055, material)
    ball((0.011, 0.011, 0.007), PORCELAIN, (0, 0, 0.115))


@prop
def sink(material=PORCELAIN, height=0.85, width=0.52, taps=CHROME):
    """A wall basin whose rim is at `height`; the bottom of its bowl is at (0, -0.24, height - 0.14)."""
    outside = [(0, -0.18), (0.12, -0.175), (0.19, -0.1), (0.205, -0.035), (0.22, -0.03), (0.22, 0)]
    bowl = [(0.185, 0), (0.17, -0.08), (0.11, -0.135), (0, -0.14)]
    lathe(outside + bowl, material, (0, -0.24, height), scale=(width / 0.44, 0.85, 1), bend=0.014, square=3.6, sides=64)
    x = width / 2
    block((-x, x), (-0.105, 0), (height - 0.06, height + 0.002), material, 0.015)
    block((-x, x), (-0.025, 0), (height - 0.02, height + 0.09), material, 0.012)
    cylinder(0.028, 0.006, taps, (0, -0.24, height - 0.138))
    cylinder(0.018, 0.008, BLACK, (0, -0.24, height - 0.138), bevel=0)
    for side in -1, 1:
        tap(taps, at=(side * x * 0.5, -0.062, height))
        tube([(side * x * 0.5, -0.05, height - 0.05), (side * x * 0.5, -0.03, 0)], 0.008, IRON)
    trap = [(0, -0.24, -0.17), (0, -0.24, -0.43), (0.0, -0.12, -0.43), (0, -0.12, -0.3), (0, 0.02, -0.3)]
    pipe_run(trap, 0.019, STEEL, 0, at=(0, 0, height))


@prop
def toilet(material=PORCELAIN, seat=None, water="#27382f"):
    """A pan under an open-topped cistern, 0.42 wide, whose rim is at z = 0.82 and whose middle is at y = -0.11.

    Named: "lid" (the cistern's, with its origin under its middle), "water" (in the cistern, at z = 0.68), "seat"
    (hinged at its back; it lifts about -X) and "flush".
    """
    foot = [(0.135, 0), (0.13, 0.03), (0.1, 0.1), (0.11, 0.2), (0.175, 0.3), (0.18, 0.36), (0.19, 0.37), (0.19, 0.4)]
    bowl = [(0.14, 0.4), (0.145, 0.35), (0.1, 0.24), (0, 0.2)]
    lathe(foot + bowl, material, (0, -0.45, 0), scale=(1, 1.25, 1), bend=0.02, square=2.3)
    cylinder(0.11, 0.002, liquid(water), (0, -0.45, 0.27), scale=(1, 1.25, 1), bevel=0)
    block((-0.1, 0.1), (-0.38, -0.06), (0, 0.26), material, 0.04)
    block((-0.15, 0.15), (-0.26, -0.02), (0.25, 0.44), material, 0.025)
    for side in -1, 1:
        bolt(0.009, at=(side * 0.1, -0.26, 0.05), turn=side * 90)
    with thing("seat", (0, -0.24, 0.415)):
        rim = [(0.125, 0), (0.195, 0), (0.19, 0.024), (0.13, 0.024), (0.125, 0)]
        lathe(rim, seat or plastic("#241a14", 0.25), (0, -0.21, -0.012), scale=(1, 1.22, 1), bend=0.012, square=2.3)
        cylinder(0.011, 0.2, STEEL, HERE, ALONG_X)
    cistern = block((-0.21, 0.21), (-0.21, -0.01), (0.44, 0.82), material, 0.009)
    cut(cistern, block((-0.188, 0.188), (-0.188, -0.032), (0.47, 0.9), material, 0))
    with thing("water"):
        block((-0.19, 0.19), (-0.19, -0.03), (0.67, 0.68), liquid(water), 0)
    with thing("lid", (0, -0.11, 0.82)):
        box((0.45, 0.225, 0.04), material, (0, 0, 0.02), bevel=0.016)
    with thing("flush", (-0.14, -0.21, 0.75)):
        cylinder(0.018, 0.014, CHROME, HERE, UPRIGHT)
        tube([HERE, (0, -0.028, 0), (0.075, -0.03, -0.012)], 0.007, CHROME, bend=0.012)
    pipe_run([(0.2, -0.07, 0.5), (0.29, -0.07, 0.5), (0.29, -0.07, 0)], 0.011, IRON, 0)


@prop
def toilet_roll():
    """Stands on its end."""
    lathe([(0.02, 0), (0.055, 0), (0.055, 0.1), (0.02, 0.1), (0.02, 0)], PAPER)
    box((0.001, 0.05, 0.098), PAPER, (0.056, -0.024, 0.05), 6, bevel=0)


@prop
def radiator(sections=10, height=0.7, material=None):
    """Cast-iron sections, 0.06 apart and centred on x = 0."""
    material = material or paint("#b4b0a0", 0.5, size=0.4)
    x = (sections - 1) * 0.03
    for place in np.linspace(-x, x, sections):
        loop = [(-0.11, 0.13), (-0.17, 0.13), (-0.17, height), (-0.05, height), (-0.05, 0.13), (-0.11, 0.13)]
        tube([(place, y, z) for y, z in [*loop, (-0.11, height)]], 0.021, material, bend=0.04)
    for z in 0.16, height - 0.04:
        cylinder(0.027, 2 * x + 0.07, material, (0, -0.11, z), ALONG_X)
    for side in -1, 1:
        for y in -0.17, -0.05:
            lathe([(0.024, 0), (0.014, 0.04), (0.02, 0.16)], material, (side * x, y, 0), sides=12)
    pipe_run([(x, -0.11, 0.16), (x + 0.16, -0.11, 0.16), (x + 0.16, -0.11, 0)], 0.013, IRON, 0)
    valve(0.013, BRASS, BLACK, at=(x + 0.085, -0.11, 0.16))
