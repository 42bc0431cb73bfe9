"""The hallways' own things: the cameras that watch the way down, the janitor's bin, and the surveillance computer."""

import random

import numpy as np
from kit.materials import cloth, glass, glow, paint, plastic, printed, screen
from kit.palette import BLACK, IRON, PAPER, RUBBER, STEEL, ZINC
from kit.shapes import ball, box, cut, cylinder, lathe, lump, panel, rod, shadowless, tube
from kit.stage import UPRIGHT, point_lamp, prop, spot_lamp, thing
from props import lamps

BEIGE = plastic("#cfc6ae", 0.38, dirt=0.45, size=0.3)
CAMERA_PAINT = paint("#d8dad4", 0.2, rough=0.35, size=0.2)
RED_BEAM = "#ff2418"


@prop
def cctv(target, watching="watching", size=1.6):
    """A camera on a wall bracket, its back at y = 0, looking at `target` (relative to it) down a red beam.

    The lit lamp, the beam and the red light on the floor are the thing `watching`, hidden as built. `size` scales
    the camera but not its beam, so that it reads from the far end of a hallway.
    """
    with thing(scale=size):
        box((0.1, 0.012, 0.14), IRON, (0, -0.006, 0), bevel=0.003)
        tube([(0, -0.01, 0), (0, -0.16, 0), (0, -0.2, -0.05)], 0.012, IRON, bend=0.03)
    head = np.degrees(np.arctan2(target[0], -target[1]))
    dip = np.degrees(np.arctan2(-(target[2] + 0.12 * size), np.hypot(target[0], target[1] + 0.25 * size)))
    with thing(at=(0, -0.22 * size, -0.1 * size), turn=(dip, 0, head)):
        with thing(scale=size):
            box((0.1, 0.3, 0.1), CAMERA_PAINT, (0, -0.05, 0), bevel=0.012)
            box((0.13, 0.36, 0.006), CAMERA_PAINT, (0, -0.08, 0.058), bevel=0.002)
            cylinder(0.038, 0.03, BLACK, (0, -0.21, 0), UPRIGHT, bevel=0.004)
            cylinder(0.028, 0.004, glass("#203040"), (0, -0.226, 0), UPRIGHT, bevel=0)
            ball(0.008, plastic("#401010", 0.2), (0.035, -0.2, 0.035))
        with thing(watching, hidden=True):
            shadowless(ball(0.012 * size, glow(RED_BEAM, 12), (0.035 * size, -0.202 * size, 0.035 * size)))
            lamps.beam((0, -0.23 * size, 0), (0, -3.2, 0), (0.04, 0.42), RED_BEAM, 0.9, 0.25)
            spot_lamp(RED_BEAM, 260, (0, -0.26 * size, 0), (0, -3, 0), 18, 0.4, 0.02)


@prop
def bin_with_litter(seed=3):
    """A galvanised bin, 0.52 high, filled nearly to its brim with crumpled paper."""
    lathe(
        [(0.17, 0), (0.19, 0.5), (0.2, 0.51), (0.2, 0.52), (0.186, 0.52), (0.176, 0.5), (0.158, 0.02), (0, 0.02)], ZINC
    )
    for z in 0.16, 0.34:
        lathe([(0.183, z - 0.012), (0.188, z), (0.183, z + 0.012)], ZINC)
    cylinder(0.17, 0.3, plastic("#181814", 0.9), (0, 0, 0.2), bevel=0)
    pick = random.Random(seed)
    # Crumpled sheets, tipped every way, rather than balls, which would read as stones.
    for index in range(30):
        angle, reach = pick.uniform(0, 6.3), 0.09 * pick.random() ** 0.6
        tone = pick.choice(["#d8d2c0", "#c4bca4", "#e4e0d4", "#b8c4cc", "#d8cc98"])
        at = (reach * np.cos(angle), reach * np.sin(angle), 0.36 + pick.uniform(0, 0.07))
        tilt = (pick.uniform(-40, 40), pick.uniform(-40, 40), pick.uniform(0, 180))
        panel((0.11, 0.14), plastic(tone, 0.85, dirt=0.6, size=0.05), at, tilt, crumple=0.035)
    for index in range(3):
        panel(
            (0.12, 0.16),
            printed(_scrap(index), age=0.8),
            (0.05 - index * 0.06, 0.04 * index, 0.455),
            index * 50,
            crumple=0.02,
        )


def _scrap(seed):
    from kit.drawing import Drawing

    d = Drawing(120, 160, "#ddd6c2")
    d.filler(10, 14, 100, 132, pitch=8)
    return d


@prop
def crt(bezel=BEIGE):
    """A computer monitor 0.42 wide whose glass, 0.32 by 0.24, centres on (0, -0.3, 0.3).

    The screens inside are hidden things, placed by the caller on the glass with `glass_at`.
    """
    body = [(0.19, 0), (0.19, 0.14), (0.12, 0.2), (0.08, 0.3)]
    box((0.42, 0.06, 0.36), bezel, (0, -0.24, 0.3), bevel=0.016)
    with thing(at=(0, -0.22, 0.3), turn=(-90, 0, 0)):
        lathe(body, bezel, square=4, scale=(1, 0.9, 1))
    box((0.2, 0.2, 0.03), bezel, (0, -0.14, 0.015), bevel=0.01)
    box((0.08, 0.1, 0.1), bezel, (0, -0.14, 0.07))
    cut(
        box((0.4, 0.02, 0.34), bezel, (0, -0.3, 0.3), bevel=0.01),
        box((0.33, 0.1, 0.25), bezel, (0, -0.3, 0.3), bevel=0),
    )
    box((0.33, 0.004, 0.25), plastic("#0e1410", 0.12), (0, -0.288, 0.3), bevel=0)
    for x in 0.12, 0.15:
        cylinder(0.007, 0.006, BLACK, (x, -0.311, 0.145), UPRIGHT, bevel=0.001)


def glass_at(offset=0.0):
    """Where a screen drawing lies on the monitor's glass, facing -Y."""
    return (0, -0.2915 - offset, 0.3)


@prop
def screen_picture(drawing, strength=1.4, lamp=True):
    """A drawing that lights the glass of `crt`, with a faint green light thrown forward."""
    panel((0.32, 0.24), screen(drawing, strength), glass_at(0.0006), UPRIGHT)
    if lamp:
        point_lamp("#70ff98", 1.2, (0, -0.55, 0.3), 0.1)


@prop
def tower():
    """A computer case 0.2 wide and 0.42 high; "rocker" is its power switch, "usbPort" its socket, "led" its lamp."""
    box((0.2, 0.44, 0.42), BEIGE, (0, -0.22, 0.21), bevel=0.008)
    for z in 0.36, 0.31:
        box((0.15, 0.01, 0.04), BEIGE, (0, -0.443, z), bevel=0.004)
        box((0.1, 0.004, 0.008), BLACK, (0, -0.449, z), bevel=0)
    for z in np.arange(0.05, 0.2, 0.018):
        box((0.14, 0.004, 0.006), plastic("#8c8470", 0.5), (0, -0.441, z), bevel=0)
    box((0.07, 0.012, 0.05), BLACK, (0, -0.446, 0.24), bevel=0.003)
    with thing("rocker", (0, -0.452, 0.24), (-10, 0, 0)):
        box((0.055, 0.014, 0.036), plastic("#b01810", 0.3), (0, -0.004, 0), bevel=0.004)
    box((0.05, 0.004, 0.012), BLACK, (0, -0.446, 0.21), bevel=0)
    ball(0.006, plastic("#103010", 0.2), (0.06, -0.444, 0.24))
    with thing("led", hidden=True):
        shadowless(ball(0.0062, glow("#40ff60", 5), (0.06, -0.444, 0.24)))
        point_lamp("#40ff60", 0.05, (0.06, -0.47, 0.24), 0.005)
    with thing("usbPort", (0, -0.441, 0.025)):
        box((0.06, 0.006, 0.03), plastic("#2c2a26", 0.5), (0, -0.003, 0), bevel=0.002)
        box((0.026, 0.01, 0.011), BLACK, (0, -0.004, 0), bevel=0)
        box((0.02, 0.011, 0.004), STEEL, (0, -0.005, 0.0015), bevel=0)


@prop
def keyboard():
    """0.46 wide, its back edge at y = 0."""
    box((0.46, 0.17, 0.03), BEIGE, (0, -0.085, 0.015), (6, 0, 0), bevel=0.006)
    keys = plastic("#e2dccb", 0.4, dirt=0.6, size=0.1)
    for row in range(5):
        y, z = -0.03 - row * 0.026, 0.033 - row * 0.0027
        for column in range(15):
            x = -0.1855 + column * 0.0265
            if row < 4 or abs(x) > 0.11:
                box((0.022, 0.022, 0.012), keys, (x, y, z))
        if row == 4:
            box((0.19, 0.022, 0.012), keys, (0, y, z))
    tube([(0, 0, 0.02), (0, 0.12, 0.005), (0.1, 0.3, 0.005)], 0.004, RUBBER)


def monitor_bank(feeds, drawing):
    """A rack of old sets on the console, two rows of three, each showing one feed."""
    for row in range(2):
        for column in range(3):
            x, z = (column - 1) * 0.46, 0.8 + row * 0.42
            with thing(at=(x, 0.0, z)):
                crt(plastic("#3c403c", 0.35, dirt=0.6))
                screen_picture(drawing(feeds[row * 3 + column]), 1.2, lamp=False)
    for x in -0.72, 0.72:
        rod((x, -0.05, 0.78), (x, -0.05, 1.62), 0.012, IRON)
    box((1.5, 0.42, 0.03), IRON, (0, -0.08, 1.2), bevel=0.004)
    box((1.5, 0.42, 0.03), IRON, (0, -0.08, 1.62), bevel=0.004)


@prop
def rag(colour="#8c4434"):
    lump((0.14, 0.1, 0.04), cloth(colour, dirt=0.9), (0, 0, 0.02), seed=4)


@prop
def can(colour, height=0.24):
    lathe(
        [(0.06, 0), (0.06, height), (0.03, height + 0.04), (0.014, height + 0.06), (0, height + 0.06)],
        plastic(colour, 0.4),
    )
    cylinder(0.015, 0.02, plastic("#e8e0d0"), (0, 0, height + 0.06))


@prop
def paper_pile(count=5, seed=0):
    pick = random.Random(seed)
    for index in range(count):
        box(
            (0.21, 0.297, 0.002),
            PAPER,
            (pick.gauss(0, 0.01), pick.gauss(0, 0.01), index * 0.003),
            pick.gauss(0, 6),
            bevel=0,
        )
