"""The armory's flat pictures: the faces of the box's wheels, the rubbing on the board and the safe's marks."""

from math import cos, radians, sin

from kit.drawing import Drawing, gradient
from props import emblems

# The arrows are drawn over the rubbing afterwards, in red, so that they stand out from the graphite.
CRAYON = "#d83a24"
TARGET_RED = "#b8281c"
TARGET_WHITE = "#f0ead6"
# Where a state's hole lies: 1 in the bull's eye, 2 to 9 clockwise round it from the top.
SHOTS = (3, 8, 6, 1, 5)


def hole_at(state, reach):
    """The offset of a state's hole from the target's centre, y running down."""
    if state == 1:
        return 0.0, 0.0
    angle = radians((state - 2) * 45)
    return reach * sin(angle), -reach * cos(angle)


def _rings(d, x, y, radius, colours, line):
    for step, colour in enumerate(colours):
        d.circle(x, y, radius * (1 - step / len(colours)), colour, line, radius * 0.03)


def target_face(d, state):
    """A wheel's face: a small paper target, shot once where the state says."""
    _rings(d, 0, 0, 44, (TARGET_WHITE, TARGET_RED, TARGET_WHITE, TARGET_RED), "#2a1c16")
    x, y = hole_at(state, 30)
    d.circle(x, y, 9.5, "#fff8e8")
    d.circle(x, y, 7, "#0c0a0a")


def blank_sheet():
    """Thin paper, taped over the target card, that lets its rings show through faintly."""
    d = Drawing(400, 460, "#e8e2d0")
    for radius in 160, 120, 80, 40:
        d.circle(200, 250, radius, line="#c8c2b0", width=3)
    d.mottle("#b8ae94", 0.2)
    return d


def rubbing():
    """The sheet rubbed over with pencil: the card's rings and its five holes come out, and arrows join the shots."""
    d = Drawing(400, 460, "#e8e2d0")
    d.rectangle(26, 60, 348, 378, gradient((0, 60), (0, 438), "#6c6a70", "#54525a", "#66646a"), radius=40)
    # The strokes of the pencil's side, laid on in slanting bands.
    for step in range(-380, 360, 9):
        d.line(
            [(30 + max(0, -step), 434 - max(0, step)), (30 + min(340, 404 - step), 60 + max(0, -step - 30))],
            "#3c3a4030",
            3,
            shaky=1.5,
        )
    for radius in 160, 120, 80, 40:
        d.circle(200, 250, radius, line="#2c2a30", width=7)
    d.circle(200, 250, 18, "#2c2a30")
    places = [hole_at(state, 120) for state in SHOTS]
    for x, y in places:
        d.circle(200 + x, 250 + y, 15, "#f4f0e4", "#18181c", 4)
    start = (200 + places[0][0] + 70, 250 + places[0][1] - 70)
    d.arrow([start, (200 + places[0][0] + 18, 250 + places[0][1] - 18)], CRAYON, 8, head=24)
    for (x0, y0), (x1, y1) in zip(places, places[1:]):
        length = ((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5
        ux, uy = (x1 - x0) / length, (y1 - y0) / length
        line = [(200 + x0 + ux * 22, 250 + y0 + uy * 22), (200 + x1 - ux * 22, 250 + y1 - uy * 22)]
        d.arrow(line, CRAYON, 8, head=24)
    d.circle(start[0], start[1], 12, line=CRAYON, width=6)
    d.mottle("#3c3a40", 0.2, seed=3)
    return d


def safe_marks():
    """The strip beside the safe's keys: a purple diamond between a red and a blue dot."""
    d = Drawing(90, 300, "#1e2022")
    d.rectangle(4, 4, 82, 292, None, "#8c9094", 4, radius=10)
    d.circle(45, 60, 20, "#d0281c")
    emblems.diamond(d, 45, 150, 70, "#a838f0")
    d.circle(45, 240, 20, "#2468e0")
    return d


def rack_numbers(count):
    """Painted numbers over the rack's slots."""
    d = Drawing(100 * count, 60)
    for slot in range(count):
        d.text(str(slot + 1), 50 + slot * 100, 30, 44, "#e4dcb8")
    return d
