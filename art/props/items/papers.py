"""Notes, cards and scraps. None of them gives a clue away: that is for the close-ups."""

import random
from math import sin

import numpy as np

from kit.drawing import HAND, SERIF, Drawing, gradient
from kit.materials import glow, liquid, printed
from kit.shapes import arc, ball, folds, limb, panel, shadowless, sheet
from kit.stage import prop

from .parts import WHITE, plate, vapour

PENCIL = "#3c3a44"


@prop
def paper(drawing=None):
    """A note that was folded in four, 0.2 by 0.15. It bears a pencilled grid unless it is given a `drawing`."""
    if drawing is None:
        drawing = Drawing(200, 150, "#efe6c8")
        for y in range(22, 150, 14):
            drawing.line([(0, y), (200, y)], "#9cb4c880", 0.8)
        for offset in 30, 60:
            drawing.line([(95 + offset, 28), (95 + offset, 120)], PENCIL, 3, shaky=1)
            drawing.line([(95, 28 + offset), (186, 28 + offset)], PENCIL, 3, shaky=1)
        for index, figure in enumerate("123"):
            drawing.text(figure, 110 + 30 * index, 42, 27, PENCIL, HAND)
        drawing.line([(18, 62), (74, 62), (74, 100), (18, 100), (18, 62), (28, 48), (66, 48), (74, 62)], PENCIL, 3)
        drawing.rectangle(32, 76, 28, 11, line=PENCIL, width=2.5)

    def point(u, v):
        lift = 0.014 * abs(u - 0.5) + 0.012 * abs(v - 0.5) + 0.0007 * folds(u * 3, v * 3, 1)
        return (u - 0.5) * 0.2, (v - 0.5) * 0.15, 0.0015 + lift

    sheet(point, printed(drawing))


def _newsprint(burnt):
    page = Drawing(240, 170, "#e4e0d4")
    page.text("THE COURIER", 120, 20, 29, "#24221e", SERIF)
    page.rectangle(10, 36, 220, 3, "#24221e")
    page.rectangle(88, 48, 66, 56, gradient((0, 48), (0, 104), "#a8a49c", "#3c3a38"))
    for x, y in (10, 46), (88, 110), (164, 46):
        page.filler(x, y, 66, 162 - y, pitch=7)
    if burnt:
        page.rectangle(110, 0, 130, 170, gradient((150, 0), (240, 0), "#8a501800", "#8a5018e0", "#181008", "#181008"))
    return printed(page)


@prop
def paper2():
    """A crumpled sheet of newspaper, 0.26 by 0.19."""

    def point(u, v):
        x, y = (u - 0.5) * 0.26 + 0.006 * folds(v * 3, u, 2), (v - 0.5) * 0.19 + 0.006 * folds(u * 3, v, 5)
        return x, y, 0.012 + 0.008 * folds(u * 2.6, v * 2.2, 3) + 0.2 * max(0, u - v - 0.55) ** 2

    sheet(point, _newsprint(False), steps=(56, 48))


@prop
def oven_paper_smoke(smoke=True):
    """The newspaper twisted into a spill, 0.24 long, smouldering at its right end."""

    def point(u, v):
        angle, radius = v * 9 + u * 3, (0.014 + 0.03 * u**1.3) * (0.7 + 0.3 * v) + 0.003 * folds(u * 3, v * 6, 1)
        return (u - 0.5) * 0.22 + 0.012 * u * folds(v * 9, 0, 0), -radius * np.cos(angle), 0.036 - radius * sin(angle)

    sheet(point, _newsprint(True), steps=(32, 80))
    for start in np.linspace(0, 0.9, 10):
        limb([(*point(1, v), 0.004) for v in np.linspace(start, start + 0.08, 4)], glow("#ff7018", 2.2))
    ball((0.008, 0.022, 0.022), glow("#ff9828", 2), (0.098, 0, 0.036))
    for t in np.linspace(0, 1, 17 if smoke else 0):
        at = 0.105 - 0.13 * t**1.5 + 0.022 * sin(t * 10), 0, 0.07 + 0.105 * t
        shadowless(ball(0.016 + 0.018 * t, vapour("#d8dce4", 0.4), at))


@prop
def paper_strip(index):
    """The top (0), middle or bottom strip of the torn note, 0.24 by 0.05."""
    pick = random.Random(index)
    strip = Drawing(240, 60)
    top, bottom = ([(x, y + pick.uniform(-4, 4)) for x in range(0, 241, 10)] for y in (6, 54))
    strip.polygon(top + bottom[::-1], "#f0d878", "#fbf4dc", 2.5)
    for y in 22, 40:
        strip.line([(6, y), (234, y)], "#b8985080", 1.5)
    strip.filler(18, 12, 204, 36, "#54608c", 18)
    sheet(lambda u, v: ((u - 0.5) * 0.24, (v - 0.5) * 0.06, 0.004 + 0.003 * sin(u * 8 + index * 2)), printed(strip))


def _strips(count):
    for index in range(count):
        paper_strip(index, at=(0.01 * (-1) ** index, ((count - 1) / 2 - index) * 0.066, 0), turn=(3, -3, 2)[index])


@prop
def paper_zoom1():
    _strips(1)


@prop
def paper_zoom2():
    _strips(2)


@prop
def paper_zoom3():
    _strips(3)


@prop
def storage_card_clean():
    """A key card with a crate on it, 0.11 by 0.07."""
    plate([(-0.055, -0.035), (0.055, -0.035), (0.055, 0.035), (-0.055, 0.035)], 0.003, WHITE, corner=0.008)
    face = Drawing(220, 140)
    face.rectangle(3, 3, 214, 134, "#f0f4f4", radius=12)
    face.rectangle(3, 16, 214, 28, "#1c70c8")
    face.rectangle(20, 58, 66, 66, "#d89848", "#5c3814", 5)
    face.line([(20, 58), (86, 124), (86, 58), (20, 124)], "#5c3814", 5)
    face.filler(104, 56, 96, 30, "#50586a", 13)
    face.arrow([(108, 108), (196, 108)], "#1c70c8", 8, 22)
    panel((0.11, 0.07), printed(face, 0.1, 0.25), (0, 0, 0.0034))


@prop
def storage_card_dirty():
    """The card under old frying fat."""
    storage_card_clean()
    fat, pick = Drawing(220, 150), random.Random(8)
    fat.rectangle(2, 6, 216, 136, "#b0781858", radius=14)
    for x, y, size in (176, 34, 36), (136, 22, 20), (190, 92, 24), (28, 122, 22), (116, 122, 17), (40, 24, 13):
        blot = [np.add((x, y), np.multiply(point, pick.uniform(0.7, 1.1))) for point in arc(size, steps=9)]
        fat.polygon(blot, "#7c4c10e8", "#a8701cc0", 5, smooth=True)
        fat.circle(x - size / 4, y - size / 4, size / 3, None, "#f8e0a0c0", 2.5, 180, 270)
    panel((0.11, 0.075), printed(fat, 0, 0.1), (0, 0, 0.0039))
    for x, length in (-0.04, 0.01), (0.003, 0.018), (0.04, 0.013):
        limb(
            [(x, -0.026, 0.003, 0.004), (x, -0.036, 0.003, 0.002), (x, -0.034 - length, 0.003, 0.0036)],
            liquid("#94601c"),
        )
