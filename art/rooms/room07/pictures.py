"""The flat things of room 7: the fuse board's wiring, the console's screen, the marker and the hazard paint."""

import random
from math import cos, radians, sin

from kit.drawing import Drawing, halo
from props import emblems

# The terminal, counted clockwise from the top from 0, that the live wire of each lever leaves.
LIVE = (2, 4, 1, 3, 0, 2, 4, 1)
# Where the levers stand on the fuse board, in metres from its middle, and how far their terminals lie out.
LEVERS = [(x, z) for z in (0.15, -0.15) for x in (-0.3, -0.1, 0.1, 0.3)]
TERMINAL = 0.056
BOARD = (1.0, 0.62)
BAR = 0.018
SCALE = 1000  # drawing units to a metre
# Every colour stands out from the board, so that a wire can be followed by eye across the others.
INSULATION = ["#c02a1a", "#e4e0d2", "#3a64c8", "#b86a2c", "#3ca050", "#d8b020"]
YELLOW, INK = "#e0a414", "#17161a"


def terminal(lever, index):
    """A terminal's place on the board, in metres."""
    x, z = LEVERS[lever]
    angle = radians(index * 72)
    return x + TERMINAL * sin(angle), z + TERMINAL * cos(angle)


def _on_board(x, z):
    return (x + BOARD[0] / 2) * SCALE, (BOARD[1] / 2 - z) * SCALE


def _wire(d, points, colour):
    """Insulated wire: a dark edge, its colour, and the glint along its top."""
    for width, ink in (15, "#0a0a0a90"), (11, colour), (3, "#ffffff50"):
        d.line(points if ink != "#ffffff50" else [(x - 2, y - 2) for x, y in points], ink, width, smooth=True)


def _burnt(d, points, pick):
    """A stub that burnt through: soot on the board, a charred end and splayed copper strands."""
    x, y = points[-1]
    d.circle(x, y, 40, halo((x, y), 40, "#050302f0", "#0c0806b0", "#18100a50", "#20140c00"))
    (x0, y0), length = points[-2], 16
    along = ((x - x0) ** 2 + (y - y0) ** 2) ** 0.5 or 1
    d.line([(x - (x - x0) / along * length, y - (y - y0) / along * length), (x, y)], "#0a0806", 13)
    d.circle(x, y, 8.5, "#0c0a08")
    for _ in range(5):
        angle = pick.uniform(0, 360)
        length = pick.uniform(9, 17)
        d.line([(x, y), (x + length * cos(radians(angle)), y + length * sin(radians(angle)))], "#b8703c", 1.6)


def live_end(lever):
    """Where the live wire of a lever runs under the bar, in metres: the bar's bolt holds it there."""
    x, z = LEVERS[lever]
    return x + ENDS[lever][LIVE[lever]], (BAR - 0.006) * (1 if z > 0 else -1)


def _shuffled_ends():
    pick = random.Random(11)
    ends = []
    for _ in LEVERS:
        spread = [-0.075, -0.038, 0.0, 0.038, 0.075]
        pick.shuffle(spread)
        ends.append(spread)
    return ends


ENDS = _shuffled_ends()


def _routes(lever, pick):
    """Each terminal's wire as points in the drawing, and whether it reaches the bar."""
    x, z = LEVERS[lever]
    towards = -1 if z > 0 else 1  # down to the bar from the upper row, up to it from the lower
    routes = []
    for index in range(5):
        tx, tz = terminal(lever, index)
        angle = radians(index * 72)
        out = (x + (TERMINAL + 0.022) * sin(angle), z + (TERMINAL + 0.022) * cos(angle))
        end_x = x + ENDS[lever][index]
        side = 1 if sin(angle) > 0.1 else -1 if sin(angle) < -0.1 else (1 if end_x > x else -1)
        # Wires that leave away from the bar first swing round the lever's side.
        facing_away = cos(angle) * towards < -0.2
        bend = [(x + side * 0.098, z)] if facing_away else []
        live = index == LIVE[lever]
        span = abs(z) - BAR
        if live:
            points = [(tx, tz), out, *bend, (end_x, z + towards * span * 0.72), live_end(lever)]
        else:
            # A dead wire burnt through part of the way to the bar.
            reach = span * pick.uniform(0.66, 0.8)
            points = [(tx, tz), out, *bend, (end_x, z + towards * reach)]
        routes.append(([_on_board(*point) for point in points], live))
    return routes


def fuse_board():
    """The board behind the levers: a live bar across its middle, and five wires from each lever's terminals.

    Only the wire from the live terminal reaches the bar; the others burnt through on the way.
    """
    d = Drawing(BOARD[0] * SCALE, BOARD[1] * SCALE, "#3c4a44", density=2)
    d.mottle("#1c2420", 0.45, 7, seed=3)
    d.mottle("#6c7860", 0.25, 3, seed=4)
    pick = random.Random(7)
    # No two wires of one lever share a colour, so that the one that reaches the bar can be told by its colour alone.
    wires = [
        (route, colour) for lever in range(8) for route, colour in zip(_routes(lever, pick), pick.sample(INSULATION, 5))
    ]
    pick.shuffle(wires)
    for (points, live), colour in wires:
        _wire(d, points, colour)
        if not live:
            _burnt(d, points, pick)
    for lever in range(8):
        for index in range(5):
            x, y = _on_board(*terminal(lever, index))
            d.circle(x, y, 13, "#b08a48", "#3c2c14", 2)
    with d.at(*_on_board(-0.47, 0)):
        emblems.bolt(d, 0, 0, 40, YELLOW)
    return d


def hazard(width=400, height=60, pitch=60, worn=0.3, seed=1):
    """Yellow and black chevrons, worn where boots and trolleys scuff them."""
    d = Drawing(width, height, YELLOW, density=2)
    for x in range(-height, width + height, pitch):
        d.polygon([(x, height), (x + pitch / 2, height), (x + pitch / 2 + height, 0), (x + height, 0)], INK)
    d.mottle("#6c5a38", worn, 6, seed=seed)
    with d.erasing():
        d.mottle("#000000", worn * 0.8, 9, seed=seed + 1)
    return d


def floor_line(length=2000, width=100):
    """A painted walkway line."""
    d = Drawing(length, width, YELLOW, density=1)
    with d.erasing():
        d.mottle("#000000", 0.7, 8, seed=5)
    return d


def error_screen():
    """The console's screen once it has power: the lobby door's circuit, broken, in red."""
    d = Drawing(320, 200, "#1a0604", density=2)
    d.rectangle(0, 0, 320, 200, halo((160, 100), 190, "#5a1208", "#280604"))
    for y in range(0, 200, 5):
        d.line([(0, y), (320, y)], "#00000040", 1.4)
    red = "#ff4a2c"
    d.rectangle(34, 54, 44, 92, None, red, 6)
    d.circle(68, 102, 5, red)
    d.line([(78, 100), (130, 100)], red, 6)
    d.line([(190, 100), (286, 100), (286, 150)], red, 6)
    with d.at(160, 100):
        for side in -1, 1:
            d.line([(side * 30 - 9, -9), (side * 30 + 9, 9)], red, 5)
        d.line([(-22, -22), (22, 22)], red, 9)
        d.line([(-22, 22), (22, -22)], red, 9)
    emblems.bolt(d, 286, 168, 34, red)
    return d


def marker(size=176):
    """A ring of light round the picked connector."""
    d = Drawing(size, size, density=1.5)
    middle = size / 2
    d.circle(middle, middle, middle, halo((middle, middle), middle, "#ffe08000", "#ffe08000", "#ffd84890", "#ffd84800"))
    d.circle(middle, middle, middle * 0.66, None, "#fff2b0e0", 5)
    return d


def pins(shape, colour, size=100, ground="#1a1a1c"):
    """The face of a plug or socket: its colour round the pins' outline."""
    d = Drawing(size, size, density=3)
    d.circle(size / 2, size / 2, size / 2, ground)
    d.circle(size / 2, size / 2, size * 0.44, None, colour, size * 0.09)
    with d.at(size / 2, size / 2):
        getattr(emblems, shape)(d, 0, 0, size * 0.5, colour)
    return d


def tag(shape, colour, size=100):
    """The label beside a plug's place: its shape in its colour, ringed."""
    d = Drawing(size, size, "#e4dcc4", density=3)
    d.circle(size / 2, size / 2, size * 0.42, None, colour, size * 0.08)
    with d.at(size / 2, size / 2):
        getattr(emblems, shape)(d, 0, 0, size * 0.5, colour)
    return d
