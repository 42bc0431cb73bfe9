"""Stones and bricks."""

from kit.materials import stone
from kit.shapes import box, cut, cylinder, lump
from kit.stage import prop

GRANITE = stone("#b4aa98", "#6e675e", size=0.12)
CLAY = stone("#c05c38", "#7c3822", size=0.2)
STOCK = stone("#d4b070", "#94703c", size=0.2)
MORTAR = stone("#cfc8b8", "#9a9384", size=0.1)


@prop
def rock():
    """A fist of stone, 0.13 long."""
    lump((0.135, 0.1, 0.09), GRANITE, (0, 0, 0.039), seed=4)
    lump((0.115, 0.095, 0.08), GRANITE, (0.006, 0.002, 0.037), 40, seed=9)
    lump((0.1, 0.09, 0.07), GRANITE, (-0.014, -0.004, 0.032), 100, seed=2)


@prop
def small_rocks():
    """A heap of pebbles, 0.16 across."""
    tones = GRANITE, stone("#8c949c", size=0.1), stone("#c4a080", size=0.1)
    places = [(-0.055, -0.005, 0), (-0.005, -0.035, 0), (0.052, -0.012, 0), (0.025, 0.038, 0), (-0.03, 0.04, 0)]
    for index, (x, y, z) in enumerate([*places, (-0.002, 0.004, 0.028), (0.045, -0.058, -0.006)]):
        size = 0.6 if z < 0 else 1
        lump((0.058, 0.048, 0.042), tones[index % 3], (x, y, 0.018 + z), index * 50, size, seed=index + 11)


@prop
def brick(clay=CLAY, holes=False, seed=0):
    """0.215 by 0.1 by 0.065, with a chipped corner and either a hollow or three holes."""
    if holes:
        hollows = [cylinder(0.019, 0.1, clay, (x, 0, 0.03), bevel=0) for x in (-0.06, 0, 0.06)]
    else:
        hollows = [box((0.15, 0.052, 0.03), clay, (0, 0, 0.068), bevel=0)]
    chip = lump((0.05, 0.04, 0.04), clay, (0.108, -0.05, 0.066), seed=seed)
    cut(box((0.215, 0.1, 0.065), clay, (0, 0, 0.0325), bevel=0.003), *hollows, chip)


@prop
def bricks1():
    """Five red bricks in a stack, 0.45 long and 0.2 high."""
    for index, (x, course) in enumerate([(-0.112, 0), (0.112, 0), (-0.1, 1), (0.125, 1), (0.005, 2)]):
        brick(at=(x, 0.008 * (index % 2), course * 0.066), turn=(3, -4, -7, 9, -14)[index], seed=index)


@prop
def bricks2():
    """Three yellow bricks, one across the others."""
    for index, (y, z, turn) in enumerate([(-0.058, 0, 2), (0.058, 0, -3), (0, 0.066, 62)]):
        brick(STOCK, at=(0, y, z), turn=turn, seed=index)


@prop
def brick_boss():
    """One holed brick with mortar clinging to it."""
    brick(stone("#b8482c", "#70301e", size=0.2), holes=True, seed=3)
    lump((0.07, 0.016, 0.045), MORTAR, (-0.06, -0.049, 0.024), seed=5)
    lump((0.018, 0.08, 0.055), MORTAR, (-0.106, 0, 0.03), seed=6)
