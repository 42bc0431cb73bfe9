"""The materials and small shapes that several items share. Their wear is finer than the furniture's."""

from functools import cache
from math import cos, sin, tau

import numpy as np

from kit.materials import metal, paint, plastic, wood
from kit.shader import Shader
from kit.shapes import cylinder, lathe, rounded, slab, tube
from kit.stage import ALONG_X, HERE

STEEL = paint("#c8ced4", 0.12, "#6a4a34", rough=0.3, metal=0.7, dirt=0.45, size=0.16)
BRIGHT = paint("#eef1f4", 0, rough=0.22, metal=0.7, dirt=0.15, size=0.1)
FORGED = paint("#737a84", 0.3, "#6a3a1e", rough=0.38, metal=0.65, size=0.16)
BRASS = paint("#e6b850", 0, rough=0.28, metal=0.75, dirt=0.5, size=0.08)
COPPER = metal("#ec925c", 0.3, size=0.1)
DARK = plastic("#1a1a1d", 0.45)
WHITE = plastic("#ece8dc", 0.35, size=0.12)
ASH = wood("#d4a464", "#8c5a2c", along="z", rough=0.35, size=0.08)
RED = paint("#c42a1c", 0.25, "#3a3230", rough=0.3, dirt=0.35, size=0.2)
YELLOW = paint("#e8b020", 0.25, "#3a3230", rough=0.3, dirt=0.35, size=0.2)
BLUE = paint("#2c6cb8", 0.25, "#3a3230", rough=0.3, dirt=0.35, size=0.2)
GREEN = paint("#3c9450", 0.25, "#3a3230", rough=0.3, dirt=0.35, size=0.2)


@cache
def translucent(colour, body=0.2):
    """Glass or plastic with enough `body` of its own to be seen against any ground."""
    s = Shader()
    rim = s.math("POWER", s.node("LayerWeight", {"Blend": 0.5})["Facing"], 1.6)
    return s.finish(s.either(s.ramp(rim, 0, 1, body, 1), s.clear(), s.surface(colour, colour, 0.12, gloss=1)))


@cache
def luminous(colour, strength=0.4):
    """A glossy surface that light seems to pass through: coloured glass, a liquid in a flask."""
    s = Shader()
    core = s.ramp(s.node("LayerWeight", {"Blend": 0.5})["Facing"], 0, 0.8, strength, 0)
    return s.finish(s.node("AddShader", {0: s.surface(colour, colour, 0.1, gloss=1), 1: s.shine(colour, core)})[0])


@cache
def vapour(colour, density=0.5):
    """Smoke for a ball, thin at its outline. Unlike `haze` it hides what is behind it, so it can be cut out."""
    s = Shader()
    core = s.math("POWER", s.ramp(s.node("LayerWeight", {"Blend": 0.5})["Facing"], 0.85, 0), 2.5)
    return s.finish(s.either(s.times(core, density), s.clear(), s.shine(colour, 0.7)))


def spindle(profile, material, at=HERE, **options):
    """A lathe that lies along X; the profile's pairs are (radius, x)."""
    return lathe(profile, material, at, ALONG_X, **options)


def plate(outline, depth, material, z=None, corner=0.0, bevel=0.001):
    """An outline with rounded corners, cut from sheet. It lies on the ground unless its middle's `z` is given."""
    outline = rounded(outline, corner, closed=True, steps=5)
    return slab(outline, depth, material, (0, 0, depth / 2 if z is None else z), bevel=bevel)


def rivet(radius, at, material=BRASS):
    return cylinder(radius, radius * 0.7, material, at, bevel=radius * 0.3, sides=16)


def helix(radius, start, end, turns, centre=(0, 0), flat=1.0):
    """The points of a winding along X about the line through `centre` in YZ. `flat` squashes its height."""
    steps = np.linspace(0, 1, int(turns * 18))
    y, z = centre
    return [
        (start + (end - start) * t, y + radius * cos(t * turns * tau), z + flat * radius * sin(t * turns * tau))
        for t in steps
    ]


def wire(path, radius, material, bend=0.0):
    """A tube that stays round in a close-up, however thin it is."""
    shape = tube(path, radius, material, bend=bend)
    shape.data.bevel_resolution = 3
    return shape
