"""The sewer's stencilled marks, the faces of the valve places and the crest cast across the cover's rings."""

from math import cos, radians, sin

import numpy as np
from PIL import Image

from kit.drawing import Drawing
from props import emblems

STENCIL = "#e4dcc0"
CAST = "#d8b060"
IRON_FACE = "#2c2e2c"
# The radii of the cover's rings, in millimetres, from the frame inwards.
RINGS = (268, 186, 108)


def _outline(d, shape, x, y, size, colour, width):
    """The wheel's shape as a painted outline: circle, triangle or square."""
    half = size / 2
    if shape == "circle":
        d.circle(x, y, half, line=colour, width=width)
    elif shape == "triangle":
        d.polygon(
            [(x, y - half), (x + half * 1.06, y + half * 0.78), (x - half * 1.06, y + half * 0.78)], None, colour, width
        )
    else:
        d.rectangle(x - half * 0.88, y - half * 0.88, size * 0.88, size * 0.88, line=colour, width=width, radius=4)


def _setting(d, shape, count, x, y, size, colour=STENCIL):
    """A wheel's shape round the pips of the position that it has to point at."""
    _outline(d, shape, x, y, size, colour, size * 0.085)
    low = size * 0.12 if shape == "triangle" else 0
    emblems.pips(d, x, y + low, size * (0.42 if shape == "triangle" else 0.52), colour, count=count)


def _sprayed(d):
    """Stencil paint is patchy, and the brick shows through it."""
    with d.erasing():
        d.mottle("#000000", 0.55, blotches=9, seed=4)


def first_outlet():
    """Over the first outlet: the round wheel to four."""
    d = Drawing(240, 240, density=3)
    _setting(d, "circle", 4, 120, 120, 200)
    _sprayed(d)
    return d


def _stopped_stream(d, x, y, size):
    """A wave crossed out: the stream that these settings stop."""
    for row in -0.16, 0.12:
        points = [
            (x + (t / 20 - 0.5) * size, y + row * size + sin(t / 20 * 6.28 * 1.5) * size * 0.09) for t in range(21)
        ]
        d.line(points, STENCIL, size * 0.08, smooth=True)
    for side in -1, 1:
        d.line(
            [(x - size * 0.42, y + side * size * 0.42), (x + size * 0.42, y - side * size * 0.42)],
            "#c83c24",
            size * 0.1,
        )


def second_stream():
    """In the first shaft: with the round wheel on two and the triangular on five the second stream stops."""
    d = Drawing(640, 220, density=3)
    _stopped_stream(d, 110, 110, 180)
    _setting(d, "circle", 2, 330, 110, 170)
    _setting(d, "triangle", 5, 530, 104, 190)
    _sprayed(d)
    return d


def gate():
    """In the second shaft: the settings of all three wheels that open the gate."""
    d = Drawing(860, 220, density=3)
    emblems.gate(d, 110, 110, 180, STENCIL)
    _setting(d, "circle", 6, 340, 110, 170)
    _setting(d, "triangle", 3, 545, 104, 190)
    _setting(d, "square", 4, 750, 110, 170)
    _sprayed(d)
    return d


def valve_place(shape, ground):
    """The face round one spindle: its wheel's outline, and six enamel plates with one to six pips, clockwise from top.

    Drawn at a millimetre to the unit, 560 across, with the spindle in the middle.
    """
    d = Drawing(560, 560, density=2)
    _outline(d, shape, 280, 280 + (22 if shape == "triangle" else 0), 300, "#e8e0c8", 9)
    for state in range(1, 7):
        angle = radians((state - 1) * 60)
        x, y = 280 + 236 * sin(angle), 280 - 236 * cos(angle)
        d.circle(x, y, 46, "#f2ecd8", "#101010", 4)
        emblems.pips(d, x, y, 74, "#080808", count=state)
        tick = [(280 + r * sin(angle), 280 - r * cos(angle)) for r in (172, 190)]
        d.line(tick, "#ece6d2", 6)
    d.circle(280, 280, 40, ground)
    return d


def _crest(d):
    """The crest, large enough that its shield runs out over the outermost ring into the frame."""
    emblems.crest(d, 350, 350, 690, CAST)
    with d.at(350, 350, scale=6.9):
        for side in -1, 1:
            # The keys' shafts run on, both ways, as far as the frame.
            dx, dy = side * 0.866, -0.5
            for near, far in (26, 62), (-31, -58):
                d.line([(dx * near, 16 + dy * near), (dx * far, 16 + dy * far)], CAST, 2.4)


def cover_part(inner, outer=None):
    """What of the crest lies between two radii in millimetres, on a square 700 mm across centred on the cover."""
    d = Drawing(700, 700, density=2)
    _crest(d)
    picture = d.image()
    across = (np.arange(picture.width) + 0.5) / picture.width * 700 - 350
    distance = np.hypot(*np.meshgrid(across, across))
    keep = (distance >= inner) & (distance < (outer or 1e9))
    alpha = np.asarray(picture.getchannel("A")) * keep
    picture.putalpha(Image.fromarray(np.uint8(alpha)))
    return picture


def hatch_mark():
    """The square wheel's outline, painted on the hatch that hides its place."""
    d = Drawing(300, 300, density=2)
    _outline(d, "square", 150, 150, 300, "#e8e0c8", 9)
    return d
