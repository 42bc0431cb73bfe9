"""The chair room's flat pictures: the luminous paint behind the lamp, and the shade that the lamp leaves round it."""

from math import atan2, cos, hypot, sin

from kit.drawing import Drawing, halo
from props import emblems

PAINT = "#c8ff9a"
# The dots stand as the switches do on the chair's back: 1 to 4 along the top row, 5 to 8 along the bottom one.
DOTS = {number: (110 + 100 * ((number - 1) % 4), 120 + 120 * ((number - 1) // 4)) for number in range(1, 9)}
ORDER = (6, 1, 3, 8, 4, 7, 2, 5)


def _bowed(start, end, bow):
    """Points on a gentle arc between two dots, stopping short of both so that the dots stay clear."""
    (x0, y0), (x1, y1) = start, end
    length, heading = hypot(x1 - x0, y1 - y0), atan2(y1 - y0, x1 - x0)
    points = []
    for step in range(13):
        t = 0.2 + 0.6 * step / 12
        lift = bow * 4 * t * (1 - t)
        points.append((x0 + (x1 - x0) * t + lift * sin(heading), y0 + (y1 - y0) * t - lift * cos(heading)))
    return points, length


def chair_clue():
    """A bolt, the eight switches as dots, and one arrowed line from a ringed start through them in their order."""
    d = Drawing(560, 330)
    emblems.bolt(d, 40, 175, 70, PAINT)
    for x, y in DOTS.values():
        d.circle(x, y, 13, PAINT)
    start = DOTS[ORDER[0]]
    d.circle(*start, 30, None, PAINT, 6)
    for first, second in zip(ORDER, ORDER[1:]):
        # Along the top row the line bows upwards, or it would seem to pass through the dot between.
        same_row = DOTS[first][1] == DOTS[second][1]
        points, _ = _bowed(DOTS[first], DOTS[second], 46 if same_row else 0)
        d.arrow(points, PAINT, 6, head=22, smooth=True)
    return d


def shade(strength=1.0):
    """White in the middle, darkening to the edges: laid over the whole view with "multiply", as the lamp's falloff."""
    d = Drawing(1036, 720)
    edge = f"#{round(255 - 120 * strength):02x}{round(255 - 130 * strength):02x}{round(255 - 110 * strength):02x}"
    d.rectangle(0, 0, 1036, 720, halo((518, 330), 640, "#ffffff", "#ffffff", "#f4f0ec", edge))
    return d


def gloom(colour="#120c08"):
    """Clear in the middle and dusky at the edges: laid over a close-up, as the dark that the lamp leaves round it."""
    d = Drawing(1036, 720)
    d.rectangle(0, 0, 1036, 720, halo((518, 340), 660, colour + "00", colour + "00", colour + "60", colour + "d0"))
    return d
