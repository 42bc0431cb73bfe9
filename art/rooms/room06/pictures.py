"""The kitchen's flat things: dials, marks on its machines, and what the cooks have pinned up."""

import random

from kit.drawing import Drawing
from props import emblems


def gas_gauge():
    """A pressure dial whose green sector is the one to aim for; the needle is a shape of its own."""
    d = Drawing(200, 200)
    d.circle(100, 100, 100, "#ece6d2")
    d.circle(100, 100, 74, None, "#b8301c", 14, 135, 200)
    d.circle(100, 100, 74, None, "#2c9c44", 14, 300, 405)
    for mark in range(28):
        with d.at(100, 100, -135 + mark * 10):
            d.line([(0, -88), (0, -78 if mark % 3 else -68)], "#201c18", 2 if mark % 3 else 4)
    emblems.flame(d, 100, 150, 30, "#201c18")
    return d


def flame_mark():
    """The gas flame in a warning triangle, stamped on the bottle's cover."""
    d = Drawing(120, 120)
    emblems.warning(d, 60, 62, 110, "#1c1a18", ground="#e8b020", sign=emblems.flame)
    return d


def smoke_mark():
    d = Drawing(100, 100)
    d.circle(50, 50, 48, None, "#8c8a82", 3)
    for radius in 14, 26, 38:
        d.circle(50, 50, radius, None, "#b4b0a6", 2)
    return d


def crate_mark():
    """The crate that the storage's card also bears."""
    d = Drawing(100, 100, "#e8e4d8")
    d.rectangle(20, 20, 60, 60, "#d89848", "#5c3814", 6)
    d.line([(20, 20), (80, 80), (80, 20), (20, 80)], "#5c3814", 6)
    return d


def way_out():
    """A running figure towards an open doorway, in white on green."""
    d = Drawing(120, 120, "#1f8a48")
    d.rectangle(74, 18, 34, 84, None, "#ffffff", 6)
    d.circle(46, 28, 9, "#ffffff")
    figure = [(44, 40), (36, 66), (20, 84)], [(36, 66), (52, 78), (50, 100)], [(24, 52), (44, 42), (62, 56)]
    for limb in figure:
        d.line(limb, "#ffffff", 9)
    d.arrow([(58, 96), (100, 96)], "#ffffff", 5, 12)
    return d


def thermostat(running):
    d = Drawing(100, 56, "#141816")
    if running:
        d.rectangle(6, 6, 88, 44, "#0e2a16", radius=6)
        for x in range(14, 86, 12):
            d.rectangle(x, 16, 8, 24, "#6cff84" if x < 50 else "#1c4026")
    else:
        d.rectangle(6, 6, 88, 44, "#1a1e1c", radius=6)
    return d


def grease_runs():
    """Fat that ran down and was wiped at, and ran again."""
    d, pick = Drawing(200, 100), random.Random(4)
    for _ in range(14):
        x = pick.uniform(6, 194)
        d.line([(x, 0), (x + pick.gauss(0, 2), pick.uniform(20, 96))], "#3c280c70", pick.uniform(2, 6), shaky=0.6)
    d.rectangle(0, 0, 200, 10, "#3c280c60")
    return d


def menu_board():
    """This week's meals as the cooks draw them, since half the kitchen reads no English: pictures, no words."""
    d = Drawing(300, 200, "#24302c")
    d.rectangle(0, 0, 300, 200, None, "#6c4c2c", 14)
    pick = random.Random(7)
    for row in range(5):
        y = 32 + row * 34
        d.circle(38, y, 10, None, "#e8e4d8", 2.5)
        d.line([(62, y), (170 + pick.uniform(0, 90), y + pick.gauss(0, 1.5))], "#d8d4c8b0", 3, shaky=1.2)
    emblems.flame(d, 250, 60, 30, "#e89a58")
    return d


def duty_rota():
    """A grid of ticks and crosses by day and shift, nothing in it a code."""
    d, pick = Drawing(160, 210, "#e2dac4"), random.Random(3)
    d.filler(12, 12, 136, 14, "#3c3a34", 14)
    for row in range(8):
        for column in range(5):
            x, y = 16 + column * 27, 40 + row * 20
            d.rectangle(x, y, 24, 18, None, "#6c6a60", 0.8)
            if pick.random() < 0.6:
                d.line([(x + 5, y + 9), (x + 10, y + 14), (x + 19, y + 4)], "#24386c", 2)
    return d


def burner_mark():
    """A burner's ring of flames: where the gas goes."""
    d = Drawing(120, 120)
    d.circle(60, 78, 30, None, "#1c1a18", 7)
    for x in 36, 60, 84:
        emblems.flame(d, x, 40, 30, "#2c64c8")
    return d


def pipe_rule():
    """How the manifold is read: a branch left open puffs gas and the burner stays dark; capped by a gauge, it burns."""
    d = Drawing(280, 320, "#ece6d4")
    d.rectangle(5, 5, 270, 310, None, "#24221e", 8, radius=16)
    d.line([(22, 160), (258, 160)], "#24221e", 4)
    for row, capped in enumerate((False, True)):
        pipe, branch = 20 + row * 150 + 100, 20 + row * 150 + 52
        d.line([(20, pipe), (150, pipe)], "#d8a418", 16)
        d.line([(78, pipe), (78, branch)], "#d8a418", 16)
        d.circle(178, pipe + 14, 24, None, "#24221e", 7)
        if capped:
            d.circle(78, branch - 10, 20, "#f4f0e4", "#8a6a2a", 6)
            d.line([(78, branch - 10), (90, branch - 22)], "#24221e", 4)
            for x in 160, 178, 196:
                emblems.flame(d, x, pipe - 16, 24, "#2c64c8")
            d.line([(224, pipe - 4), (240, pipe + 14), (268, pipe - 28)], "#2c9c44", 11)
        else:
            for x, y, radius in (70, branch - 16, 11), (88, branch - 30, 14), (66, branch - 40, 9):
                d.circle(x, y, radius, "#a8a49c")
            d.line([(228, pipe - 26), (266, pipe + 12)], "#c02818", 11)
            d.line([(266, pipe - 26), (228, pipe + 12)], "#c02818", 11)
    return d
