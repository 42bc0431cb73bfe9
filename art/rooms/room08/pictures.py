"""The office's flat things: the torn note that opens the safe, the painting over it, a rug and cracks."""

import random
from math import cos, sin

from kit.drawing import Drawing, gradient, halo
from props import emblems

# The note is 240 by 180 millimetres; its paper and ruling are the carried strips' own.
NOTE = (240, 180)
PAPER = "#f0d878"
RULING = "#b8985080"
INK = "#1c2a6c"
CODE = (2, 9, 1, 8, 6)
# Where the note was torn across, so that each figure's top, middle and bottom bar lie on different strips.
TEARS = (62, 122)


def _tear(y, seed):
    pick = random.Random(seed)
    return [(x, y + pick.uniform(-3, 3)) for x in range(0, NOTE[0] + 1, 8)]


def _strip_outline(index):
    edges = [[(0, 1)], *(_tear(y, seed) for seed, y in enumerate(TEARS)), [(0, NOTE[1] - 1)]]
    top = edges[index] if index else [(0, 1), (NOTE[0], 1)]
    bottom = edges[index + 1] if index < 2 else [(0, NOTE[1] - 1), (NOTE[0], NOTE[1] - 1)]
    return top + bottom[::-1]


def _whole_note():
    """The crest stands on its head over the figures, so the code is read with the note turned round."""
    note = Drawing(*NOTE, PAPER, density=6)
    for y in range(16, NOTE[1], 18):
        note.line([(0, y), (NOTE[0], y)], RULING, 1.2)
    emblems.crest(note, 120, 24, 40, INK, turn=180)
    for place, figure in enumerate(CODE):
        with note.at(28 + place * 46, 90, scale=(0.68, 1)):
            emblems.segments(note, 0, 0, 102, INK, figure=figure)
    note.circle(196, 158, 17, line="#8a5c2c40", width=3, start=200, end=520)
    note.mottle("#c8a050", 0.2, seed=4)
    return note


def note_strip(index):
    """The top (0), middle or bottom strip of the note, each on a Drawing of the whole note's size."""
    strip, outline = Drawing(*NOTE, density=6), _strip_outline(index)
    strip.pen.move_to(*outline[0])
    for point in outline[1:]:
        strip.pen.line_to(*point)
    strip.pen.close_path()
    strip.pen.save()
    strip.pen.clip_preserve()
    strip.paste(_whole_note(), 0, 0, *NOTE)
    strip.pen.restore()
    strip.ink(None, "#fbf4dc", 1.6)
    return strip


def strip_band(index):
    """The rows of the note's Drawing that strip `index` covers, in millimetres from its top."""
    ys = [y for _, y in _strip_outline(index)]
    return min(ys) - 1, max(ys) + 1


def moorland():
    """The boss's painting: a loch under a stormy evening, no face and nothing to count."""
    canvas = Drawing(420, 300)
    canvas.rectangle(0, 0, 420, 300, gradient((0, 0), (0, 190), "#2c3c58", "#8c7c70", "#e0a868"))
    canvas.circle(300, 150, 60, halo((300, 150), 60, "#fff0c0c0", "#ffd08040", "#ffd08000"))
    for y, colour in (70, "#3c4660a0"), (104, "#5c5868a0"):
        canvas.polygon([(0, y), (140, y - 22), (260, y + 6), (420, y - 14), (420, y + 8), (0, y + 20)], colour)
    hills = [(0, 200), (70, 130), (120, 160), (190, 105), (270, 175), (420, 150), (420, 300), (0, 300)]
    canvas.polygon(hills, "#3c4a3c", smooth=True)
    canvas.polygon([(0, 228), (160, 190), (300, 214), (420, 196), (420, 300), (0, 300)], "#2a3424")
    canvas.polygon(
        [(60, 230), (380, 222), (420, 240), (420, 262), (30, 262)], gradient((0, 222), (0, 262), "#c8a070", "#4c5c68")
    )
    canvas.polygon([(0, 262), (420, 258), (420, 300), (0, 300)], "#1e2418")
    canvas.polygon([(96, 232), (104, 186), (112, 232)], "#1c2018")
    canvas.rectangle(98, 178, 12, 10, "#1c2018")
    canvas.mottle("#3c2c18", 0.15, 7, seed=2)
    return canvas


def rug():
    """A worn carpet with a medallion, under the desk."""
    carpet = Drawing(400, 260, "#6c2420")
    carpet.rectangle(10, 10, 380, 240, None, "#d0a860", 6)
    carpet.rectangle(26, 26, 348, 208, None, "#1c2c44", 14)
    for x in range(40, 370, 22):
        for y in 18, 242:
            carpet.circle(x, y, 4, "#d0a860")
    carpet.polygon([(200, 62), (290, 130), (200, 198), (110, 130)], "#1c2c44", "#d0a860", 5)
    carpet.polygon([(200, 94), (248, 130), (200, 166), (152, 130)], "#b04830", "#d0a860", 3)
    for x in 74, 326:
        carpet.circle(x, 130, 26, None, "#d0a860", 5)
    carpet.mottle("#2c1410", 0.4, 6, seed=3)
    with carpet.erasing():
        carpet.mottle("#000000", 0.25, 9, seed=9)
    return carpet


def cracks(seed, width=300, height=300, colour="#2c2824"):
    """Hairline cracks that run across tiles from a knock."""
    wall, pick = Drawing(width, height), random.Random(seed)
    for _ in range(4):
        x, y, heading = width * pick.uniform(0.3, 0.7), height * pick.uniform(0.3, 0.7), pick.uniform(0, 6.3)
        points = [(x, y)]
        for _ in range(9):
            heading += pick.gauss(0, 0.5)
            step = 18 * pick.uniform(0.6, 1.4)
            x, y = x + step * cos(heading), y + step * sin(heading)
            points.append((x, y))
        wall.line(points, colour, 1.8, shaky=0.6)
    return wall


def shattered_pane():
    """A pane that a brick has struck once: a star of cracks and rings round the blow."""
    pane, pick = Drawing(300, 400), random.Random(5)
    centre = (190, 230)
    for step in range(13):
        angle = step / 13 * 6.28 + pick.uniform(-0.2, 0.2)
        reach = pick.uniform(150, 260)
        ray = [(centre[0] + r * cos(angle + pick.gauss(0, 0.04)), centre[1] + r * sin(angle)) for r in (0, reach)]
        pane.line(ray, "#f4f8ffd0", 2.2, shaky=2.5)
    for radius in 22, 48, 80:
        pane.circle(*centre, radius, line="#f4f8ff90", width=1.6)
    pane.circle(*centre, 14, "#f8fbffa0")
    return pane


def prison_on_the_hill():
    """An old print of Dunmarrow itself, that the boss hangs by his door."""
    print_ = Drawing(300, 220, "#d8ccaa")
    print_.rectangle(14, 14, 272, 192, gradient((0, 14), (0, 150), "#5c6c84", "#c8b48c"))
    print_.polygon([(14, 170), (90, 120), (200, 110), (286, 150), (286, 206), (14, 206)], "#4c5440", smooth=True)
    print_.rectangle(96, 82, 110, 40, "#3c3a3c")
    print_.rectangle(140, 50, 22, 40, "#3c3a3c")
    for x in range(104, 200, 14):
        print_.rectangle(x, 94, 5, 9, "#e8c878")
    print_.polygon([(136, 50), (151, 34), (166, 50)], "#2c2a2c")
    print_.mottle("#8c7448", 0.3, 6, seed=6)
    return print_
