"""The hospital's flat pictures: the hidden ink on the wall, the cube's faces, the light machine's pictograms."""

from kit.drawing import Drawing, halo
from props import emblems

INK = "#1c2a26"
# Each face of the cube: the block that it shows, row by row (True is a lit, filled switch), and where it belongs.
FACES = {
    "up": ((True, True), (False, True)),
    "right": ((False, True), (False, False)),
    "down": ((False, True), (True, True)),
    "left": ((True, False), (False, True)),
}
HEADINGS = {"up": -90, "right": 0, "down": 90, "left": 180}


SHADE = "#0c1014"


def _glowing(d, draw):
    """Ink that the lamp makes shine has a soft bloom round every stroke, over a darker ground that sets it off."""
    draw(15, "90", SHADE)
    for width, alpha in (16, "30"), (9, "60"):
        draw(width, alpha)
    draw(4.5, "")


def _slots(d, figures, colour):
    """Five places in a row, some with a figure and the others a bare dash, as the armory's door reads them."""
    for place, figure in enumerate(figures):
        x = 170 + place * 96

        def stroke(width, alpha, ink=colour, x=x, figure=figure):
            d.line([(x - 30, 150), (x + 30, 150)], ink + alpha, width)
            if figure is not None:
                d.text(str(figure), x, 88, 96 + (width - 4.5) * 0.6 * (ink == SHADE), ink + alpha if alpha else ink)

        _glowing(d, stroke)


def blue_code():
    d = Drawing(640, 190)
    emblems.drop(d, 64, 96, 130, SHADE + "90")
    emblems.drop(d, 64, 96, 110, "#bfe4ff")
    _slots(d, (7, None, 2, None, 9), "#bfe4ff")
    return d


def yellow_code():
    d = Drawing(640, 190)
    emblems.sun(d, 64, 96, 136, SHADE + "90")
    emblems.sun(d, 64, 96, 116, "#fff6c0")
    _slots(d, (None, 4, None, 6, None), "#fff6c0")
    return d


def purple_code():
    """Each figure stands beside its own mirror image, so that the pairs read as ornaments, not as a number."""
    d = Drawing(640, 190)
    colour = "#ffc8ff"
    emblems.diamond(d, 64, 96, 136, SHADE + "90")
    emblems.diamond(d, 64, 96, 116, colour)
    for place, figure in enumerate((5, 3, 7, 4)):
        x = 192 + place * 120
        d.rectangle(x - 58, 14, 116, 164, SHADE + "70", radius=20)
        for scale in (1, 1), (-1, 1):
            with d.at(x, 96, scale=scale):
                d.text(str(figure), -22, 0, 100, colour)
        d.line([(x - 50, 160), (x + 50, 160)], colour, 4)
        d.circle(x, 26, 7, colour)
    return d


def cube_face(side):
    """A face of the cube: its block of four, drawn as the lock's switches look, and an arrow to the side of the lock
    where that block belongs. A lit switch is a pale filled square, a dark one a black hollow in a steel rim."""
    d = Drawing(240, 240, "#a4aaa4")
    d.rectangle(10, 10, 220, 220, None, "#5c625e", 3, radius=10)
    with d.at(120, 120, HEADINGS[side]):
        d.arrow([(40, 0), (96, 0)], INK, 10, head=30)
    shift = {"up": (0, 22), "down": (0, -22), "left": (22, 0), "right": (-22, 0)}[side]
    for row, cells in enumerate(FACES[side]):
        for column, lit in enumerate(cells):
            x, y = 120 + shift[0] + (column - 1) * 44 + 4, 120 + shift[1] + (row - 1) * 44 + 4
            d.rectangle(x, y, 36, 36, "#d8dcd8", INK, 2, radius=3)
            d.rectangle(x + 6, y + 6, 24, 24, "#fff0c0" if lit else "#161a1a", INK if lit else None, 1.5, radius=2)
    return d


def cube_side():
    """The cube's other faces carry no clue: a plain border keeps them from being taken for one."""
    d = Drawing(240, 240, "#a4aaa4")
    d.rectangle(10, 10, 220, 220, None, "#5c625e", 3, radius=10)
    return d


def lock_face():
    """The plate of the closet's lock: four frames round an empty middle, which carries the cube."""
    d = Drawing(300, 300, "#c9ccc4")
    d.rectangle(4, 4, 292, 292, None, "#8a8e88", 3, radius=14)
    for x, y in (50, 150), (150, 50), (250, 150), (150, 250):
        d.rectangle(x - 46, y - 46, 92, 92, None, "#5a605c", 3, radius=8)
    d.polygon([(128, 140), (162, 140), (162, 174), (128, 174)], None, "#3c423e", 3)
    d.line([(128, 140), (140, 128), (174, 128), (174, 162), (162, 174)], "#3c423e", 3)
    d.line([(162, 140), (174, 128)], "#3c423e", 3)
    return d


def bulb_outline(kind, colour):
    """The silhouette of the bulb that a socket takes, printed in the bulb's colour below it."""
    d = Drawing(100, 130)
    shapes = {
        "flame": [(50, 8), (72, 48), (66, 82), (58, 92), (42, 92), (34, 82), (28, 48)],
        "reflector": [(10, 18), (90, 18), (84, 38), (60, 80), (58, 92), (42, 92), (40, 80), (16, 38)],
        "dome": [(50, 14), (74, 26), (82, 52), (68, 80), (58, 92), (42, 92), (32, 80), (18, 52), (26, 26)],
    }
    d.polygon(shapes[kind], colour, "#1c1c1c", 3, smooth=kind != "reflector")
    for y in 100, 110, 120:
        d.rectangle(40, y - 3, 20, 6, "#1c1c1c", radius=2)
    return d


def dipping():
    """A tin's label, which runs right round it: a bulb, an arrow down, and the tin, in the middle of its front.

    It shows what the lacquer is for without a word.
    """
    d = Drawing(640, 100, "#e6dcc2")
    d.rectangle(0, 0, 640, 14, "#a8241a")
    d.rectangle(0, 86, 640, 14, "#a8241a")
    with d.at(268, 50):
        d.polygon([(0, -30), (14, -20), (17, -4), (8, 9), (-8, 9), (-17, -4), (-14, -20)], "#f4f0e0", INK, 2.5, True)
        d.rectangle(-7, 9, 14, 10, INK, radius=2)
    d.arrow([(296, 30), (318, 30), (318, 56)], INK, 4, head=12)
    d.polygon([(334, 48), (374, 48), (371, 78), (337, 78)], "#a8241a", INK, 2.5)
    d.rectangle(331, 42, 46, 7, INK, radius=2)
    return d


def fever_chart(seed):
    """A patient's chart on a clipboard: a jagged line over a grid, too small to be taken for a clue."""
    d = Drawing(160, 220, "#ece6d2")
    d.rectangle(12, 16, 136, 20, "#7cae98")
    for step in range(9):
        d.line([(12, 50 + step * 18), (148, 50 + step * 18)], "#9cb8b040", 1)
        d.line([(12 + step * 17, 50), (12 + step * 17, 194)], "#9cb8b040", 1)
    points = [(14 + step * 11, 130 - 30 * ((step * 7 + seed * 3) % 5 - 2) / 2) for step in range(13)]
    d.line(points, "#b02c24", 2.5)
    d.filler(14, 198, 130, 16, "#4a463e", 6)
    return d


def glass_glow(colour):
    """The soft shine of a lamp's lens, for the glowing disc in front of it."""
    d = Drawing(100, 100)
    d.circle(50, 50, 50, halo((50, 50), 50, colour + "ff", colour + "c0", colour + "00"))
    return d


def first_aid():
    """The sign over the closet: a green cross on white enamel."""
    d = Drawing(160, 160, "#eeeee4")
    d.rectangle(6, 6, 148, 148, None, "#2c7c5c", 5, radius=12)
    d.rectangle(62, 30, 36, 100, "#2c8c60", radius=3)
    d.rectangle(30, 62, 100, 36, "#2c8c60", radius=3)
    return d
