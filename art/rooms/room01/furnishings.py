"""The cells' own furniture."""

import random
from math import cos, pi, sin

import numpy as np
from kit.materials import cloth, paint, plastic, printed, stone
from kit.palette import BLACK, BRASS, IRON, PAPER, STEEL
from kit.shapes import ball, box, cushion, cut, folds, limb, lump, panel, sheet, slab, tube, tubes
from kit.stage import prop, thing
from props.locks import drums

from . import pictures

BED_PAINT = paint("#8fa0a4", 0.6, rough=0.36, size=0.5)
TICKING = cloth("#cfc6ac", "#4c5c74", 0.045)
LINEN = cloth("#e2dcc8")
BOX_PAINT = paint("#9c2a1e", 0.55, "#34302c", rough=0.28, size=0.35)
BRICKS = [stone(colour, "#8c7c68", size=0.5) for colour in ("#96643f", "#80583a", "#a4784c", "#785c44")]
MORTAR = stone("#a49c88", size=0.2)
MATTRESS_TOP = 0.55


def _blanket(wool, head):
    def drape(u, v):
        across, y = u * (1.2 + 0.05 * sin(v * 5)), -1.92 + v * (1.92 + head - 0.18 * u * u)
        bend, fall = min(pi / 2, max(0, across - 0.72) / 0.08), max(0, across - 0.846)
        pleats = fall * 0.09 * (1 + sin(y * 22 + 3 * sin(y * 7)))
        lift = 0.09 + 0.02 * folds(across * 2.6, y * 4 + across * 3, 1) + pleats + 0.02 * max(0, v * 12 - 11) ** 0.5
        return -0.38 + min(across, 0.72) + lift * sin(bend), y, MATTRESS_TOP - 0.065 + lift * cos(bend) - fall

    sheet(drape, wool, steps=(90, 110), thickness=0.009)


@prop
def bed(wool):
    """Its head is at the origin, and it runs towards the viewer."""
    for y, top in (-0.03, 1.0), (-1.97, 0.8):
        tube([(-0.42, y, 0), (-0.42, y, top), (0.42, y, top), (0.42, y, 0)], 0.021, BED_PAINT, bend=0.13)
        tubes([[(x, y, 0.4), (x, y, top)] for x in np.linspace(-0.28, 0.28, 5)], 0.009, BED_PAINT)
        for x in -0.42, 0.42:
            ball((0.028, 0.028, 0.02), BLACK, (x, y, 0.012))
            ball(0.029, BED_PAINT, (x, y, 0.38))
    box((0.84, 0.012, 0.36), BED_PAINT, (0, -0.03, 0.52))
    box((0.85, 1.94, 0.05), BED_PAINT, (0, -1, 0.38))
    cushion((0.82, 1.9, 0.15), TICKING, (0, -1, MATTRESS_TOP - 0.075))
    _blanket(wool, -0.62)


@prop
def pillow():
    cushion((0.62, 0.42, 0.19), LINEN, (0, 0, 0.085), plump=0.75, rumple=0.012)


@prop
def mended_pillow():
    """A seam of coarse stitches asks for a blade."""
    cushion((0.66, 0.46, 0.27), LINEN, (0, 0, 0.115), plump=0.62, rumple=0.01)
    thread = cloth("#243c78")

    def seam(x, across):
        y = -0.1 + across + 0.012 * sin(x * 14)
        return x, y, 0.256 - abs(x / 0.33) ** 4 * 0.09 - abs(y / 0.23) ** 3 * 0.075

    tube([seam(x, 0) for x in np.linspace(-0.2, 0.2, 12)], 0.003, cloth("#4c4034"))
    for x in np.linspace(-0.18, 0.18, 7):
        tubes([[seam(x - 0.016, side), seam(x, 0), seam(x + 0.016, -side)] for side in (-0.025, 0.025)], 0.0035, thread)


@prop
def slit_pillow():
    cushion((0.62, 0.42, 0.05), LINEN, (0, 0, 0.02), plump=0.6, rumple=0.012)
    scatter, stuffing = random.Random(2), cloth("#f2ecdc", dirt=0.1)
    for angle in np.linspace(0, 2 * pi, 26):
        at = (0.22 * cos(angle) + scatter.gauss(0, 0.012), 0.14 * sin(angle) + scatter.gauss(0, 0.01), 0.045)
        size = scatter.uniform(0.05, 0.085)
        cushion((size, size * 0.7, 0.03), stuffing, at, scatter.uniform(0, 180), plump=1, rumple=0.008)


@prop
def cash_box():
    """Named: "lid", hinged at the back, and the lock's drums."""
    cut(
        box((0.34, 0.2, 0.135), BOX_PAINT, (0, 0, 0.0675), bevel=0.007),
        box((0.32, 0.13, 0.2), BLACK, (0, 0.025, 0.115)),
    )
    drums(4, pitch=0.05, at=(0, -0.1, 0.07))
    for x in -0.163, 0.163:
        box((0.02, 0.206, 0.024), BRASS, (x, 0, 0.012), bevel=0.004)
    with thing("lid", (0, 0.1, 0.135)):
        box((0.35, 0.21, 0.04), BOX_PAINT, (0, -0.1, 0.02), bevel=0.011)
        box((0.352, 0.212, 0.004), BRASS, (0, -0.1, 0.003), bevel=0.0015)
        box((0.3, 0.17, 0.002), cloth("#c8a860"), (0, -0.1, -0.001), bevel=0)
        tube(
            [(-0.06, -0.1, 0.04), (-0.055, -0.1, 0.078), (0.055, -0.1, 0.078), (0.06, -0.1, 0.04)],
            0.0055,
            STEEL,
            bend=0.02,
        )
        for x in -0.06, 0.06:
            ball((0.015, 0.015, 0.009), BRASS, (x, -0.1, 0.04))


@prop
def tome(colour, hollow=False):
    """A large book lying with its spine at the origin; "cover" opens about Y."""
    leather, gilt = paint(colour, 0.4, "#a08860", rough=0.5, size=0.3), BRASS
    box((0.21, 0.28, 0.006), leather, (0.105, 0, 0.003), bevel=0.002)
    limb([(0, y, 0.027, 0.027) for y in (-0.125, 0, 0.125)], leather, scale=(0.4, 1, 1))
    pages = box((0.198, 0.268, 0.042), cloth("#e0d2ac", "#b09c70", 0.004, across="z"), (0.101, 0, 0.027), bevel=0)
    if hollow:
        cut(pages, box((0.14, 0.235, 0.07), plastic("#4c3c28", 0.9), (0.105, 0, 0.045), bevel=0))
    with thing("cover", (0, 0, 0.051)):
        box((0.21, 0.28, 0.006), leather, (0.105, 0, 0), bevel=0.002)
        panel((0.198, 0.268), printed(pictures.hollow_pages()), (0.103, 0, -0.0036), (0, 180, 0))
        frame = [(0.028, -0.115, 0.003), (0.188, -0.115, 0.003), (0.188, 0.115, 0.003), (0.028, 0.115, 0.003)]
        tube([*frame, frame[0]], 0.0018, gilt, bend=0)
        slab([(0, -0.05), (0.035, 0), (0, 0.05), (-0.035, 0)], 0.002, gilt, (0.108, -0.02, 0.003), bevel=0.0007)
        box((0.1, 0.024, 0.001), PAPER, (0.108, 0.07, 0.0032), bevel=0)


def brick(x, y, z, length=0.16, turn=0):
    """A bare brick bedded in mortar."""
    box((length, 0.11, 0.064), random.choice(BRICKS), (x, y + random.uniform(-0.005, 0.005), z), turn, bevel=0.007)
    box((length + 0.014, 0.09, 0.077), MORTAR, (x, y + 0.004, z), turn, bevel=0)


@prop
def rubble(count, spread, size=0.06, seed=0):
    pick = random.Random(seed)
    for index in range(count):
        side = size * pick.uniform(0.2, 1) ** 2 + 0.008
        at = (pick.gauss(0, spread[0] / 2), pick.uniform(-1, 1) * spread[1], side * 0.25)
        lump((side * 1.4, side, side * 0.8), pick.choice([*BRICKS, MORTAR]), at, pick.uniform(0, 180), seed=index)


@prop
def towel(colour, stripe):
    """Hangs from a hook at the origin."""

    def hang(u, v):
        return (
            (u - 0.5) * (0.03 + 0.2 * v**0.6),
            -0.03 - 0.018 * sin(u * 17) * v**0.3,
            -v * (0.5 - 0.16 * abs(u - 0.35)),
        )

    sheet(hang, cloth(colour, stripe, 0.36, 0.07, "z"))
    ball((0.012, 0.045, 0.012), IRON)
