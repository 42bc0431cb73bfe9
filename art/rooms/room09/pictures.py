"""What is drawn in the yard: the memory tiles, the patrol's plan, the faded sign at the rack, dials and clock faces."""

from math import cos, radians, sin

from kit.drawing import Drawing, gradient, halo
from props import emblems

CHALK = "#e8e4d8"
ENAMEL_BLUE = "#24406c"
# The posts of the yard's plan, and the order of the buttons that carry the same signs.
SIGNS = [emblems.triangle, emblems.square, emblems.circle, emblems.star, emblems.cross]
SIGN_COLOURS = ["#c83c24", "#2c64b4", "#e8b828", "#3c9c48", "#8c3ca0"]


def _whistle(d, x, y, size, colour):
    with d.at(x, y, -20, size / 100):
        d.rectangle(-44, -10, 56, 26, colour, radius=6)
        d.circle(16, 10, 26, colour)
        d.circle(-30, -22, 9, None, colour, 5)
        d.circle(16, 10, 9, "#f0e6c8")
        d.rectangle(-48, -12, 12, 10, "#f0e6c8")


def _handcuffs(d, x, y, size, colour):
    with d.at(x, y, 0, size / 100):
        for side in -1, 1:
            d.circle(side * 26, 12, 22, None, colour, 9)
            d.rectangle(side * 26 - 7, -18, 14, 14, colour, radius=3)
        d.line([(-22, -20), (-10, -32), (0, -24), (10, -32), (22, -20)], colour, 6)


def _badge(d, x, y, size, colour):
    """A guard's star-shaped badge."""
    with d.at(x, y, 0, size / 100):
        reach = [46 if step % 2 == 0 else 30 for step in range(12)]
        d.polygon([(r * sin(radians(step * 30)), -r * cos(radians(step * 30))) for step, r in enumerate(reach)], colour)
        d.circle(0, 0, 18, "#f0e6c8")
        d.circle(0, 0, 10, colour)


def _padlock(d, x, y, size, colour):
    emblems.padlock(d, x, y, size, colour)


def _key(d, x, y, size, colour):
    with d.at(x, y, -45, size / 100):
        d.circle(0, -26, 20, None, colour, 10)
        d.rectangle(-5, -8, 10, 58, colour)
        d.rectangle(5, 30, 16, 8, colour)
        d.rectangle(5, 42, 12, 8, colour)


# Motifs 1 to 5 of the memory game.
MOTIFS = [_key, _handcuffs, _whistle, _badge, _padlock]
MOTIF_COLOURS = ["#b8862c", "#5c6470", "#c43a2a", "#2c5aa0", "#3c7c44"]


def tile_face(motif):
    d = Drawing(200, 200, "#efe6cc", density=2)
    d.rectangle(8, 8, 184, 184, None, "#b8a888", 4, radius=16)
    MOTIFS[motif - 1](d, 100, 100, 128, MOTIF_COLOURS[motif - 1])
    d.mottle("#a08858", 0.18)
    return d


def tile_back():
    d = Drawing(200, 200, "#34506c", density=2)
    d.rectangle(10, 10, 180, 180, None, "#6c8cac", 5, radius=16)
    emblems.crest(d, 100, 100, 120, "#9cb4c8")
    d.mottle("#18283c", 0.25)
    return d


def yard_plan():
    """The patrol's round: five posts on a plan of the yard, joined from a flag by arrows in the order of the walk."""
    d = Drawing(600, 440, "#e6dcc0", density=2)
    d.rectangle(20, 20, 560, 400, None, "#2c3440", 6)
    # The buildings, grey, so that it reads as a plan and not as a puzzle of its own.
    for x, y, w, h in (40, 40, 140, 90), (420, 40, 140, 70), (40, 330, 90, 70), (470, 300, 90, 100):
        d.rectangle(x, y, w, h, "#b8b0a0", "#8c8474", 3)
    d.line([(200, 400), (200, 300), (300, 300)], "#8c8474", 4)
    posts = {1: (300, 90), 2: (500, 180), 3: (120, 230), 4: (250, 330), 5: (480, 340)}
    route = [3, 1, 4, 5, 2, 4]
    start = (90, 380)
    d.line([(start[0], start[1] + 20), (start[0], start[1] - 40)], "#2c3440", 5)
    d.polygon([(start[0], start[1] - 40), (start[0] + 36, start[1] - 30), (start[0], start[1] - 18)], "#c83c24")
    previous = start
    for step, post in enumerate(route):
        x, y = posts[post]
        bend = (-1) ** step * 30
        mx, my = (previous[0] + x) / 2, (previous[1] + y) / 2
        dx, dy = x - previous[0], y - previous[1]
        length = max(1.0, (dx * dx + dy * dy) ** 0.5)
        control = (mx - dy / length * bend, my + dx / length * bend)
        stop = (x - dx / length * 40, y - dy / length * 40)
        d.arrow([previous, control, stop], "#2c3440", 7, head=24, smooth=True)
        previous = (x, y)
    for number, (x, y) in posts.items():
        d.circle(x, y, 36, "#f4eedc", "#2c3440", 4)
        SIGNS[number - 1](d, x, y, 46, SIGN_COLOURS[number - 1])
    d.mottle("#a08858", 0.3)
    return d


def hanoi_sign():
    """A stack moved from peg to peg, and a large weight on a small one crossed out."""
    d = Drawing(400, 200, "#e8e0c8", density=2)
    d.rectangle(8, 8, 384, 184, None, ENAMEL_BLUE, 6, radius=10)
    for x in 60, 150:
        d.line([(x, 150), (x, 60)], ENAMEL_BLUE, 6)
    for level, width in enumerate((70, 52, 34)):
        d.rectangle(60 - width / 2, 138 - level * 22, width, 18, ENAMEL_BLUE, radius=5)
    d.arrow([(80, 44), (105, 26), (135, 40)], "#c83c24", 6, head=16, smooth=True)
    d.line([(20, 152), (190, 152)], ENAMEL_BLUE, 6)
    d.line([(300, 150), (300, 60)], ENAMEL_BLUE, 6)
    d.rectangle(283, 126, 34, 20, ENAMEL_BLUE, radius=5)
    d.rectangle(265, 102, 70, 20, ENAMEL_BLUE, radius=5)
    d.line([(240, 152), (360, 152)], ENAMEL_BLUE, 6)
    d.line([(250, 60), (350, 160)], "#c83c24", 10)
    d.line([(350, 60), (250, 160)], "#c83c24", 10)
    d.mottle("#9c8c6c", 0.45)
    return d


def dial_face(marks=12, ground="#e6dcc0", flame=True):
    """Twelve marks, the top one red: the dials of the gas station."""
    d = Drawing(200, 200, density=3)
    d.circle(100, 100, 100, gradient((0, 0), (0, 200), ground, "#c8bc9c"))
    d.circle(100, 100, 94, None, "#3c3830", 3)
    for mark in range(marks):
        with d.at(100, 100, mark * 360 / marks):
            d.line([(0, -90), (0, -70)], "#c83020" if mark == 0 else "#24201c", 9 if mark == 0 else 6)
    if flame:
        emblems.flame(d, 100, 148, 26, "#2c64c8")
    return d


def dial_glare():
    """The lamp caught in a dial's glass, bright over the middle, where the hand turns."""
    d = Drawing(200, 200, density=2)
    d.circle(100, 100, 98, halo((92, 88), 92, "#fffaf0e8", "#fff6e8c8", "#fff2dc60", "#ffeed000"))
    return d


def gas_clock_face():
    """The storage room's clock: twelve marks and a blue gas flame, like the dials of the station."""
    d = dial_face(12, "#ece4cc", flame=False)
    emblems.flame(d, 100, 138, 34, "#2c64c8")
    return d


def gauge_face(lit):
    """Nine marks, only 1, 5 and 9 numbered, as on the gauges above the wheels of the storage door."""
    d = Drawing(200, 200, density=3)
    d.circle(100, 100, 100, "#f4ecd0" if lit else "#8c887c")
    if lit:
        d.circle(100, 100, 96, halo((100, 100), 96, "#fff8d800", "#ffe8a040"))
    for mark in range(9):
        with d.at(100, 100, -120 + mark * 30):
            d.line([(0, -86), (0, -64 if mark % 4 == 0 else -72)], "#1c1a18", 7 if mark % 4 == 0 else 4)
    for figure, mark in (1, 0), (5, 4), (9, 8):
        angle = radians(-120 + mark * 30)
        d.text(str(figure), 100 + 46 * sin(angle), 100 - 46 * cos(angle), 30, "#1c1a18")
    emblems.bolt(d, 100, 150, 28, "#c89018" if lit else "#5c5444")
    return d


def bolt_plate(lit=False):
    d = Drawing(120, 120, "#e0b020" if lit else "#8c7c4c")
    d.rectangle(4, 4, 112, 112, None, "#1c1a18", 5, radius=10)
    emblems.bolt(d, 60, 60, 90, "#1c1a18")
    return d


def marker():
    """A chalky arrow that points down at the chosen peg."""
    d = Drawing(120, 120, density=2)
    d.circle(60, 60, 58, halo((60, 60), 58, "#fff6c880", "#fff6c800"))
    d.polygon([(38, 20), (82, 20), (82, 56), (100, 56), (60, 104), (20, 56), (38, 56)], "#fff4cc", "#c89018", 5)
    return d


def court_lines():
    """The playground's faded markings: a basketball key and a hopscotch."""
    d = Drawing(800, 800, density=1)
    d.rectangle(40, 40, 720, 720, None, "#e8e4d8b0", 10)
    d.circle(400, 40, 180, None, "#e8e4d8a0", 10, 0, 180)
    d.rectangle(300, 40, 200, 260, None, "#e8e4d8a0", 10)
    d.circle(400, 300, 100, None, "#e8e4d890", 10, 0, 180)
    for row, columns in enumerate((1, 2, 1, 2, 1)):
        for column in range(columns):
            x = 150 + (column - (columns - 1) / 2) * 70
            d.rectangle(x - 35, 520 + row * 50 - 250, 70, 50, None, "#f0d890a0", 6)
    d.mottle("#000000", 0.5)
    return d
