"""The signs that tie clues to their locks, drawn on a `kit.drawing.Drawing`.

An emblem is called as `padlock(drawing, x, y, size, colour)`: it is centred on (x, y), fits a square of side `size`,
and has one colour, through whose holes the paper shows. It also takes `turn`, clockwise in degrees.
"""

import functools
from contextlib import contextmanager
from math import cos, radians, sin

from kit.drawing import POSTER, Drawing

INK = "#1c1a18"


@contextmanager
def _layer(d):
    """Keeps `erasing` from cutting into what was drawn before."""
    d.pen.push_group()
    yield
    d.pen.pop_group_to_source()
    d.pen.paint()


def emblem(draw):
    """Makes an emblem of a function that draws between -50 and 50."""

    @functools.wraps(draw)
    def placed(d, x, y, size, colour=INK, turn=0, **options):
        with _layer(d), d.at(x, y, turn, size / 100):
            draw(d, colour, **options)

    return placed


def alone(draw, colour=INK, paper=None, **options):
    """An emblem on a square Drawing of its own, for a decal or a badge."""
    d = Drawing(200, 200, paper)
    draw(d, 100, 100, 160 if paper else 196, colour, **options)
    return d


def _spoke(angle, length):
    return length * sin(radians(angle)), -length * cos(radians(angle))


def _mirrored(points):
    return [*points, *((-x, y) for x, y in reversed(points))]


@emblem
def triangle(d, colour):
    d.polygon([(0, -42), (46, 38), (-46, 38)], colour, colour, 5)


@emblem
def square(d, colour):
    d.rectangle(-40, -40, 80, 80, colour, radius=3)


@emblem
def circle(d, colour):
    d.circle(0, 0, 44, colour)


@emblem
def star(d, colour):
    with d.at(0, 4):
        d.polygon([_spoke(36 * step, 21 if step % 2 else 50) for step in range(10)], colour, colour, 3)


@emblem
def cross(d, colour):
    for turn in 45, -45:
        with d.at(0, 0, turn):
            d.rectangle(-52, -12, 104, 24, colour, radius=2)


@emblem
def diamond(d, colour):
    d.polygon([(0, -48), (35, 0), (0, 48), (-35, 0)], colour, colour, 3)


@emblem
def bolt(d, colour):
    d.polygon([(-4, -48), (26, -48), (8, -13), (30, -13), (-17, 49), (-4, 6), (-27, 6)], colour, colour, 2)


def _curves(d, start, *segments):
    d.pen.move_to(*start)
    for segment in segments:
        d.pen.curve_to(*segment)
    d.pen.close_path()


@emblem
def flame(d, colour):
    right = (4, -26, 34, -14, 34, 17), (34, 37, 19, 49, 0, 49)
    left = (-20, 49, -34, 36, -34, 18), (-34, 4, -28, -6, -22, -16), (-20, -8, -18, -4, -13, -2)
    _curves(d, (2, -50), *right, *left, (-18, -22, -12, -38, 2, -50))
    d.ink(colour)
    with d.erasing():
        _curves(d, (1, 4), (5, 16, 15, 19, 15, 29), (15, 45, -15, 45, -15, 29), (-15, 19, -4, 15, 1, 4))
        d.ink(INK)


@emblem
def drop(d, colour):
    _curves(d, (0, -49), (10, -26, 33, -6, 33, 17), (33, 59, -33, 59, -33, 17), (-33, -6, -10, -26, 0, -49))
    d.ink(colour)
    with d.erasing():
        d.circle(0, 16, 21, None, INK, 5, 110, 175)


@emblem
def sun(d, colour):
    d.circle(0, 0, 23, colour)
    for angle in range(0, 360, 45):
        d.line([_spoke(angle, 33), _spoke(angle, 46)], colour, 8)


@emblem
def padlock(d, colour):
    d.rectangle(-22, -44, 44, 80, None, colour, 10, radius=22)
    d.rectangle(-36, -8, 72, 57, colour, radius=7)
    with d.erasing():
        d.circle(0, 13, 8, INK)
        d.polygon(_mirrored([(3, 14), (6, 36)]), INK)


@emblem
def camera(d, colour):
    """A surveillance camera on its bracket, looking left."""
    d.line([(10, 0), (14, 26), (44, 26)], colour, 8)
    d.rectangle(42, 8, 8, 36, colour, radius=2)
    with d.at(0, -14, -16):
        d.rectangle(-32, -12, 74, 28, colour, radius=4)
        d.polygon([(-48, -23), (43, -23), (43, -15), (-42, -15)], colour)
        d.polygon([(-35, -4), (-47, -9), (-47, 14), (-35, 9)], colour)
        with d.erasing():
            d.circle(29, 2, 4, INK)


@emblem
def handset(d, colour):
    with d.at(-4, 4, -135):
        _curves(d, (-55, 8), (-55, -32, 55, -32, 55, 8), (30, 8, 26, 8, 24, 8), (30, -10, -30, -10, -24, 8))
        d.ink(colour)
        for x in -56, 22:
            d.rectangle(x, 11, 34, 12, colour, radius=4)


@emblem
def gate(d, colour):
    for x in -43, 43:
        d.rectangle(x - 6, -28, 12, 72, colour)
        d.circle(x, -35, 7, colour)
    for x, top in (-26, -24), (-13, -32), (0, -36), (13, -32), (26, -24):
        d.line([(x, top), (x, 41)], colour, 5)
        d.polygon([(x - 5, top), (x, top - 12), (x + 5, top)], colour)
    for y in -10, 28:
        d.line([(-40, y), (40, y)], colour, 5)


@emblem
def warning(d, colour, ground=None, sign=None):
    """A warning triangle filled with `ground`, round an exclamation mark or the emblem `sign`."""
    d.polygon([(0, -41), (46, 39), (-46, 39)], ground, colour, 7)
    if sign:
        sign(d, 0, 10, 44, colour)
    else:
        d.polygon(_mirrored([(5, -14), (2.5, 17)]), colour, colour, 2)
        d.circle(0, 27, 4.6, colour)


@emblem
def pips(d, colour, count):
    """The face of a die, from 1 to 6."""
    pairs = [(-30, 30), (30, 30), (30, 0)][: count // 2]
    for x, y in [*pairs, *((-x, -y) for x, y in pairs), *[(0, 0)] * (count % 2)]:
        d.circle(x, y, 12.5, colour)


def _key(d, colour):
    d.circle(0, 25, 6.5, None, colour, 4)
    d.line([(0, 18), (0, -25)], colour, 4.2)
    d.line([(-3.6, 15), (3.6, 15)], colour, 2.4)
    d.polygon([(0, -24), (10, -24), (10, -20.5), (6, -20.5), (6, -18), (10, -18), (10, -14.5), (0, -14.5)], colour)


@emblem
def crest(d, colour, shield=True):
    """Dunmarrow's tower over crossed keys, in a pointed shield unless `shield` is off."""
    if shield:
        for scale, width in (1, 3), (0.925, 0.9):
            with d.at(0, 0, scale=scale):
                top = (14, -43, 28, -43, 41, -47), (41, -30, 41, -10, 41, 4), (41, 28, 20, 41, 0, 49)
                back = (-20, 41, -41, 28, -41, 4), (-41, -10, -41, -30, -41, -47), (-28, -43, -14, -43, 0, -49)
                _curves(d, (0, -49), *top, *back)
                d.ink(None, colour, width)
    with d.at(0, 0, scale=1 if shield else 1.36):
        battlements = [(3.2, -36), (3.2, -31), (8, -31), (8, -36), (15, -36), (15, -25), (10.5, -21)]
        d.polygon(_mirrored([*battlements, (12, -3), (16, -1), (16, 2)]), colour)
        with d.erasing():
            d.rectangle(-4.2, -9, 8.4, 20, INK, radius=4.2)
            d.rectangle(-1.4, -20, 2.8, 7.5, INK, radius=1.4)
            d.line([(-16, -25.6), (16, -25.6)], INK, 1.1)
        for side in -1, 1:
            with d.at(0, 16, side * 60, (side * 0.74, 0.74)):
                _key(d, colour)


_SEGMENTS = ["abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"]
_BARS = dict(zip("abcdefg", [(0, -43), (22, -21.5), (22, 21.5), (0, 43), (-22, 21.5), (-22, -21.5), (0, 0)]))


@emblem
def segments(d, colour, figure, centred_one=True):
    """An upright seven-segment figure, so that 6 and 9, 2, 5, 8 and 1 also read upside down."""
    for name in _SEGMENTS[figure]:
        x, y = _BARS[name]
        with d.at(0 if figure == 1 and centred_one else x, y, 90 if x else 0):
            d.polygon(_mirrored([(14, -6), (20, 0), (14, 6)]), colour)


def stencil(d, text, x, y, size, colour=INK):
    """Stencilled capitals and figures, `size` high and centred on (x, y)."""
    with _layer(d), d.at(x, y, scale=size / 70):
        for index, letter in enumerate(text):
            with d.at((index - (len(text) - 1) / 2) * 50, 0, scale=(1 if letter in "MW" else 1.2, 1)):
                d.text(letter, 0, 0, 100, colour, POSTER)
                with d.erasing():
                    if letter in "ACGOQSU023689":
                        d.rectangle(-1.6, -40, 3.2, 80, INK)
                    elif letter in "BDEFHLPR":
                        d.rectangle(-5.5, -40, 3.2, 80, INK)
