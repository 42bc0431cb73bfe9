"""The chair room: an old oak chair on its dais under one hanging lamp, kept now more as an exhibit than a threat."""

from math import cos, radians, sin

import numpy as np

from kit.materials import cloth, paint, plastic, screen
from kit.palette import BRASS, IRON, RUBBER
from kit.shapes import block, box, chamber, cylinder, lathe, panel
from kit.stage import UPRIGHT, air, area_lamp, point_lamp, sky, spot_lamp, sun_lamp, thing
from kit.surfaces import concrete, tiles
from props import clutter, doors, hardware, lamps, signs

from . import pictures
from .fittings import OAK, OAK_ACROSS, WIRE_BOARD, electric_chair, standard_lamp, wire_board

WIDTH, DEPTH, HEIGHT = 5.2, 5.4, 3.1
# Old distemper over plaster, yellowed and blotched with damp; a floor of worn quarry tiles that is hosed down.
PLASTER = concrete("#7a6e58", coarse=0.3, dirt=1.0, cracks=0.7)
QUARRY = tiles("#5c4434", "#4a4036", size=(0.3, 0.3), grout="#24201a", rough=0.35, dirt=0.9, cracks=0.5)
CEILING = concrete("#4a4c4c", coarse=0.2)
DAWN = "#7e9ccc"

CHAIR_AT, CHAIR_TURN = (0.9, -2.2, 0.16), -127
LAMP_AT = (WIRE_BOARD[0], -0.36, 0)
# The lamp is shoved along the wall, a little further and a little more askew each time.
LAMP_STEPS = [((0.22, -0.05, 0), -4), ((0.45, -0.12, 0), -9), ((0.7, -0.2, 0), -15)]
# Left of the board, so that the lamp never stands in front of it.
PAINT_AT = (-2.02, -0.004, 1.36)
WINDOW_Y = -2.4


def on_chair(x, y, z):
    """A point given in the chair's own measures, where the set has it."""
    turn = radians(CHAIR_TURN)
    return (
        CHAIR_AT[0] + x * cos(turn) - y * sin(turn),
        CHAIR_AT[1] + x * sin(turn) + y * cos(turn),
        CHAIR_AT[2] + z,
    )


def _wainscot(length, at, turn):
    """Oak panelling to 1.15, framed in stiles and rails, with a moulded cap that hands and shoulders have rubbed."""
    with thing(at=at, turn=turn):
        block((-length / 2, length / 2), (-0.02, 0), (0, 1.15), OAK_ACROSS, bevel=0.002)
        block((-length / 2, length / 2), (-0.05, 0), (0, 0.16), paint("#2a1c12", 0.3, rough=0.5), bevel=0.006)
        block((-length / 2, length / 2), (-0.06, 0), (1.12, 1.18), OAK_ACROSS, bevel=0.012)
        for z in 0.5, 0.56:
            block((-length / 2, length / 2), (-0.035, 0), (z, z + 0.05), OAK_ACROSS, bevel=0.006)
        for x in np.arange(-length / 2, length / 2 + 0.01, 0.62):
            block((x - 0.04, x + 0.04), (-0.035, 0), (0.16, 1.12), OAK, bevel=0.006)


def _dais():
    """The chair's platform, the cable from the wall, and a rope that keeps visitors off."""
    with thing(at=CHAIR_AT[:2] + (0,), turn=CHAIR_TURN):
        block((-0.8, 0.8), (-0.75, 0.85), (0, CHAIR_AT[2]), OAK_ACROSS, bevel=0.02)
        block((-0.84, 0.84), (-0.79, 0.89), (0, 0.03), paint("#20160e", 0.3), bevel=0.008)
    rope = cloth("#7a1418", dirt=0.4)
    posts = [on_chair(x, y, -CHAIR_AT[2]) for x, y in ((-1.05, -0.95), (-1.05, 1.0), (1.05, 1.0))]
    for post in posts:
        with thing(at=post):
            lathe([(0, 0), (0.13, 0), (0.13, 0.02), (0.03, 0.06), (0.02, 0.9), (0.04, 0.94), (0, 0.98)], BRASS)
    hardware.cable([np.add(post, (0, 0, 0.9)) for post in posts], 0.2, 0.02, rope)
    hardware.cable([on_chair(0, 0.36, 1.63), (1.2, 0.0, 2.9)], 0.25, 0.02, RUBBER)


def _switchboard():
    """The chair's old control cabinet on the back wall: a gauge, two dead lamps and a big knife switch."""
    with thing(at=(1.25, 0, 0)):
        block((-0.45, 0.45), (-0.38, 0), (0, 1.85), OAK_ACROSS, bevel=0.02)
        block((-0.4, 0.4), (-0.39, -0.37), (0.95, 1.75), plastic("#1e1612", 0.3), bevel=0.006)
        hardware.gauge(0.1, 0.15, at=(-0.15, -0.395, 1.45), turn=0)
        for x, colour in (0.1, "#6a1410"), (0.25, "#145a1a"):
            cylinder(0.03, 0.02, plastic(colour, 0.15), (x, -0.4, 1.55), UPRIGHT)
        for x in -0.1, 0.1:
            box((0.03, 0.05, 0.28), BRASS, (x + 0.1, -0.42, 1.17), turn=(0, 0, 0))
        box((0.3, 0.03, 0.03), IRON, (0.2, -0.46, 1.3))
        box((0.06, 0.1, 0.06), plastic("#1a1a1a", 0.5), (0.2, -0.5, 1.3))
        for x in -0.3, 0.3:
            hardware.hinge(0.1, at=(x, -0.385, 0.9))
    hardware.cable([(1.2, -0.38, 0.3), (1.2, -0.8, 0.02), on_chair(0.3, 0.4, -0.1)], 0.05, 0.022, RUBBER)


def _museum():
    """What the prison keeps here now: a bench for visitors, a bucket and a mop, and a clock."""
    clutter.bucket(at=(2.2, -0.5, 0), contents="#2a2418")
    clutter.mop(at=(2.4, -0.22, 0), turn=-20)
    clutter.clock(at=(-0.2, 0, 2.35))
    signs.stain(0.9, 1.2, "#1a140c", 0.45, runs=True, at=(0.4, 0, 2.3))
    signs.stain(0.6, 0.4, "#100c08", 0.4, at=(-1.8, -0.001, 2.2))
    hardware.pipe_run([(-2.5, -0.06, 2.85), (2.6, -0.06, 2.85)], 0.04, IRON, 1.2)


def _wear():
    """A drain in the floor that the room is hosed down into, rust and damp round it, and scuffs before the chair."""
    hardware.floor_drain(0.14, at=(-0.7, -2.3, 0))
    signs.stain(0.9, 0.7, "#1c120a", 0.55, seed=3, rough=0.3, at=(-0.7, -2.3, 0.001), turn=(90, 0, 0))
    signs.stain(1.1, 0.6, "#140e08", 0.5, seed=5, at=on_chair(0, -0.5, 0.002), turn=(90, 0, CHAIR_TURN))
    signs.stain(0.7, 1.1, "#2a1a0c", 0.6, runs=True, seed=7, at=(-2.599, -1.5, 2.6), turn=90)
    signs.stain(1.0, 0.9, "#1e160c", 0.5, runs=True, seed=9, at=(2.0, -0.001, 2.75))


def _lamps():
    with thing("pendant"):
        lamps.pendant(
            650, "#ffc078", at=on_chair(0, -0.35, HEIGHT - CHAIR_AT[2]), drop=1.05, angle=115, radius=0.24, caged=True
        )
    with thing("glare"):
        point_lamp("#ffb060", 70, np.add(on_chair(0, -0.35, 0), (0, 0, 1.95)), 0.2)
        lamps.beam(np.add(on_chair(0, -0.35, 0), (0, 0, 1.98)), on_chair(0, 0, 0.1), (0.2, 0.9), "#ffc890", 0.02)
        # The shade's rim lets a wedge of warm light out sideways, onto the corner with the board.
        spot_lamp("#ffb070", 220, np.add(on_chair(0, -0.35, 0), (0, 0, 2.0)), (-1.6, 0, 1.2), 40, 0.8, 0.1)
    sun_lamp(DAWN, 9, (1, 0.35, 0.55), 1.5)
    # The dawn through the door behind the viewer, which keeps the corner of the board in sight in the dark.
    area_lamp(DAWN, 30, (-1.2, -DEPTH + 0.4, 2.4), (-1.6, 0, 1.1), 1.5)
    lamps.beam((WIDTH / 2, WINDOW_Y, 2.4), (0.4, -2.0, 0.0), (0.3, 0.7), DAWN, 0.03)
    area_lamp("#a4a0a8", 16, (0.4, -DEPTH + 0.3, 2.2), (-0.6, -1.2, 0.8), 2.5)
    with thing("paint", hidden=True):
        panel((0.84, 0.5), screen(pictures.chair_clue(), 1.4), PAINT_AT, UPRIGHT)
        point_lamp("#a8ff88", 3, np.add(PAINT_AT, (0, -0.35, 0)), 0.2)


def chair_room():
    chamber(WIDTH, DEPTH, HEIGHT, PLASTER, QUARRY, CEILING, right=[(WINDOW_Y, 2.1, 0.9, 0.6)])
    sky("#5a78b0", "#1c2c5c", clouds="#8098c8")
    air(fill="#24201c", grime=0.8, exposure=1.6)
    _wainscot(WIDTH, (0, 0, 0), 0)
    _wainscot(DEPTH, (-WIDTH / 2, -DEPTH / 2, 0), 90)
    _wainscot(DEPTH, (WIDTH / 2, -DEPTH / 2, 0), -90)
    doors.barred_window(0.9, 0.6, at=(WIDTH / 2, WINDOW_Y, 2.1), turn=-90)
    _dais()
    electric_chair(name="chair", at=CHAIR_AT, turn=CHAIR_TURN)
    _switchboard()
    _museum()
    _wear()
    wire_board(name="board", at=WIRE_BOARD)
    standard_lamp(name="lamp", at=LAMP_AT, turn=-20)
    _lamps()
