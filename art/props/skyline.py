"""The prison from afar, for windows and roofs. Everything here is full size: stand it 20 metres off or more."""

import random

import numpy as np

from kit.drawing import Drawing, halo
from kit.materials import glow, haze, paint, screen
from kit.palette import IRON
from kit.shapes import arc, ball, block, box, cylinder, lathe, panel, rod, shadowless, slab, tubes
from kit.stage import ALONG_X, HERE, aim, prop, thing
from kit.surfaces import masonry

from .doors import razor_wire
from .lamps import beam

DARK_STONE = masonry("#565a60", "#3e4248", "#2c2e32", (0.9, 0.42), 0.025)
SLATE = paint("#2c323c", 0, rough=0.4, size=4)
LAMPLIGHT = "#ffc070"


@prop
def moon(radius=3.0, seen_from=HERE, towards=(0, 100, 40), colour="#e8f0ff"):
    """The full moon in its halo, standing at the point `towards`. It lights nothing: add a `sun_lamp`."""
    face = Drawing(100, 100, density=3)
    face.circle(50, 50, 49, colour)
    for x, y, size in (34, 32, 17), (58, 28, 13), (68, 46, 14), (26, 56, 16), (44, 66, 12), (80, 38, 7):
        face.circle(x, y, size, halo((x, y), size, "#66749490", "#66749470", "#66749400"))
    face.mottle("#7c88a4", 0.25, 4, seed=5)
    with thing(at=towards, turn=aim(seen_from, towards), scale=radius):
        shadowless(panel((2, 2), screen(face, 1.4)))
        for size, strength in (2, 0.1), (4, 0.03), (8, 0.012):
            shadowless(ball(size, haze(colour, strength, fade=0), (0, 0, -size)))


@prop
def watchtower(height=9.0, material=DARK_STONE, lit=True, searching=None):
    """A stone shaft under a glazed cabin whose floor is at `height`. `searching` is where its beam ends."""
    shaft = [(1.75, 0), (1.35, height - 1.2), (1.5, height - 1.1), (2.1, height - 0.25), (2.1, height), (0, height)]
    lathe(shaft, material, turn=22.5, sides=8)
    for z in height * 0.4, height * 0.68:
        box((0.22, 3.2 - z / height * 0.7, 0.8), SLATE, (0, 0, z), bevel=0)
    with thing(at=(0, 0, height), turn=22.5):
        cylinder(1.55, 1, material, (0, 0, 0.5), bevel=0, sides=8)
        cylinder(1.45, 1.1, glow(LAMPLIGHT, 1.6) if lit else SLATE, (0, 0, 1.55), bevel=0, sides=8)
        lathe([(0, 2.05), (2.3, 2.05), (2.3, 2.17), (0.9, 2.9), (0.08, 3.8), (0.03, 4.8)], SLATE, sides=8)
        for x, y in arc(1.5, steps=8):
            rod((x, y, 1), (x, y, 2.1), 0.1, SLATE)
        posts = arc(2.05, steps=16)
        rails = [[(x, y, z) for x, y in [*posts, posts[0]]] for z in (0.5, 1)]
        tubes(rails + [[(x, y, 0), (x, y, 1)] for x, y in posts], 0.03, IRON, bend=0)
    if searching:
        beam((0, 0, height + 1.5), searching, (0.3, 2.6), strength=0.3)


@prop
def prison_wall(length=40.0, height=6.0, material=DARK_STONE, wire=True):
    """A buttressed wall along X, centred on the origin, its face at y = 0."""
    x = length / 2
    block((-x, x), (0, 0.9), (0, height), material, 0)
    block((-x, x), (-0.15, 1.05), (height, height + 0.25), material, 0)
    for place in np.linspace(-x, x, round(length / 5) + 1):
        block((place - 0.4, place + 0.4), (-0.5, 0.1), (0, height - 0.7), material, 0)
        rod((place, 0.4, height), (place, 0.2, height + 1.2), 0.04, IRON)
    if wire:
        razor_wire(length, 0.42, IRON, 0.016, at=(0, 0.3, height + 0.68))


@prop
def cell_block(length=24.0, storeys=3, material=DARK_STONE, lit=0.15, seed=0):
    """A wing under a slate roof, 9 deep and 3 to a storey, its front at y = 0. `lit` is the share of lit windows."""
    pick, x, height = random.Random(seed), length / 2, storeys * 3
    block((-x, x), (0, 9), (0, height), material, 0)
    slab([(0, -0.4), (-3, 4.5), (0, 9.4)], length + 0.6, SLATE, (0, 0, height), ALONG_X, bevel=0)
    for storey in range(storeys):
        block((-x - 0.1, x + 0.1), (-0.12, 0), (storey * 3 + 2.8, storey * 3 + 3), material, 0)
        for place in np.arange(1.5 - x, x - 1, 2.1):
            with thing(at=(place, 0, storey * 3 + 1.7)):
                box((0.8, 0.04, 1.1), glow(LAMPLIGHT, 1.3) if pick.random() < lit else SLATE, bevel=0)
                box((1.05, 0.3, 0.12), material, (0, 0, -0.6), bevel=0)
                tubes([[(bar, -0.06, -0.55), (bar, -0.06, 0.55)] for bar in (-0.2, 0, 0.2)], 0.03, IRON, bend=0)
    for place in np.arange(3 - x, x, 8):
        block((place - 0.6, place + 0.6), (3, 3.9), (height + 1, height + 4.2), material, 0)
        for pot in -0.3, 0.3:
            cylinder(0.15, 0.6, SLATE, (place + pot, 3.45, height + 4.5), bevel=0, sides=8)
