"""The sewer's own fittings: the valve board, the cover of the first shaft, the outlets and their water."""

from functools import cache
from math import cos, pi, sin

import numpy as np
from kit.materials import haze, metal, paint, plastic, printed
from kit.palette import IRON
from kit.shader import Shader
from kit.shapes import arc, ball, box, cut, cylinder, lathe, panel, shadowless, sheet
from kit.stage import UPRIGHT, prop, thing
from props import hardware, items

from . import pictures

BOARD_PAINT = paint("#3e5a4a", 0.55, "#5a3420", rough=0.5, metal=0.3, size=0.5)
CAST_IRON = metal("#4a4c4a", 0.55, rust=0.55, size=0.4)
HOLLOW = plastic("#060605", 1)
# The valve places along the board, from the left, and the wheel that fits each.
PLACES = (-0.58, 0, 0.58)
WHEELS = (items.vave_circle, items.vave_triangle, items.vave_square)
SHAPES = ("circle", "triangle", "square")
# The hatch's bolts about the third place: one above, two below, clear of where the wheel turns.
BOLTS = ((0, 0.235), (-0.205, -0.205), (0.205, -0.205))
WHEEL_OUT = -0.085


@cache
def falling_water(colour="#b8dcc8"):
    """A sheet of water: streaks of foam in clear, glinting water. On a sheet, u runs across and v down the fall."""
    s = Shader("uv")
    u, v, _ = s.split(s.at)
    streaks = s.node("TexNoise", {"Vector": s.join(s.times(u, 26), s.times(v, 2.2)), "Scale": 1, "Detail": 6})[0]
    foam = s.ramp(streaks, 0.42, 0.72)
    body = s.surface(colour, s.mix(foam, "#6c9c84", colour), s.ramp(foam, 0, 1, 0.04, 0.3), gloss=1)
    lit = s.node("AddShader", {0: body, 1: s.shine(colour, s.times(foam, 0.5))})[0]
    return s.finish(s.either(s.ramp(foam, 0, 1, 0.35, 0.95), s.clear(), lit))


@prop
def valve_board():
    """A riveted board, its face at y = 0, with three places for wheels.

    Named: "wheel1" to "wheel3" (hidden, pointing up, turning about their own Z), "hatch" over the third place, and on
    the hatch "bolt1" to "bolt3".
    """
    cut(box((1.86, 0.04, 0.8), BOARD_PAINT, (0, 0.02, 0), bevel=0.012), box((1.7, 0.02, 0.64), BOARD_PAINT, (0, 0, 0)))
    box((1.72, 0.03, 0.66), BOARD_PAINT, (0, 0.022, 0), bevel=0.004)
    hardware.riveted_border(1.78, 0.72, 0.11, 0.008, BOARD_PAINT, at=(0, -0.004, 0))
    for number, (x, wheel, shape) in enumerate(zip(PLACES, WHEELS, SHAPES), 1):
        panel((0.56, 0.56), printed(pictures.valve_place(shape, "#1c1c1a"), 0.3, 0.5), (x, 0.006, 0), UPRIGHT)
        lathe([(0.05, 0), (0.05, 0.03), (0.036, 0.05), (0, 0.05)], CAST_IRON, (x, 0.006, 0), UPRIGHT, bend=0.006)
        box((0.022, 0.05, 0.022), metal("#9ca0a0", 0.3), (x, -0.065, 0), bevel=0.002)
        wheel(name=f"wheel{number}", at=(x, WHEEL_OUT, 0), turn=UPRIGHT, hidden=True)
    x = PLACES[2]
    with thing("hatch", (x, -0.01, 0)):
        box((0.6, 0.024, 0.6), paint("#5c6a5c", 0.6, "#5a3420", rough=0.45, metal=0.4), (0, -0.012, 0), bevel=0.01)
        panel((0.3, 0.3), printed(pictures.hatch_mark(), 0.3, 0.5), (0, -0.0245, 0), UPRIGHT)
        hardware.riveted_border(0.52, 0.52, 0.13, 0.007, BOARD_PAINT, at=(0, -0.024, 0))
        for number, (bx, bz) in enumerate(BOLTS, 1):
            hardware.bolt(0.032, metal("#c8c4b4", 0.3, rust=0.3), name=f"bolt{number}", at=(bx, -0.026, bz))
    # Pipes from the back of the board into the wall, one to a valve.
    for x in PLACES:
        hardware.pipe_run([(x, 0.1, 0.4), (x, 0.1, 1.4)], 0.045, IRON, 0.6)


@prop
def shaft_cover():
    """A round cast lid in a square frame, its face at y = 0. Named: "lid", holding "ring1" (the outermost) to "ring3".

    Each ring turns about the lid's centre, the origin. Behind it a round hollow runs into the wall.
    """
    radii = [radius / 1000 for radius in pictures.RINGS]
    frame = box((0.76, 0.06, 0.76), CAST_IRON, (0, 0.03, 0), bevel=0.012)
    cut(frame, cylinder(radii[0] + 0.006, 0.2, HOLLOW, (0, 0, 0), UPRIGHT, bevel=0, sides=64))
    panel((0.7, 0.7), printed(pictures.cover_part(radii[0] * 1000 + 6), 0.2, 0.45), (0, -0.0015, 0), UPRIGHT)
    hardware.riveted_border(0.68, 0.68, 0.17, 0.01, CAST_IRON, at=(0, -0.002, 0))
    # The hollow behind, lined with iron, deep enough for a wheel.
    lathe([(radii[0] + 0.006, 0), (radii[0] + 0.006, 0.34), (0, 0.34)], CAST_IRON, (0, 0.05, 0), (-90, 0, 0), sides=48)
    with thing("lid"):
        bounds = [*radii[1:], 0]
        for number, (outer, inner) in enumerate(zip(radii, bounds), 1):
            with thing(f"ring{number}"):
                depth = 0.03 + 0.006 * number
                cylinder(outer - 0.004, depth, CAST_IRON, (0, 0.015 - depth / 2, 0), UPRIGHT, bevel=0.004, sides=64)
                decal = pictures.cover_part(inner * 1000, outer * 1000 - 4)
                panel((0.7, 0.7), printed(decal, 0.2, 0.45), (0, 0.0145 - depth, 0), UPRIGHT)
        for x, z in arc(0.238, 20, 380, 8):
            hardware.bolt(0.009, CAST_IRON, at=(x, -0.018, z))


def _fall(u, v, width, drop, throw):
    """A point of a stream that leaves a mouth `width` wide and falls `drop` metres, thrown `throw` out."""
    spread = width * (1 + 0.7 * v)
    x = (u - 0.5) * spread
    y = -throw * (1 - (1 - v) ** 2) - 0.03 * sin(u * 9 + v * 4)
    return x, y, -drop * v**1.6


@prop
def outlet(radius=0.2):
    """A cast-iron culvert mouth that sticks out of a wall at y = 0 towards -Y."""
    ring = [(radius - 0.03, -0.02), (radius + 0.03, -0.02), (radius + 0.04, 0.3), (radius - 0.03, 0.3)]
    lathe(ring, CAST_IRON, (0, 0, 0), (90, 0, 0), bend=0.01, sides=40)
    hardware.flange(radius + 0.01, CAST_IRON, at=(0, -0.02, 0), turn=UPRIGHT)
    cylinder(radius - 0.03, 0.01, HOLLOW, (0, 0.2, 0), UPRIGHT, bevel=0, sides=40)


@prop
def stream(width=0.34, drop=2.3, throw=0.45, run=(1.0, 0.0)):
    """The water from an outlet's lip at the origin: a curtain down to the floor, and a sheet that runs off by `run`."""
    shape = sheet(lambda u, v: _fall(u, v, width, drop, throw), falling_water(), steps=(12, 40))
    shape.visible_shadow = False
    foot = _fall(0.5, 1, width, drop, throw)
    spread = width * 1.7

    def spill(u, v):
        across = (u - 0.5) * spread * (1 - 0.7 * v)
        return across * (1 - abs(run[0])) + run[0] * v, foot[1] + across * abs(run[0]) + run[1] * v, -drop + 0.012

    shadowless(sheet(spill, falling_water("#6c9484"), steps=(6, 12)))
    shadowless(ball((spread * 0.6, 0.18, 0.09), haze("#e0f4e8", 0.35, patchy=0.6), (0, foot[1], -drop + 0.04)))


@prop
def spray(size=(0.7, 0.5, 0.9), colour="#b8e0c8", strength=0.25):
    """The mist thrown up where a stream lands."""
    shadowless(ball(size, haze(colour, strength, patchy=0.7), (0, 0, size[2] * 0.6)))


@prop
def mist(size, colour="#9cc8a4", strength=0.08):
    """A bank of lit mist, flattened, that thins towards its edges."""
    shadowless(ball(size, haze(colour, strength, patchy=0.8)))


@prop
def moss_tuft(length=0.3, seed=0):
    """Strands of weed and root that hang from the origin."""
    pick = np.random.default_rng(seed)
    green = paint("#3c5c24", 0, rough=0.8, size=0.1)
    for _ in range(7):
        x, y = pick.normal(0, 0.05, 2)
        fall = length * pick.uniform(0.4, 1)
        points = [(x + 0.02 * sin(t * 3 + seed), y, -fall * t) for t in np.linspace(0, 1, 6)]
        lathe([(0.006, 0), (0.004, 0.5), (0, 1)], green, points[0], (180, 0, 0), (1, 1, fall), sides=6)
    ball((0.08, 0.05, 0.03), green, (0, 0, -0.01))


def voussoirs(radius, depth, material, centre, count=13):
    """A ring of wedge bricks round the head of an arched opening in the plane y = centre[1]."""
    cx, cy, cz = centre
    for step in range(count):
        angle = pi * (step + 0.5) / count
        at = (cx + (radius + 0.06) * cos(angle), cy - 0.012, cz + (radius + 0.06) * sin(angle))
        box((0.1, depth, 0.12 * pi * radius / count * 2.2), material, at, (0, 90 - angle * 180 / pi, 0), bevel=0.008)


def arch_infill(left, right, spring, top, y, depth, material):
    """Fills the corners of a rectangular opening above a round head that springs at `spring`."""
    radius, middle = (right - left) / 2, (left + right) / 2

    def point(u, v):
        angle = pi * (1 - u)
        low = spring + radius * sin(angle)
        return middle + radius * cos(angle), y + depth * v, low

    def lid(u, v):
        angle = pi * (1 - u)
        low = spring + radius * sin(angle)
        return middle + radius * cos(angle), y + v * 0.0, low + (top - low) * v

    sheet(point, material, steps=(24, 1))
    for face in y, y + depth:
        sheet(lambda u, v, face=face: (lid(u, v)[0], face, lid(u, v)[2]), material, steps=(24, 1))
