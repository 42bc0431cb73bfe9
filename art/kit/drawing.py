"""Flat pictures: papers, signs, dials, screens. Put one on the set with the materials `printed` or `screen`."""

import random
from contextlib import contextmanager
from math import atan2, cos, hypot, radians, sin, tau

import cairo
import numpy as np
from PIL import Image

from .colours import channels
from .grain import fractal

SANS = "Liberation Sans"
SERIF = "Liberation Serif"
TYPEWRITER = "Liberation Mono"
POSTER = "Bebas Neue"
HAND = "Comic Neue"
SCRIPT = "DkgHandwriting"
SEGMENTS = "DSEG7 Classic"


class Drawing:
    """A canvas with y running down, `density` pixels to its unit. Shapes take a `fill`, a `line` colour, or both."""

    def __init__(self, width, height, paper=None, density=2):
        self.width, self.height = width, height
        self._surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, round(width * density), round(height * density))
        self.pen = cairo.Context(self._surface)
        self.pen.scale(density, density)
        self.pen.set_line_cap(cairo.LINE_CAP_ROUND)
        self.pen.set_line_join(cairo.LINE_JOIN_ROUND)
        self._tremor = random.Random(1)
        if paper:
            self.rectangle(0, 0, width, height, paper)

    @contextmanager
    def at(self, x, y, turn=0, scale=1):
        """Draws relative to a point, turned clockwise. `scale` may be a pair, as (-1, 1) for a mirror image."""
        self.pen.save()
        self.pen.translate(x, y)
        self.pen.rotate(radians(turn))
        self.pen.scale(*np.broadcast_to(scale, 2))
        yield
        self.pen.restore()

    @contextmanager
    def erasing(self):
        """What is drawn inside the `with` is cut out."""
        self.pen.set_operator(cairo.OPERATOR_DEST_OUT)
        yield
        self.pen.set_operator(cairo.OPERATOR_OVER)

    def ink(self, fill=None, line=None, width=2):
        """Paints the pen's current path. A colour may also be a `gradient` or a `halo`."""
        self.pen.set_line_width(width)
        for colour, paint in (fill, self.pen.fill_preserve), (line, self.pen.stroke_preserve):
            if colour:
                self.pen.set_source(cairo.SolidPattern(*channels(colour)) if isinstance(colour, str) else colour)
                paint()
        self.pen.new_path()

    def rectangle(self, x, y, w, h, fill=None, line=None, width=2, radius=0):
        left, top, right, bottom = x + radius, y + radius, x + w - radius, y + h - radius
        for quarter, corner in enumerate([(right, bottom), (left, bottom), (left, top), (right, top)]):
            self.pen.arc(*corner, radius, quarter * tau / 4, (quarter + 1) * tau / 4)
        self.pen.close_path()
        self.ink(fill, line, width)

    def circle(self, x, y, radius, fill=None, line=None, width=2, start=0, end=360):
        """A circle, an ellipse (two radii) or, between two clockwise angles from +X, an arc."""
        with self.at(x, y, scale=radius):
            self.pen.arc(0, 0, 1, radians(start), radians(end))
        self.ink(fill, line, width)

    def _trace(self, points, smooth):
        points = np.array(points, float)
        self.pen.move_to(*points[0])
        padded = np.vstack([points[:1], points, points[-1:]])
        for before, start, end, after in zip(padded, padded[1:], padded[2:], padded[3:]):
            self.pen.curve_to(*(start + (end - before) * smooth / 6), *(end - (after - start) * smooth / 6), *end)

    def polygon(self, points, fill=None, line=None, width=2, smooth=False):
        self._trace([*points, points[0]], smooth)
        self.pen.close_path()
        self.ink(fill, line, width)

    def line(self, points, colour, width=2, smooth=False, shaky=0.0):
        """A line through points. `shaky` is how far a hand that drew it strayed."""
        if shaky:
            steps = [(a, b, max(2, int(hypot(*np.subtract(b, a)) / (shaky * 14)))) for a, b in zip(points, points[1:])]
            points = [point for a, b, count in steps for point in np.linspace(a, b, count, endpoint=False)] + [
                points[-1]
            ]
            points = [(x + self._tremor.gauss(0, shaky / 2), y + self._tremor.gauss(0, shaky / 2)) for x, y in points]
        self._trace(points, smooth)
        self.ink(None, colour, width)

    def arrow(self, points, colour, width=2, head=None, **style):
        self.line(points, colour, width, **style)
        (x0, y0), (x, y) = points[-2:]
        heading, head = atan2(y - y0, x - x0), head or width * 4
        barbs = [(x - head * cos(heading + side), y - head * sin(heading + side)) for side in (-0.5, 0.5)]
        self.polygon([barbs[0], (x, y), barbs[1]], colour, colour, width)

    def text(self, text, x, y, size, colour, font=SANS, bold=True, align=0.5):
        """Text whose capitals are centred on `y`. `align` is 0 for left of the text at `x`, 1 for right."""
        self.pen.select_font_face(font, cairo.FONT_SLANT_NORMAL, cairo.FontWeight(int(bold)))
        self.pen.set_font_size(size)
        extents = self.pen.text_extents(text)
        self.pen.move_to(x - extents.x_bearing - extents.width * align, y + self.pen.text_extents("H").height / 2)
        self.pen.text_path(text)
        self.ink(colour)

    def filler(self, x, y, w, h, colour="#4a463e", pitch=8):
        """Lines of print too small to read."""
        for row in np.arange(y + pitch / 2, y + h, pitch):
            left, end = x, x + w * (self._tremor.uniform(0.4, 0.9) if self._tremor.random() < 0.15 else 1)
            while left < end - pitch:
                word = min(self._tremor.uniform(1, 4.5) * pitch, end - left)
                self.rectangle(left, row - pitch * 0.2, word, pitch * 0.4, colour, radius=pitch * 0.15)
                left += word + pitch * 0.55

    def paste(self, picture, x, y, w, h):
        """Lays another Drawing or a PIL picture into a rectangle."""
        picture = (picture.image() if isinstance(picture, Drawing) else picture).convert("RGBA").convert("RGBa")
        pixels = np.ascontiguousarray(np.asarray(picture)[..., [2, 1, 0, 3]])
        with self.at(x, y, scale=(w / picture.width, h / picture.height)):
            self.pen.set_source_surface(cairo.ImageSurface.create_for_data(pixels, cairo.FORMAT_ARGB32, *picture.size))
            self.pen.paint()

    def mottle(self, colour, amount=0.3, blotches=5, seed=1):
        """Stains what is drawn so far with clouds of a colour. Inside `erasing` it wears it away instead."""
        cloud = fractal(seed, 0.6, blotches, (round(512 * self.height / self.width), 512))
        stain = Image.new("RGBA", cloud.shape[::-1], colour)
        stain.putalpha(Image.fromarray(np.uint8(np.clip((cloud - 0.42) * 3, 0, 1) * amount * 255)))
        self.pen.save()
        if self.pen.get_operator() == cairo.OPERATOR_OVER:
            self.pen.set_operator(cairo.OPERATOR_ATOP)
        self.paste(stain, 0, 0, self.width, self.height)
        self.pen.restore()

    def image(self):
        """The drawing as a PIL picture."""
        size = self._surface.get_width(), self._surface.get_height()
        return Image.frombuffer("RGBA", size, bytes(self._surface.get_data()), "raw", "BGRa", 0, 1)


def _with_stops(pattern, colours):
    for index, colour in enumerate(colours):
        pattern.add_color_stop_rgba(index / (len(colours) - 1), *channels(colour))
    return pattern


def gradient(start, end, *colours):
    return _with_stops(cairo.LinearGradient(*start, *end), colours)


def halo(centre, radius, *colours):
    return _with_stops(cairo.RadialGradient(*centre, 0, *centre, radius), colours)
