"""What the inmates have drawn and pinned up, and the clue to the box."""

import random

from kit.drawing import HAND, POSTER, Drawing, gradient

PENCIL = "#2e2c34"
# The cell of a noughts-and-crosses grid that holds each figure, by the sides that have a line.
FRAGMENTS = {6: "top left bottom", 2: "left bottom right", 7: "top right", 5: "top right bottom left"}


def _sketched_box(page):
    for line in (
        [(-62, -8), (62, -8), (62, 44), (-62, 44), (-62, -8)],
        [(-62, -8), (-46, -34), (46, -34), (62, -8)],
        [(-62, 6), (62, 6)],
        [(-20, -22), (-18, -48), (18, -48), (20, -22)],
    ):
        page.line(line, PENCIL, 3, shaky=0.8)
    for x in -36, -12, 12, 36:
        page.rectangle(x - 8, 14, 16, 22, line=PENCIL, width=2.5, radius=2)


def box_clue():
    page = Drawing(640, 460, "#e9dfc4", density=2.5)
    for y in range(46, 460, 34):
        page.line([(0, y), (640, y)], "#8aa0b838", 1.2)
    page.line([(44, 0), (44, 460)], "#c0605050", 1.2)
    with page.at(170, 150, -4, 1.35):
        _sketched_box(page)
    with page.at(450, 150, 2):
        for offset in -36, 36:
            page.line([(offset, -108), (offset, 108)], PENCIL, 5, shaky=0.9)
            page.line([(-108, offset), (108, offset)], PENCIL, 5, shaky=0.9)
        for figure in 1, 2, 3, 9:
            page.text(str(figure), (figure - 1) % 3 * 74 - 74, (figure - 1) // 3 * 74 - 74, 62, PENCIL, HAND)
    corners = {"top": (-1, -1, 1, -1), "right": (1, -1, 1, 1), "bottom": (-1, 1, 1, 1), "left": (-1, -1, -1, 1)}
    for place, sides in enumerate(FRAGMENTS.values()):
        with page.at(135 + place * 130, 355, (-2, 1, -1, 2)[place], 36):
            for x0, y0, x1, y1 in (corners[side] for side in sides.split()):
                page.line([(x0, y0), (x1, y1)], "#8c2018", 0.17, shaky=0.025)
    page.circle(590, 60, 62, line="#8a5c2c30", width=7, start=20, end=300)
    page.mottle("#a8834c", 0.25)
    return page


def mountain_poster():
    poster = Drawing(300, 420, "#ece2c6")
    poster.rectangle(14, 14, 272, 330, gradient((0, 14), (0, 260), "#2c6c8c", "#f0c070", "#f08848"))
    poster.circle(200, 170, 44, "#fff2c8")
    poster.polygon([(14, 240), (90, 110), (130, 175), (160, 145), (286, 270), (286, 344), (14, 344)], "#3c5470")
    poster.polygon([(90, 110), (118, 156), (98, 148), (88, 168), (78, 146), (62, 158)], "#f4f0e4")
    poster.polygon([(14, 290), (120, 240), (286, 280), (286, 344), (14, 344)], "#24483c")
    poster.polygon([(90, 344), (170, 290), (138, 252), (146, 252), (200, 290), (190, 344)], "#e8c890", smooth=True)
    for x, height in (34, 70), (60, 52), (240, 60), (266, 80):
        poster.polygon([(x - 15, 338), (x, 338 - height), (x + 15, 338)], "#102820")
    poster.text("THE OPEN ROAD", 150, 380, 50, "#a8381e", POSTER)
    return poster


def crayon_house():
    page = Drawing(200, 150, "#f0ead8")
    page.line([(8, 128), (192, 124)], "#4c9040", 9, shaky=2)
    page.polygon([(40, 122), (40, 72), (104, 72), (104, 122)], "#e8c050", "#a06020", 3)
    page.polygon([(30, 74), (72, 34), (114, 74)], "#c84030", "#802018", 3)
    page.rectangle(62, 94, 18, 28, "#3858a0")
    page.circle(164, 32, 17, "#f4b820")
    for x, tall in (136, 44), (166, 28):
        page.circle(x, 122 - tall - 7, 7, line="#303060", width=2.5)
        page.line(
            [(x - 8, 122), (x, 122 - tall * 0.4), (x, 122 - tall), (x, 122 - tall * 0.4), (x + 8, 122)], "#303060"
        )
    page.line([(122, 96), (136, 86), (152, 102), (166, 99), (178, 106)], "#303060")
    return page


def sea_chart():
    chart = Drawing(400, 280, "#a8c4c0")
    coast = [(0, 0), (230, 0), (200, 50), (240, 95), (170, 120), (150, 180), (80, 170), (50, 230), (0, 215)]
    for land in coast, [(290, 190), (330, 160), (365, 195), (340, 240), (300, 232)]:
        chart.polygon(land, "#dcc890", "#6c5c38", 2, smooth=True)
    for step in range(40, 400, 60):
        chart.line([(step, 0), (step, 280)], "#30484830", 1)
        chart.line([(0, step), (400, step)], "#30484830", 1)
    chart.rectangle(0, 0, 400, 280, line="#ece2c6", width=20)
    return chart


def tally(days):
    """Days scratched off in fives, too many and too ragged to be taken for a code."""
    wall, hand = Drawing(500, 260), random.Random(days)
    for day in range(days):
        x, y = 20 + day // 5 % 6 * 78 + hand.gauss(0, 2), 14 + day // 30 * 80 + hand.gauss(0, 4)
        stroke = [(x - 8, y + 44), (x + 50, y + 12)] if day % 5 == 4 else [(x + day % 5 * 13, y + k) for k in (0, 56)]
        wall.line(stroke, "#302c28", 3.4, shaky=1)
    return wall


def drag_marks():
    floor = Drawing(200, 200)
    for x in 20, 28, 170, 180:
        floor.line([(x, 4), (x + 4, 100), (x - 8, 196)], "#181410b0", 2, smooth=True, shaky=0.8)
    return floor


def hollow_pages():
    page = Drawing(200, 270, "#e6dab8")
    page.filler(18, 22, 164, 226, pitch=9)
    return page
