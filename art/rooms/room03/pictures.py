"""The guard's calendar, the birthday card in his locker, and the heart that ties the card to the padlock."""

from kit.drawing import SANS, Drawing, gradient, halo
from props.emblems import emblem

BIRO = "#24366e"
HEART_RED = "#c8283a"
ICING = "#f090b0"
SPONGE = "#c8884c"
CREAM = "#fbf2dc"
WAX = "#f6d25a"
FLAME = "#ff9a28"
# The month starts on the third column, and its days run to 30.
FIRST_COLUMN, DAYS = 2, 30
MARKED_DAY = 17


@emblem
def heart(d, colour):
    """The card's sign and the padlock's: one heart, so that the player knows which clue opens which lock."""
    d.polygon(
        [(0, 44), (-44, -2), (-40, -34), (-14, -44), (0, -24), (14, -44), (40, -34), (44, -2)], colour, smooth=True
    )


def _flame(d, x, y, size):
    d.polygon([(x, y - size), (x + size * 0.45, y), (x, y + size * 0.5), (x - size * 0.45, y)], FLAME, smooth=True)
    d.circle(x, y + size * 0.05, size * 0.18, "#fff4c0")


def cake(d, x, y, width, candles=(), ink=None):
    """A layered cake standing on (x, y), in colour or as a pictogram in one `ink`, with `candles` of those figures."""
    height = width * 0.62
    top = y - height
    if ink:
        d.rectangle(
            x - width / 2, top + height * 0.2, width, height * 0.8, None, ink, width * 0.06, radius=width * 0.05
        )
        d.line([(x - width / 2, top + height * 0.55), (x + width / 2, top + height * 0.55)], ink, width * 0.05)
        wave = [(x - width / 2 + width * step / 6, top + height * (0.2 + 0.12 * (step % 2))) for step in range(7)]
        d.line(wave, ink, width * 0.05, smooth=True)
        d.line([(x, top + height * 0.18), (x, top - height * 0.15)], ink, width * 0.07)
        d.polygon(
            [
                (x, top - height * 0.42),
                (x + width * 0.07, top - height * 0.22),
                (x - width * 0.07, top - height * 0.22),
            ],
            ink,
        )
        return
    d.rectangle(x - width * 0.6, y - width * 0.04, width * 1.2, width * 0.06, "#e8e4dc", "#a8a49c", 1.5, radius=3)
    for band, colour in enumerate((SPONGE, CREAM, SPONGE)):
        d.rectangle(x - width / 2, top + height * (0.3 + band * 0.23), width, height * 0.24, colour)
    drips = [(x - width / 2 + width * step / 10, top + height * (0.42 if step % 2 else 0.3)) for step in range(11)]
    d.polygon(
        [(x - width / 2, top + height * 0.05), (x + width / 2, top + height * 0.05), *drips[::-1]], ICING, smooth=True
    )
    d.rectangle(x - width / 2, top, width, height * 0.16, ICING, radius=width * 0.05)
    for step in range(5):
        d.circle(x - width * 0.4 + width * 0.2 * step, top + height * 0.62, width * 0.03, HEART_RED)
    for index, figure in enumerate(candles):
        cx = x + (index - (len(candles) - 1) / 2) * width * 0.36
        d.text(figure, cx + width * 0.012, top - width * 0.15, width * 0.44, "#a87818", SANS)
        d.text(figure, cx, top - width * 0.16, width * 0.44, WAX, SANS)
        d.line([(cx, top - width * 0.31), (cx, top - width * 0.37)], "#3a3430", 2)
        _flame(d, cx, top - width * 0.4, width * 0.08)


def candle(d, x, y, height, ink):
    """A candle standing on (x, y), as a pictogram."""
    d.rectangle(x - height * 0.17, y - height * 0.6, height * 0.34, height * 0.6, None, ink, height * 0.07)
    d.line([(x, y - height * 0.6), (x, y - height * 0.7)], ink, height * 0.05)
    flame = [
        (x, y - height),
        (x + height * 0.14, y - height * 0.8),
        (x, y - height * 0.71),
        (x - height * 0.14, y - height * 0.8),
    ]
    d.polygon(flame, ink, smooth=True)


def sticker():
    """The cake that the guard stuck on his birthday."""
    d = Drawing(100, 100)
    d.circle(50, 50, 49, "#fdfaf0", "#d8d0c0", 2)
    d.circle(50, 50, 44, halo((50, 50), 44, "#ffe8f0", "#f8b4cc"))
    cake(d, 50, 84, 64, candles=())
    d.rectangle(47, 28, 6, 20, "#5c8ce0", radius=1)
    _flame(d, 50, 20, 8)
    return d


def _windmill():
    view = Drawing(272, 168, gradient((0, 0), (0, 126), "#6ca0c8", "#f4d8a0"), density=3)
    view.polygon([(0, 126), (76, 106), (156, 118), (272, 98), (272, 168), (0, 168)], "#6c8c3c")
    view.polygon([(0, 148), (106, 134), (272, 142), (272, 168), (0, 168)], "#4c6c2c")
    view.polygon([(182, 116), (190, 62), (202, 62), (210, 116)], "#e8dcc0", "#8c7c60", 1.5)
    view.polygon([(186, 66), (196, 50), (206, 66)], "#8c3424")
    with view.at(196, 62):
        for turn in 20, 110, 200, 290:
            with view.at(0, 0, turn):
                view.rectangle(-4, -46, 8, 44, "#f8f0dc", "#6c5c40", 1.2)
    for x in 26, 48, 236:
        view.circle(x, 116, 12, "#3c5c24")
    for step in range(6):
        view.circle(46 + step * 24, 152 - step % 2 * 4, 3, "#e84a3a")
    return view


def calendar_page():
    """A month under a painted windmill. No month's name, so that the days alone speak."""
    page = Drawing(300, 440, "#f2ecdc", density=3)
    page.paste(_windmill(), 14, 34, 272, 168)
    page.rectangle(14, 212, 272, 14, "#8c2c24")
    for column in range(7):
        page.circle(14 + (column + 0.5) * 272 / 7, 219, 2.6, "#f2ecdc")
    for day in range(1, DAYS + 1):
        cell = FIRST_COLUMN + day - 1
        x, y = 14 + (cell % 7 + 0.5) * 272 / 7, 252 + cell // 7 * 40
        page.text(str(day), x, y, 21, "#b02a22" if cell % 7 == 6 else "#28262a", SANS)
    for row in range(6):
        page.line([(14, 232 + row * 40), (286, 232 + row * 40)], "#b8ac94", 0.8)
    page.circle(258, 398, 26, line="#8a5c2c28", width=5, start=200, end=520)
    page.mottle("#b8a07a", 0.2)
    return page


def day_place(day):
    """Where a day's figures stand on the page, from its top left."""
    cell = FIRST_COLUMN + day - 1
    return 14 + (cell % 7 + 0.5) * 272 / 7, 252 + cell // 7 * 40


def card_cake():
    """The card's left-hand page: a cake for someone who is 42, and balloons."""
    d = Drawing(300, 400, "#fbf4e4", density=3)
    d.rectangle(10, 10, 280, 380, None, "#e4b8c0", 4, radius=10)
    for x, y, colour in (60, 90, "#3c7cd0"), (238, 80, "#e8b020"), (250, 170, "#3ca060"), (46, 190, "#d84048"):
        d.line([(x, y + 34), (x + 8, y + 80), (x - 4, y + 120)], "#8c8478", 1.5, smooth=True)
        d.circle(x, y, (26, 32), colour)
        d.circle(x - 8, y - 12, (6, 9), "#ffffff70")
    for index in range(24):
        x, y = 30 + index * 53 % 240, 40 + index * 97 % 320
        d.rectangle(x, y, 6, 3, ("#e84a3a", "#3c7cd0", "#e8b020", "#3ca060")[index % 4], radius=1)
    cake(d, 150, 330, 170, candles=("4", "2"))
    heart(d, 262, 364, 24, HEART_RED)
    return d


def card_note():
    """The right-hand page, in biro: the padlock's four wheels, two for the day of the cake, two for its candles."""
    d = Drawing(300, 400, "#fbf4e4", density=3)
    d.rectangle(10, 10, 280, 380, None, "#e4b8c0", 4, radius=10)
    with d.at(150, 100):
        d.line(
            [(-24, -24), (-24, -44), (-20, -58), (-10, -66), (10, -66), (20, -58), (24, -44), (24, -24)], BIRO, 7, True
        )
        d.rectangle(-46, -26, 92, 68, None, BIRO, 4, radius=8)
        heart(d, 0, 8, 32, BIRO)
    d.arrow([(150, 158), (150, 186)], BIRO, 3, shaky=0.5)
    for index in range(4):
        d.rectangle(42 + index * 56 + (index > 1) * 4, 272, 44, 56, None, BIRO, 3.2, radius=3)
    # The cake in a ring, as it is stuck on the calendar; the candle as it stands on the cake.
    d.circle(92, 236, 36, None, BIRO, 2.6)
    for middle, draw in (92, lambda x: cake(d, x, 256, 50, ink=BIRO)), (212, lambda x: candle(d, x, 262, 60, BIRO)):
        draw(middle)
        d.line([(middle - 52, 340), (middle + 52, 340)], BIRO, 2.4, shaky=0.6)
    for x in 118, 150, 182:
        heart(d, x, 368, 14, BIRO)
    return d
