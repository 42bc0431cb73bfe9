"""The crumpled page that the help is written on. All measures are in units."""

import random

import numpy as np
from mathutils import Vector, noise

from kit.drawing import Drawing
from kit.materials import printed
from kit.shapes import panel, sheet

from .bench import MM
from .steelwork import at

PENCIL = "#4c4640c0"


def _torn_outline(width, height):
    """Cut on three sides, and torn from its pad along the bottom."""
    pick = random.Random(4)
    tear = [(x, height - 9 + 4 * np.sin(x / 47) + pick.uniform(-2.5, 2.5)) for x in np.linspace(width - 2, 2, 90)]
    return [(2, 2), (width - 2, 2), *tear]


def _page(width, height):
    page = Drawing(width, height, density=3)
    page.polygon(_torn_outline(width, height), "#e6d8b4")
    page.mottle("#b08c54", 0.16, seed=3)
    page.line([(46, 4), (46, height - 16)], "#b4584850", 1.4)
    page.circle(width - 92, height - 82, 50, line="#8a5a2830", width=5, start=20, end=320)
    page.circle(width - 91, height - 83, 46, line="#8a5a281c", width=2)

    for group in range(3):
        left = 72 + 52 * group
        for stroke in range(4 if group < 2 else 3):
            page.line([(left + 9 * stroke, height - 62), (left + 9 * stroke - 2, height - 34)], PENCIL, 1.9, shaky=0.7)
        if group < 2:
            page.line([(left - 6, height - 39), (left + 33, height - 56)], PENCIL, 1.9, shaky=0.7)

    with page.at(width / 2 - 34, 46, turn=-6):
        page.circle(0, 0, 14, line=PENCIL, width=2.2)
        page.circle(0, 0, 6, line=PENCIL, width=1.6)
        bit = [(14, -3), (82, -3), (82, 16), (75, 16), (75, 9), (69, 9), (69, 16), (62, 16), (62, 3), (14, 3)]
        page.line(bit, PENCIL, 2, shaky=0.5)
    return page


def _creases(x, y):
    """Flat facets that meet in sharp lines, as in paper that was balled up and smoothed out again."""
    height = 0
    for size, depth in (150, 24), (60, 8), (24, 2):
        nearest, next_nearest = noise.voronoi(Vector((x / size, y / size, size)))[0][:2]
        height += depth * (next_nearest - nearest)
    return height


def crumpled_note(width, height):
    def point(u, v):
        x, y = (u - 0.5) * width, (v - 0.5) * height
        return at(x + _creases(x + 900, y) * 0.3, y + _creases(x, y + 900) * 0.3 - 2, _creases(x, y))

    sheet(point, printed(_page(width, height), age=0.3, rough=0.85), turn=-1, steps=(width // 2, height // 2))

    tape = Drawing(96, 30)
    zigzag = [(2 + 4 * (step % 2), 5 * step) for step in range(7)]
    tape.polygon(zigzag + [(96 - x, 30 - y) for x, y in zigzag], "#b89858")
    for side in -1, 1:
        corner = at(side * (width / 2 - 26), height / 2 - 22 - 5 * side, 24)
        panel((96 * MM, 30 * MM), printed(tape, age=0.9, rough=0.5), corner, turn=-38 * side, crumple=1.5 * MM)
