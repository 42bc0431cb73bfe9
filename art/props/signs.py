"""What is screwed, pinned, sprayed or spilt on a wall: centred on the origin, with its back at y = 0.

`turn=FLAT` lays any of them on a floor or a table.
"""

import random

import numpy as np
from PIL import Image
from scipy import ndimage

from kit.drawing import Drawing
from kit.materials import dye, plastic, printed
from kit.palette import ENAMEL, GLASS, OAK
from kit.shapes import ball, box, folds, panel, sheet
from kit.stage import UPRIGHT, prop

from . import emblems
from .hardware import corner_screws

FLAT = (-90, 0, 0)
WET = 0.3


def _height(drawing, width):
    return width * drawing.height / drawing.width


@prop
def decal(drawing, width, worn=0.3, rough=0.6, lift=0.001):
    """Paint or ink straight on a surface. Give decals that overlap a different `lift`."""
    panel((width, _height(drawing, width)), printed(drawing, 0.2, rough, worn), (0, -lift, 0), UPRIGHT)


@prop
def stencilled(text, height=0.2, colour="#1c1a18", worn=0.5):
    d = Drawing(50 * len(text) + 20, 80, density=3)
    emblems.stencil(d, text, d.width / 2, 40, 70, colour)
    decal(d, height * d.width / 70, worn, lift=0.0016)


def _blots(seed, size):
    field = ndimage.gaussian_filter(np.random.default_rng(seed).normal(size=(256, 256)), size)
    return (field - field.mean()) / field.std()


@prop
def stain(width, height, colour="#2a1c10", strength=0.6, runs=False, seed=1, rough=0.6):
    """A blot of damp, soot or oil; with `runs`, streaks that start at its top edge. `rough` below WET shines."""
    y, x = np.mgrid[-1:1:256j, -1:1:256j]
    cloud = _blots(seed, 16) * 0.1 + _blots(seed + 1, 5) * 0.035 + _blots(seed + 2, 1.5) * 0.012 + 0.5
    if runs:
        lengths = (_blots(seed, 9) + _blots(seed + 3, 2.5) * 0.8)[0]
        lengths = (lengths - lengths.min()) / np.ptp(lengths) * 1.9 * (1 - x * x) + 1e-3
        cover = (1 - (y + 1) / lengths).clip(0, 1) * ((y + 1) * 10).clip(0, 1) * (0.5 + cloud) * (1 - x**4)
    else:
        cover = (cloud * 1.6 - np.hypot(x, y) - 0.1) * 3 * (1 - np.maximum(abs(x), abs(y)) ** 6)
    blot = Image.new("RGBA", (256, 256), colour)
    blot.putalpha(Image.fromarray(np.uint8(cover.clip(0, 1) * strength * 255)))
    material = printed(blot, 0, rough) if rough < WET else dye(blot)
    panel((width, height), material, (0, -0.0004 - seed % 5 * 0.0001, 0), UPRIGHT)


@prop
def enamel_sign(drawing, width=0.3):
    height = _height(drawing, width)
    box((width + 0.006, 0.004, height + 0.006), ENAMEL, (0, -0.002, 0), bevel=0.0015)
    panel((width, height), printed(drawing, 0.45, 0.25, worn=0.12), (0, -0.0046, 0), UPRIGHT)
    side = min(width, height)
    corner_screws(width, height, side * 0.08, min(0.006, side * 0.035), at=(0, -0.0046, 0))


def sign_face(draw, ink="#1c1a18", ground="#e0b020", lines=2, **options):
    """A Drawing for `enamel_sign`: an emblem within a border, over some `lines` of unreadable print."""
    d = Drawing(160, 164 + lines * 18, ground)
    d.rectangle(6, 6, 148, d.height - 12, None, ink, 4, radius=12)
    draw(d, 80, 82, 112, ink, **options)
    d.filler(26, 146, 112, lines * 18, ink, 18)
    return d


def notice(seed=0, paper="#ded4b8", ink="#4a463e"):
    """A Drawing of an official sheet that nobody can read."""
    pick = random.Random(seed)
    d = Drawing(150, 210, paper)
    emblems.crest(d, pick.choice([28, 75]), 26, 30, ink)
    d.filler(16, 46, 120, 14, ink, 13)
    top = pick.randrange(100, 150, 6)
    d.filler(16, 68, 120, top - 68, ink, 6)
    if seed % 2:
        for row in range(top + 6, 186, 12):
            for x in 16, 56, 96:
                d.rectangle(x, row, 40, 12, None, ink, 0.7)
    else:
        d.filler(16, top + 8, 120, 168 - top, ink, 6)
        d.circle(112, 184, 15, None, "#8c2c2890", 2.5)
        d.line([(20, 190), (30, 180), (34, 194), (46, 183), (68, 189)], "#26386c", 1.2, smooth=True)
    return d


@prop
def pinned_paper(drawing, width=0.21, pin="#b0261a", curl=0.015, age=0.5):
    """A sheet that hangs by a pin of that colour, or by tape if `pin` is None, and curls off the wall below."""
    height = _height(drawing, width)

    def point(u, v):
        lift = curl * (1 - v) ** 3 * (0.25 + 3 * (u - 0.45) ** 2) + curl * 0.08 * (1 + folds(u * 2, v * 2, width * 40))
        return (u - 0.5) * width, -0.002 - abs(lift), (v - 0.5) * height

    sheet(point, printed(drawing, age), steps=(14, 18))
    if pin:
        ball((0.007, 0.004, 0.007), plastic(pin), (0, -0.007, height / 2 - 0.012))
    for side in () if pin else (-1, 1):
        at = (side * width * 0.48, -0.003 - curl * 0.16, height * 0.48)
        box((width * 0.2, 0.0004, width * 0.07), plastic("#c4b078", 0.4), at, (0, side * 40, 0), bevel=0)


@prop
def framed(drawing, width=0.4, frame=OAK, moulding=0.025, glazed=False):
    height = _height(drawing, width)
    panel((width, height), printed(drawing), (0, -0.008, 0), UPRIGHT)
    for side in -1, 1:
        box((width + 2 * moulding, 0.024, moulding), frame, (0, -0.012, side * (height + moulding) / 2))
        box((moulding, 0.023, height), frame, (side * (width + moulding) / 2, -0.012, 0))
    if glazed:
        panel((width, height), GLASS, (0, -0.014, 0), UPRIGHT)
