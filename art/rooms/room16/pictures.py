"""The garage's flat pictures: the key board with the missing key's outline, the lock's ruled plate, and the gloom."""

from kit.drawing import Drawing, halo
from props import emblems

# The gate's key, bow on the left: how far up the five ruled lines each of its teeth reaches, from the bow out.
TEETH = (3, 5, 2, 4, 2)
LINES = 5


def _key(d, x, y, length, teeth, colour):
    """A key lying along X with its bow at (x, y) and its teeth standing up from the blade."""
    d.circle(x, y, 26, colour)
    blade = [(x + 22, y - 9), (x + length, y - 9), (x + length + 10, y), (x + length, y + 9), (x + 22, y + 9)]
    d.polygon(blade, colour)
    for index, height in enumerate(teeth):
        left = x + 60 + index * 52
        d.polygon([(left, y - 8), (left + 7, y - 8 - height), (left + 31, y - 8 - height), (left + 38, y - 8)], colour)


def key_board():
    """Dusty plywood with the gate pictogram, three keys' hooks, and one clean outline across ruled lines."""
    d = Drawing(640, 420, "#8a7654")
    d.mottle("#6c5a40", 0.35, blotches=9, seed=4)
    d.rectangle(8, 8, 624, 404, None, "#4a3c2a", 6)
    emblems.gate(d, 320, 62, 84, "#2a241c")
    # The lines are scored into the board, one over another, behind where the missing key hung.
    pitch, base = 36, 345
    for line in range(1, LINES + 1):
        d.line([(150, base - line * pitch), (580, base - line * pitch)], "#3a2e20", 3)
        d.text(str(line), 135, base - line * pitch, 24, "#3a2e20", align=1)
    # Where the key hung, the dust is wiped away in its shape: bare, paler wood.
    teeth = [line * pitch - 8 for line in TEETH]
    _key(d, 200, base, 360, teeth, "#c8ae84")
    d.circle(200, base, 10, "#8a7654")
    return d


def lock_plate():
    """The lock's face: five ruled lines across its five pin slots, numbered up its left side."""
    d = Drawing(600, 400, "#b89446")
    d.mottle("#8c6c2c", 0.3, blotches=6, seed=2)
    for line in range(1, LINES + 1):
        y = 330 - line * 52
        d.line([(70, y), (560, y)], "#2a2010", 4)
        d.text(str(line), 45, y, 28, "#2a2010")
    return d


def shade(strength=1.0):
    """White in the middle, darkening to the edges: laid over a whole view with "multiply"."""
    d = Drawing(1036, 720)
    edge = f"#{round(255 - 110 * strength):02x}{round(255 - 125 * strength):02x}{round(255 - 135 * strength):02x}"
    d.rectangle(0, 0, 1036, 720, halo((518, 340), 640, "#ffffff", "#ffffff", "#f6f2ee", edge))
    return d


def gloom(colour="#100c0a"):
    """Clear in the middle and dusky at the edges, for a close-up."""
    d = Drawing(1036, 720)
    d.rectangle(0, 0, 1036, 720, halo((518, 340), 660, colour + "00", colour + "00", colour + "50", colour + "c0"))
    return d
