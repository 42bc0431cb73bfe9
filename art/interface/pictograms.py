"""The small square buttons, whose brass signs need no translation. All measures are in units."""

import numpy as np

from kit.shapes import arc, tube

from .bench import MM
from .steelwork import BRASS, SLATE_FACE, button, disc, oblong, raised

TOP = 8


def square_button(sign=None, side=68):
    button(side, side, SLATE_FACE, rim=4.5, rivet_radius=2.4)
    if sign:
        sign()


def back_arrow():
    raised([(-21, 0), (-2, 18), (-2, 7), (19, 7), (19, -7), (-2, -7), (-2, -18)], TOP, BRASS, bevel=2)


def question_mark():
    hook = [*arc(9.5, 170, -45, 14, centre=(0, 8)), (1.5, -2), (0, -5), (0, -7)]
    tube([np.multiply((x, y, 5), MM) for x, y in hook], 3.6 * MM, BRASS, bend=0)
    disc(4.2, TOP, BRASS, y=-16)


def three_bars():
    for y in -12, 0, 12:
        raised(oblong(32, 7, 3), TOP, BRASS, bevel=1.8, y=y)


def three_tiles_and_a_plus():
    for x, y in (-9, 9), (-9, -9), (9, -9):
        raised(oblong(14, 14, 3), TOP, BRASS, bevel=1.8, x=x, y=y)
    raised(_cross(8, 2.5), TOP, BRASS, bevel=1.2, x=9, y=9)


def close_mark():
    eighth_turn = np.array([(1, 1), (-1, 1)]) / np.sqrt(2)
    raised(np.array(_cross(21, 4.5)) @ eighth_turn, TOP, BRASS, bevel=2)


def _cross(reach, half_width):
    arm = [complex(reach, -half_width), complex(reach, half_width), complex(half_width, half_width)]
    corners = [corner * 1j**quarter for quarter in range(4) for corner in arm]
    return [(corner.real, corner.imag) for corner in corners]
