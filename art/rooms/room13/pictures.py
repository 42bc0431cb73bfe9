"""The flat things of the hallways: the console's emblems and the signs that say where each door leads."""

import random

from kit.drawing import Drawing, halo
from props import emblems

DROP_BLUE, SUN_YELLOW = "#2a64c8", "#f2c01c"
# Which wheels of the armory's console stand under which sign, from the left.
UNDER = ("drop", "sun", "drop", "sun", "drop")


def console_signs(pitch=100):
    """A strip over the wheels, one sign to a wheel, as wide as the console's plate of 5.9 wheels."""
    d = Drawing(5.9 * pitch, 0.9 * pitch, "#262a22", density=3)
    d.rectangle(5, 5, d.width - 10, d.height - 10, None, "#8c8a70", 3, radius=8)
    for index, sign in enumerate(UNDER):
        x = d.width / 2 + (index - 2) * pitch
        if sign == "drop":
            d.circle(x, d.height / 2, 36, halo((x, d.height / 2), 36, "#2a64c830", "#2a64c800"))
            emblems.drop(d, x, d.height / 2, 62, DROP_BLUE)
        else:
            d.circle(x, d.height / 2, 36, halo((x, d.height / 2), 36, "#f2c01c30", "#f2c01c00"))
            emblems.sun(d, x, d.height / 2, 66, SUN_YELLOW)
    return d


def hospital_sign():
    """A red cross on white: the way to the infirmary."""
    d = Drawing(160, 160, "#eeeee6")
    d.rectangle(6, 6, 148, 148, None, "#b01c18", 5, radius=12)
    d.rectangle(62, 26, 36, 108, "#c4221c", radius=3)
    d.rectangle(26, 62, 108, 36, "#c4221c", radius=3)
    return d


def armory_sign():
    """Two cartridges on olive: where the guns are kept."""
    d = Drawing(160, 160, "#4c5430")
    d.rectangle(6, 6, 148, 148, None, "#e0d8b0", 5, radius=12)
    for x in 58, 102:
        d.rectangle(x - 13, 62, 26, 70, "#e0b850", "#201c10", 3, radius=2)
        d.polygon([(x - 13, 64), (x - 12, 44), (x, 24), (x + 12, 44), (x + 13, 64)], "#c87c40", "#201c10", 3)
        d.rectangle(x - 16, 126, 32, 10, "#c09838", "#201c10", 3)
    return d


def no_entry():
    """The round red sign with a white bar, on the door that nobody opens."""
    d = Drawing(160, 160)
    d.circle(80, 80, 76, "#c41e18", "#f0ece0", 5)
    d.rectangle(26, 66, 108, 28, "#f0ece0", radius=3)
    return d


def _pointing(d, side, y, colour):
    """An arrow along the foot of a sign, towards `side` (-1 left, 1 right)."""
    middle = d.width / 2
    d.line([(middle - side * 46, y), (middle + side * 30, y)], colour, 14)
    d.polygon([(middle + side * 56, y), (middle + side * 24, y - 24), (middle + side * 24, y + 24)], colour)


def chair_sign(arrow=0):
    """A bolt on yellow: the chair room and its current. With `arrow`, it points the way there."""
    d = Drawing(160, 160 + (56 if arrow else 0), "#e4b420")
    d.rectangle(6, 6, 148, d.height - 12, None, "#1c1a18", 5, radius=12)
    emblems.bolt(d, 80, 80, 112, "#1c1a18")
    if arrow:
        _pointing(d, arrow, 176, "#1c1a18")
    return d


def garage_sign(arrow=0):
    """A car seen from the side, white on blue: the way out to the vehicles. With `arrow`, it points the way."""
    d = Drawing(200, 140 + (56 if arrow else 0), "#1c4c94")
    d.rectangle(6, 6, 188, d.height - 12, None, "#e8ecf0", 5, radius=12)
    if arrow:
        _pointing(d, arrow, 158, "#e8ecf0")
    d.polygon([(30, 92), (34, 70), (62, 66), (80, 44), (130, 44), (150, 66), (172, 72), (172, 92)], "#e8ecf0")
    d.polygon([(86, 50), (124, 50), (140, 66), (74, 66)], "#1c4c94")
    for x in 62, 140:
        d.circle(x, 94, 16, "#e8ecf0", "#1c4c94", 5)
    return d


def soot(width, height, hole, seed=4):
    """The blast's soot round a doorway. `hole`, the doorway left clear, is (left, bottom, right, top) in metres
    from the middle of its foot."""
    rng = random.Random(seed)
    d = Drawing(width * 100, height * 100)
    left, bottom, right, top = (
        (x * 100 + d.width / 2) if i % 2 == 0 else d.height - x * 100 for i, x in enumerate(hole)
    )
    centre = ((left + right) / 2, (top + bottom) / 2 - 20)
    d.circle(*centre, d.width * 0.48, halo(centre, d.width * 0.48, "#000000f8", "#000000e0", "#00000090", "#00000000"))
    for _ in range(14):
        x, y = rng.uniform(left - 60, right + 60), rng.uniform(top - 50, bottom)
        size = rng.uniform(18, 45)
        d.circle(x, y, size, halo((x, y), size, "#000000a0", "#00000000"))
    with d.erasing():
        d.rectangle(left, top, right - left, bottom - top, "#000000")
    return d
