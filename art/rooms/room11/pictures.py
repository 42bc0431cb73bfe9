"""The visiting room's calendar, the phones' marks, the vending machine's signs and the back of its keypad."""

from math import hypot

from kit.drawing import POSTER, SANS, Drawing, gradient, halo
from props import emblems

# Each phone's mark, in the colour that it wears on the phone and on the calendar.
MARKS = {"triangle": "#c4321e", "circle": "#2458b4", "square": "#2a8a44"}
# The day that each mark rings on pages 1 to 5: the presses of the phone that bears it, in order.
DAYS = {"triangle": (2, 7, 4, 9, 5), "circle": (8, 3, 6, 1, 7), "square": (5, 9, 1, 4, 3)}
# The weekday on which each page's month begins, so that no two pages look alike.
FIRST_WEEKDAY = (3, 6, 1, 4, 0)
INK = "#2a2624"
ORANGE = "#d8661e"


def _mark(page, shape, x, y):
    colour = MARKS[shape]
    if shape == "triangle":
        page.polygon([(x, y - 27), (x + 25, y + 16), (x - 25, y + 16)], None, colour, 4.5)
    elif shape == "circle":
        page.circle(x, y, 20, None, colour, 4.5)
    else:
        page.rectangle(x - 19, y - 19, 38, 38, None, colour, 4.5)


def calendar_page(number):
    """Page `number`: the figure large, a handset, and a month whose three marked days are that phone call's digits."""
    page = Drawing(340, 470, "#f3ecdc", density=3)
    page.rectangle(0, 0, 340, 150, gradient((0, 0), (0, 150), "#e4782a", "#c85a1a"))
    page.text(str(number), 112, 80, 132, "#fbf2e2", POSTER)
    page.circle(246, 76, 50, "#fbf2e2")
    emblems.handset(page, 246, 78, 74, ORANGE)
    top, pitch = 184, 44
    for column in range(7):
        page.circle(22 + (column + 0.5) * pitch, 164, 3, "#b04818" if column == 6 else "#8c8478")
    first = FIRST_WEEKDAY[number - 1]
    marked = {days[number - 1]: shape for shape, days in DAYS.items()}
    for day in range(1, 31):
        cell = first + day - 1
        x, y = 22 + (cell % 7 + 0.5) * pitch, top + 18 + cell // 7 * 50
        page.text(str(day), x, y, 22, "#b03818" if cell % 7 == 6 else INK, SANS)
        if day in marked:
            _mark(page, marked[day], x, y + 1)
    for row in range(7):
        page.line([(22, top - 6 + row * 50), (318, top - 6 + row * 50)], "#c8bca4", 1)
    page.mottle("#b8a07a", 0.18, seed=number)
    return page


def phone_plate(shape):
    """The enamel plate above a phone, with its mark."""
    plate = Drawing(120, 120, "#f0ead8", density=3)
    plate.rectangle(4, 4, 112, 112, None, "#8c8478", 3, radius=10)
    getattr(emblems, shape)(plate, 60, 62, 76, MARKS[shape])
    return plate


def machine_header():
    """The lit sign on the vending machine: a bottle with bubbles, no words."""
    sign = Drawing(520, 110, "#f6d8a0", density=2)
    sign.rectangle(0, 0, 520, 110, gradient((0, 0), (0, 110), "#ffe8b8", "#f0a048"))
    for x in 60, 460:
        sign.circle(x, 55, 36, "#c8401c")
        with sign.at(x, 55):
            sign.rectangle(-9, -28, 18, 12, "#fff0d0", radius=3)
            sign.rectangle(-14, -16, 28, 44, "#fff0d0", radius=7)
    for index, (x, y, r) in enumerate([(200, 70, 10), (236, 44, 14), (280, 66, 8), (318, 40, 12), (262, 24, 6)]):
        sign.circle(x, y, r, None, "#c8401c", 4)
    sign.line([(130, 92), (390, 92)], "#c8401c", 5)
    return sign


def machine_backdrop(lit):
    """The panel behind the bottles: a warm wash when the machine is on, dull plastic when it is not."""
    d = Drawing(200, 300, "#3c3028" if not lit else None)
    if lit:
        d.rectangle(0, 0, 200, 300, gradient((0, 0), (0, 300), "#fff4d8", "#ffd490", "#ffb060"))
    for y in 62, 136, 210:
        d.rectangle(0, y, 200, 4, "#00000030")
    return d


def keypad_back():
    """The circuit board behind the keys, seen from the rear: nine pads, two figures in mirror, and a fitter's arrow.

    Seen from behind, the pad at the top left is key 3; the arrow runs on over keys 4, 8 and 6.
    """
    board = Drawing(240, 240, "#2c5a3a", density=3)
    board.rectangle(6, 6, 228, 228, None, "#7ca07c", 2, radius=6)
    places = {(column, row): (50 + column * 70, 50 + row * 70) for column in range(3) for row in range(3)}
    for (column, row), (x, y) in places.items():
        if column < 2:
            board.line([(x, y), (x + 70, y)], "#b8a060", 3)
        board.line([(x, y), (x, y + 30)], "#b8a060", 3)
    for x, y in places.values():
        board.circle(x, y, 15, halo((x - 4, y - 4), 16, "#f4f4ec", "#a8aca8"))
        board.circle(x, y, 5, "#505450")
    for figure, (x, y) in ("1", (186, 18)), ("9", (54, 222)):
        with board.at(x, y, 0, (-1, 1)):
            board.text(figure, 0, 0, 26, "#f0ece0", SANS)
    path = [places[(0, 0)], places[(2, 1)], places[(1, 2)], places[(0, 1)]]
    for start, end in zip(path, path[1:]):
        # Stopped short of each pad, so that the head points at it rather than hides it.
        length = hypot(end[0] - start[0], end[1] - start[1])
        tip = [end[axis] - (end[axis] - start[axis]) * 24 / length for axis in (0, 1)]
        tail = [start[axis] + (end[axis] - start[axis]) * 20 / length for axis in (0, 1)]
        board.arrow([tail, tip], "#ff5a2a", 6, head=20)
    board.circle(*places[(0, 0)], 22, None, "#ff5a2a", 5)
    return board
