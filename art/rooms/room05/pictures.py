"""The hallways' papers and screens: the weather that opens the door, the boats that name the password, the monitors."""

import random

import numpy as np
from kit.drawing import Drawing, gradient, halo
from props import emblems

PENCIL = "#34323c"
NEWSPRINT = "#e2dccb"
PRINT = "#2a2824"
PHOSPHOR = "#7cff9c"
# The door's wheels show these from state 1 up; the forecast gives each a temperature.
WEATHER = ["sun", "cloud", "rain", "lightning", "snow"]
FORECAST = [("rain", 9), ("sun", 14), ("snow", -2), ("lightning", 21), ("cloud", 4)]
# The sails of the photo, left to right, as the password's wheels count them.
SAILS = [("triangle", "#c8281c"), ("square", "#2458b8"), ("circle", "#2c9440"), ("star", "#e8b418")]
MARKS = dict(SAILS)
# The spines of the shelf of binders: 3 triangles, 5 squares, 2 circles, 4 stars, mixed up.
SPINES = ["square", "triangle", "star", "square", "circle", "star", "square"]
SPINES += ["triangle", "square", "star", "circle", "triangle", "square", "star"]
# The computer's glass in units of the monitor's close-up, where it fills 640 by 480; what lies on it is measured from
# its top left corner. The feeds stand five in a row, four rows, 110 apart.
SCREEN = (640, 480)
PITCH, FEED = 110, 100
CELLS = [(45 + 5 + index % 5 * PITCH, 20 + 5 + index // 5 * PITCH, FEED, FEED) for index in range(20)]
SLOTS = [(320 + (index - 1.5) * 120 - 45, 218, 90, 112) for index in range(4)]
# The pairs of views that show one feed, from the first of each pair, and which feed each view shows.
PAIRS = [(0, 13), (1, 8), (2, 17), (3, 10), (4, 15), (5, 19), (6, 12), (7, 16), (9, 14), (11, 18)]
FEED_OF = {view: feed for feed, pair in enumerate(PAIRS) for view in pair}


# The weather, drawn about the origin within -45 to 45, as `props.locks.drums` asks for faces.


def _cloud(d, colour, x=0, y=0, scale=1):
    with d.at(x, y, scale=scale):
        for cx, cy, radius in (-18, 6, 17), (2, -6, 22), (22, 7, 15):
            d.circle(cx, cy, radius, colour)
        d.rectangle(-34, 4, 68, 19, colour, radius=9)


def _sun(d):
    emblems.sun(d, 0, 0, 84, "#e89a10")
    d.circle(0, 0, 18, "#f8c830")


def _rain(d):
    _cloud(d, "#5c6470", 0, -12)
    for x, y in (-22, 24), (0, 30), (22, 24):
        d.polygon([(x, y - 9), (x + 6, y + 3), (x, y + 9), (x - 6, y + 3)], "#2a70d0", smooth=True)


def _lightning(d):
    _cloud(d, "#4a4c58", 0, -14)
    d.polygon([(6, -4), (-16, 24), (-1, 24), (-10, 48), (20, 14), (5, 14), (14, -4)], "#f0b810", "#8a5c08", 2)


def _snow(d):
    for angle in range(0, 180, 60):
        with d.at(0, 0, angle):
            d.line([(0, -40), (0, 40)], "#3a8ce0", 7)
            for end in -1, 1:
                for branch in -1, 1:
                    d.line([(0, end * 24), (branch * 11, end * 35)], "#3a8ce0", 5)
    d.circle(0, 0, 8, "#3a8ce0")


def weather(d, state):
    """The face of a wheel of the door's lock, from state 1 (sun) to 5 (snow)."""
    name = WEATHER[state - 1]
    if name == "cloud":
        _cloud(d, "#7c8490")
    else:
        {"sun": _sun, "rain": _rain, "lightning": _lightning, "snow": _snow}[name](d)


def thermometer():
    """Laid over the wheels: cold on the left, hot on the right."""
    d = Drawing(600, 90, "#dcd4bc", density=2)
    d.rectangle(4, 4, 592, 82, None, "#3c3a36", 3, radius=8)
    d.circle(52, 45, 28, "#2a64c8", "#24242a", 3)
    d.rectangle(66, 32, 500, 26, "#f4f0e4", "#24242a", 3, radius=13)
    d.rectangle(70, 36, 492, 18, gradient((70, 0), (562, 0), "#2a64c8", "#78b4e8", "#f0c040", "#d83018"), radius=9)
    for tick in range(11):
        x = 80 + tick * 47.5
        d.line([(x, 62), (x, 74 if tick % 5 == 0 else 69)], "#24242a", 3 if tick % 5 == 0 else 2)
    emblems.sun(d, 568, 20, 24, "#d83018")
    with d.at(22, 16, scale=0.3):
        _snow(d)
    return d


def _weather_box(page, x, y, width=508, height=176):
    """The forecast: each day's weather over its temperature."""
    page.rectangle(x, y, width, height, "#ece8dc", PRINT, 3)
    page.rectangle(x, y, width, 20, PRINT)
    page.filler(x + 60, y + 5, width - 120, 10, "#ece8dc", 10)
    step = width / len(FORECAST)
    for index, (name, degrees) in enumerate(FORECAST):
        column = x + step * (index + 0.5)
        with page.at(column, y + 78, scale=0.82):
            weather(page, WEATHER.index(name) + 1)
        text = f"{degrees}°" if degrees >= 0 else f"\u2212{-degrees}°"
        page.text(text, column, y + 144, 34, PRINT)
        if index:
            page.line([(column - step / 2, y + 30), (column - step / 2, y + height - 8)], "#24222060", 1.5)


def newspaper():
    """The janitor's paper, open at the weather, with a camera pencilled beside the forecast."""
    page = Drawing(560, 760, NEWSPRINT, density=2)
    emblems.crest(page, 50, 44, 56, PRINT)
    page.rectangle(92, 20, 440, 40, PRINT, radius=2)
    page.filler(110, 30, 400, 22, NEWSPRINT, 22)
    page.rectangle(20, 76, 520, 3, PRINT)
    page.rectangle(20, 90, 250, 150, gradient((0, 90), (0, 240), "#8c8a84", "#3e3c38"))
    page.polygon([(20, 240), (90, 160), (140, 200), (200, 140), (270, 240)], "#2c2a28")
    page.filler(284, 90, 256, 150, pitch=8)
    page.filler(20, 252, 520, 80, pitch=8)
    page.rectangle(20, 342, 520, 2, PRINT)
    _weather_box(page, 26, 360)
    page.filler(20, 552, 300, 196, pitch=8)
    page.filler(430, 690, 110, 58, pitch=8)
    # A reader ringed the forecast and drew the camera that the door is for.
    page.circle(280, 448, (272, 104), None, "#2c2a3690", 3.5, 100, 430)
    with page.at(440, 616, -10):
        page.rectangle(-70, -52, 140, 104, "#e2dccbf0", radius=8)
        emblems.camera(page, 0, 0, 112, PENCIL)
    page.line([(382, 574), (360, 548)], PENCIL, 3, shaky=1)
    page.mottle("#b0a070", 0.22)
    return page


def folded_newspaper():
    """The same paper folded on the shelf: only its front page shows."""
    page = Drawing(280, 200, NEWSPRINT, density=2)
    emblems.crest(page, 30, 30, 36, PRINT)
    page.rectangle(56, 14, 210, 28, PRINT, radius=2)
    page.rectangle(12, 52, 256, 2, PRINT)
    page.rectangle(12, 62, 120, 80, gradient((0, 62), (0, 142), "#8c8a84", "#3e3c38"))
    page.filler(140, 62, 128, 130, pitch=7)
    page.filler(12, 150, 120, 44, pitch=7)
    page.mottle("#b0a070", 0.2)
    return page


def boats_photo():
    """Four boats in a row, each sail bearing a mark; the photo's white border has yellowed."""
    photo = Drawing(600, 430, "#f0ecdf", density=2)
    photo.rectangle(20, 20, 560, 390, gradient((0, 20), (0, 230), "#7cb4e0", "#cfe4ee", "#f2e2c0"))
    photo.polygon(
        [(20, 200), (140, 172), (230, 188), (330, 160), (460, 190), (580, 176), (580, 230), (20, 230)], "#5c7a64"
    )
    photo.rectangle(20, 226, 560, 184, gradient((0, 226), (0, 410), "#3c7ca0", "#1c4c6c"))
    for row in range(16):
        y = 238 + row * 11
        photo.line([(20, y), (580, y + 2)], "#ffffff22", 1.5)
    for index, (mark, colour) in enumerate(SAILS):
        x = 95 + index * 137
        photo.polygon([(x - 52, 306), (x + 54, 306), (x + 40, 330), (x - 40, 330)], "#f4f0e8", "#4c4c50", 2)
        photo.rectangle(x - 52, 302, 106, 6, "#8c3020")
        photo.line([(x, 306), (x, 120)], "#5c4430", 4)
        photo.polygon([(x - 3, 126), (x - 3, 296), (x - 58, 296)], "#faf8f0", "#9c9890", 2)
        photo.polygon([(x + 3, 140), (x + 3, 296), (x + 46, 296)], "#ece8dc", "#9c9890", 2)
        getattr(emblems, mark)(photo, x - 20, 236, 32, colour)
        photo.polygon([(x - 44, 334), (x + 44, 334), (x + 38, 346), (x - 38, 346)], "#14344c80")
    photo.mottle("#c0a060", 0.18)
    return photo


def spine_mark(mark):
    return emblems.alone(getattr(emblems, mark), MARKS[mark], "#ece4cc")


# The screens. Each is drawn at its size in units on the monitor's close-up.


def _phosphor(d):
    """A dark glass that glows green, with the lines of its raster."""
    d.rectangle(0, 0, d.width, d.height, halo((d.width / 2, d.height / 2), d.width * 0.7, "#0c2c18", "#041208"))
    for y in np.arange(0, d.height, 3):
        d.line([(0, y), (d.width, y)], "#00000040", 1.2)


def _window(d, x, y, w, h):
    d.rectangle(x, y, w, h, "#0a2412", PHOSPHOR, 3)
    d.rectangle(x, y, w, 22, PHOSPHOR + "d0")
    for offset in 0, 16:
        d.rectangle(x + w - 40 + offset, y + 5, 11, 11, "#0a2412")


def _binder(d, x, y, size, colour):
    with d.at(x, y, scale=size / 100):
        d.rectangle(-28, -44, 56, 88, None, colour, 6, radius=5)
        d.rectangle(-16, -22, 32, 26, None, colour, 4, radius=3)
        d.circle(0, 26, 8, None, colour, 4)
        d.rectangle(-28, -44, 10, 88, colour)


def _boat(d, x, y, size, colour):
    with d.at(x, y, scale=size / 100):
        d.polygon([(-44, 22), (44, 22), (32, 40), (-34, 40)], colour)
        d.line([(0, 22), (0, -46)], colour, 4)
        d.polygon([(-4, -42), (-4, 16), (-40, 16)], colour)
        d.polygon([(4, -30), (4, 16), (32, 16)], colour)


def password_screen(width, height, slots):
    """The password window: a boat and a binder over four empty wheels; `slots` are their rectangles."""
    d = Drawing(width, height, density=1.5)
    _phosphor(d)
    _window(d, 40, 30, width - 80, height - 60)
    _boat(d, width / 2 - 70, 118, 92, PHOSPHOR)
    d.text("+", width / 2, 120, 44, PHOSPHOR)
    _binder(d, width / 2 + 70, 118, 92, PHOSPHOR)
    for x, y, w, h in slots:
        d.rectangle(x, y, w, h, "#020a04", PHOSPHOR, 3, radius=4)
        for side, tip in (-1, y - 14), (1, y + h + 14):
            d.polygon(
                [(x + w / 2 - 12, tip - side * 10), (x + w / 2 + 12, tip - side * 10), (x + w / 2, tip)], PHOSPHOR
            )
    return d


def digit(figure, w, h):
    d = Drawing(w, h, density=1.5)
    d.rectangle(0, 0, w, h, halo((w / 2, h / 2), w * 0.6, PHOSPHOR + "30", PHOSPHOR + "00"))
    emblems.segments(d, w / 2, h / 2, h * 0.72, PHOSPHOR, figure=figure)
    return d


def _usb_sign(d, x, y, size, colour):
    with d.at(x, y, scale=size / 100):
        d.rectangle(-18, -48, 36, 50, None, colour, 5, radius=3)
        for side in -1, 1:
            d.rectangle(side * 7 - 4, -38, 8, 10, colour)
        d.rectangle(-26, 0, 52, 48, colour, radius=10)


def usb_screen(width, height):
    """Asks for the stick: a stick over an arrow into a port."""
    d = Drawing(width, height, density=1.5)
    _phosphor(d)
    _window(d, 40, 30, width - 80, height - 60)
    _usb_sign(d, width / 2, height / 2 - 30, 150, PHOSPHOR)
    d.arrow([(width / 2, height / 2 + 70), (width / 2, height / 2 + 150)], PHOSPHOR, 10)
    d.rectangle(width / 2 - 60, height / 2 + 162, 120, 26, None, PHOSPHOR, 5, radius=4)
    return d


def cameras_screen(width, height, cells, views=None):
    """The grid of camera feeds: static in every cell, or, with `views`, the feeds themselves."""
    d = Drawing(width, height, density=1.5)
    _phosphor(d)
    snow = random.Random(5)
    for index, (x, y, w, h) in enumerate(cells):
        d.rectangle(x - 3, y - 3, w + 6, h + 6, "#020804", "#2c7a44", 2)
        if views:
            d.paste(views[index], x, y, w, h)
            continue
        for _ in range(int(w * h / 40)):
            d.rectangle(x + snow.uniform(0, w - 3), y + snow.uniform(0, h - 2), 3, 1.6, "#5ca870" + snow.choice("2468"))
        with d.at(x + w / 2, y + h / 2, scale=0.9):
            d.rectangle(-22, -14, 36, 28, None, "#3c8c58", 3, radius=3)
            d.polygon([(16, -4), (28, -12), (28, 12), (16, 4)], "#3c8c58")
            d.line([(-26, 18), (30, -18)], "#3c8c58", 4)
    return d


def feed_tile(feed):
    """One view of the grid, 110 square: the feed in a thin bezel, with a recording light."""
    d = Drawing(PITCH, PITCH, density=1.5)
    d.rectangle(2, 2, PITCH - 4, PITCH - 4, "#031006", "#3c9c5c", 2, radius=3)
    d.paste(feed, 5, 5, FEED, FEED)
    d.circle(PITCH - 14, 14, 3.5, "#ff4030")
    return d


def selection(size):
    """The frame round the chosen feed: bright corners."""
    d = Drawing(size, size, density=1.5)
    for x, y in (0, 0), (1, 0), (0, 1), (1, 1):
        cx, cy = 4 + x * (size - 8), 4 + y * (size - 8)
        arm = 26
        d.line([(cx, cy + (arm if not y else -arm)), (cx, cy), (cx + (arm if not x else -arm), cy)], "#e8ffb0", 6)
    d.rectangle(4, 4, size - 8, size - 8, None, "#e8ffb070", 2)
    return d


def monitor_art(width=400, height=300, seed=0):
    """What the old sets of the wall show when nobody minds them: a rolling bar over a feed."""
    d = Drawing(width, height, density=1)
    _phosphor(d)
    d.rectangle(0, height * (0.2 + seed * 0.13 % 0.6), width, 26, "#9cffb018")
    return d
