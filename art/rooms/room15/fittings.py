"""The chair room's own pieces: the old chair with its panel on the back, the standard lamp and the board it hides."""

import numpy as np

from kit.materials import cloth, glow, metal, paint, plastic, wood
from kit.palette import BLACK, BRASS, COPPER, IRON, PORCELAIN, RUBBER
from kit.shapes import ball, block, box, cushion, cylinder, lathe, ring, rod, shadowless, tube
from kit.stage import UPRIGHT, point_lamp, prop, thing
from props import hardware, items

OAK = wood("#a4763e", "#56361a", along="z", rough=0.38, size=0.25)
OAK_ACROSS = wood("#a4763e", "#56361a", along="x", rough=0.38, size=0.25)
LEATHER = plastic("#5a2a1a", 0.55, dirt=0.6, size=0.3)
STRAP = plastic("#3a2014", 0.6, dirt=0.5)
BAKELITE = plastic("#2a1c14", 0.3, dirt=0.4)
RED_LEAD, BLUE_LEAD = plastic("#e03020"), plastic("#3080f0")

# The panel on the chair's back, in the chair's own measures: the back board's rear face and the switches' rows.
BACK_Y = 0.335
PANEL_Z = 1.08
# Seen from behind the chair, its +X lies on the left: so the columns run from +X, and the lever stands at -X.
SWITCH_X = (0.195, 0.065, -0.065, -0.195)
SWITCH_Z = (PANEL_Z + 0.07, PANEL_Z - 0.065)
TERMINALS = (-0.225, 0.225)
FEED_Z = PANEL_Z + 0.3
LEVER_AT = (-0.41, BACK_Y + 0.04, PANEL_Z - 0.06)
SHELF_Z = 0.6
THROW = (116, 0, 0)
PULL = (0, -118, 0)


def _strap(x, y, z):
    box((0.125, 0.05, 0.065), STRAP, (x, y, z), bevel=0.006)
    box((0.03, 0.054, 0.035), BRASS, (x + 0.05, y, z + 0.002), bevel=0.003)


def _frame():
    """Square oak legs and rails, the seat and arms, and a tall back with a leather pad."""
    for x in -0.34, 0.34:
        for y in -0.25, 0.27:
            box((0.085, 0.085, 0.8 if y < 0 else 1.55), OAK, (x, y, 0.4 if y < 0 else 0.775), bevel=0.008)
        box((0.62, 0.1, 0.06), OAK_ACROSS, (x, 0.01, 0.8), turn=90, bevel=0.012)
        box((0.5, 0.06, 0.06), OAK_ACROSS, (x, 0.01, 0.14), turn=90, bevel=0.006)
        _strap(x, -0.12, 0.81)
        _strap(x, -0.28, 0.18)
    for y in -0.25, 0.27:
        box((0.62, 0.06, 0.07), OAK_ACROSS, (0, y, 0.14), bevel=0.006)
    box((0.78, 0.62, 0.07), OAK_ACROSS, (0, 0.01, 0.48), bevel=0.01)
    cushion((0.58, 0.5, 0.07), LEATHER, (0, -0.01, 0.55), rumple=0.004)
    box((0.62, 0.05, 1.0), OAK_ACROSS, (0, 0.3, 1.05), bevel=0.01)
    cushion((0.5, 0.08, 0.8), LEATHER, (0, 0.25, 1.0), rumple=0.004)
    box((0.78, 0.1, 0.08), OAK_ACROSS, (0, 0.28, 1.56), bevel=0.012)
    # A broad strap across the chest and one on the headrest, buckled and hanging open.
    box((0.54, 0.03, 0.07), STRAP, (0, 0.205, 1.12), bevel=0.005)
    box((0.16, 0.04, 0.06), STRAP, (0, 0.21, 1.42), bevel=0.005)


def _cap():
    """The copper cap on its bracket above the headrest, and its cable."""
    rod((0, 0.3, 1.6), (0, 0.3, 1.82), 0.018, IRON)
    rod((0, 0.3, 1.82), (0, 0.05, 1.82), 0.016, IRON)
    with thing(at=(0, 0.05, 1.66)):
        lathe([(0.0, 0.1), (0.06, 0.095), (0.1, 0.06), (0.115, 0.0), (0.12, -0.02), (0.11, -0.02)], COPPER, bend=0.02)
        ring(0.115, 0.008, STRAP, (0, 0, -0.015))
        cylinder(0.014, 0.06, BRASS, (0, 0, 0.12))
    tube([(0, 0.05, 1.8), (0.06, 0.2, 1.9), (0.2, 0.34, 1.7), (0.24, 0.36, 1.2)], 0.011, RUBBER, bend=0.1)


def _toggle(number, x, z):
    """A toggle on a round plate, and the amber lamp above it that lights when it is thrown up."""
    cylinder(0.03, 0.012, BRASS, (x, BACK_Y + 0.054, z), UPRIGHT, bevel=0.003)
    with thing(f"switch{number}", (x, BACK_Y + 0.06, z), turn=(32, 0, 0)):
        cylinder(0.011, 0.02, metal("#c8ccd0", 0.25), (0, 0.006, 0), UPRIGHT)
        rod((0, 0, 0), (0, 0.004, -0.06), 0.0065, metal("#d4d8dc", 0.22))
        ball((0.011, 0.011, 0.011), BAKELITE, (0, 0.004, -0.062))
    # Below the toggle, so that a toggle thrown up points away from its lamp.
    lamp = z - 0.052
    lathe([(0.014, 0), (0.014, 0.008), (0.011, 0.012), (0, 0.012)], BRASS, (x, BACK_Y + 0.05, lamp), UPRIGHT)
    shadowless(ball((0.009, 0.005, 0.009), plastic("#6c4a1c", 0.15), (x, BACK_Y + 0.063, lamp)))
    with thing(f"pip{number}", hidden=True):
        shadowless(ball((0.0095, 0.0055, 0.0095), glow("#ffb030", 6), (x, BACK_Y + 0.064, lamp)))
        point_lamp("#ffb040", 0.05, (x, BACK_Y + 0.09, lamp), 0.01)


def _indicator(name, x, z, colour):
    lathe([(0.02, 0), (0.02, 0.01), (0.016, 0.016), (0, 0.016)], BRASS, (x, BACK_Y + 0.05, z), UPRIGHT)
    shadowless(ball((0.013, 0.009, 0.013), plastic(colour, 0.15), (x, BACK_Y + 0.066, z)))
    with thing(name, hidden=True):
        shadowless(ball((0.0135, 0.0095, 0.0135), glow(colour, 8), (x, BACK_Y + 0.067, z)))
        point_lamp(colour, 0.15, (x, BACK_Y + 0.11, z), 0.01)


def _panel():
    """A bakelite board of eight toggles, two terminals for leads, two lamps and the charging lever."""
    box((0.56, 0.02, 0.36), BAKELITE, (0, BACK_Y + 0.035, PANEL_Z), bevel=0.006)
    box((0.59, 0.012, 0.39), BRASS, (0, BACK_Y + 0.028, PANEL_Z), bevel=0.004)
    hardware.corner_screws(0.52, 0.32, at=(0, BACK_Y + 0.046, PANEL_Z), turn=180)
    for row, z in enumerate(SWITCH_Z):
        for column, x in enumerate(SWITCH_X):
            _toggle(row * 4 + column + 1, x, z)
    for x, lead in zip(TERMINALS, (RED_LEAD, BLUE_LEAD)):
        for z in PANEL_Z + 0.13, FEED_Z:
            cylinder(0.022, 0.02, lead, (x, BACK_Y + 0.055, z), UPRIGHT)
            cylinder(0.011, 0.05, BRASS, (x, BACK_Y + 0.07, z), UPRIGHT)
    # The chair's own feed comes down the back to the upper pair of posts, which nothing joins to the panel yet.
    tube([(0, 0.36, 1.62), (0, BACK_Y + 0.04, 1.5), (0, BACK_Y + 0.04, FEED_Z + 0.04)], 0.016, RUBBER, bend=0.05)
    for x in TERMINALS:
        tube([(0, BACK_Y + 0.04, FEED_Z + 0.04), (x, BACK_Y + 0.04, FEED_Z)], 0.006, RUBBER, bend=0.02)
    _indicator("lampEmpty", -0.06, PANEL_Z + 0.135, "#ff3020")
    _indicator("lampFull", 0.06, PANEL_Z + 0.135, "#40ff50")
    # The lever turns in the panel's plane, about its hub: up is ready, down to the right is pulled.
    x, y, z = LEVER_AT
    box((0.1, 0.02, 0.22), BAKELITE, (x, y - 0.01, z), bevel=0.008)
    box((0.1, 0.07, 0.03), IRON, (x + 0.05, y - 0.04, z), bevel=0.004)
    cylinder(0.035, 0.03, BRASS, (x, y + 0.012, z), UPRIGHT)
    with thing("lever", (x, y + 0.03, z)):
        rod((0, 0, 0), (0, 0, 0.2), 0.01, metal("#c8ccd0", 0.25))
        lathe([(0.0, 0), (0.022, 0.01), (0.024, 0.09), (0.02, 0.11), (0, 0.112)], plastic("#8c1c14", 0.3), (0, 0, 0.19))


def _shelf():
    """The shelf under the panel where the battery stands, and the panel's leads with their clamps."""
    block((-0.2, 0.2), (BACK_Y, BACK_Y + 0.24), (SHELF_Z - 0.03, SHELF_Z), OAK_ACROSS, bevel=0.006)
    for x in -0.17, 0.17:
        rod((x, BACK_Y, SHELF_Z - 0.2), (x, BACK_Y + 0.2, SHELF_Z - 0.03), 0.012, IRON)
    for x, lead, side in (-0.1, RED_LEAD, -1), (0.1, BLUE_LEAD, 1):
        path = [(side * 0.2, BACK_Y + 0.05, PANEL_Z - 0.18), (side * 0.23, BACK_Y + 0.12, SHELF_Z + 0.34)]
        path += [(side * 0.12, BACK_Y + 0.14, SHELF_Z + 0.29)]
        tube(path, 0.008, lead, bend=0.06)
        box((0.05, 0.025, 0.022), COPPER, (side * 0.1, BACK_Y + 0.14, SHELF_Z + 0.285), turn=side * 20)


@prop
def electric_chair():
    """The chair that faces -Y, its seat at z = 0.55, its panel on the back. Named: "switch1" to "switch8" (turn up
    by THROW), "pip1" to "pip8", "lampEmpty", "lampFull", "lever" (pulled by PULL), "leads", "battery" and "charged".
    """
    _frame()
    _cap()
    _panel()
    _shelf()
    with thing("leads", hidden=True):
        # The wires from behind the lamp, red and blue as they were, join each lower terminal to the post above.
        for x, lead in zip(TERMINALS, (RED_LEAD, BLUE_LEAD)):
            side = np.sign(x)
            low, high = (x, BACK_Y + 0.1, PANEL_Z + 0.13), (x, BACK_Y + 0.1, FEED_Z)
            bow = [(x + side * 0.05, BACK_Y + 0.12, PANEL_Z + 0.17), (x + side * 0.06, BACK_Y + 0.12, FEED_Z - 0.04)]
            tube([low, *bow, high], 0.0055 * 1.4, lead, bend=0.04)
            for end in low, high:
                cylinder(0.016, 0.02, COPPER, end, UPRIGHT)
    items.accumulator(name="battery", at=(0, BACK_Y + 0.12, SHELF_Z), turn=180, hidden=True)
    items.accumulator_charged(name="charged", at=(0, BACK_Y + 0.12, SHELF_Z), turn=180, hidden=True)


@prop
def standard_lamp():
    """A tall lamp on a cast iron foot, its dark shade 0.5 across at 1.45: old, unlit, and heavy to shift."""
    foot = paint("#2a2420", 0.45, rough=0.4, metal=0.5)
    lathe([(0, 0), (0.2, 0), (0.2, 0.02), (0.17, 0.05), (0.06, 0.08), (0.03, 0.14), (0, 0.14)], foot, bend=0.01)
    lathe([(0.018, 0.1), (0.018, 1.34), (0.03, 1.36), (0, 1.37)], BRASS)
    for z in 0.5, 0.9:
        lathe([(0.0, z - 0.03), (0.032, z - 0.015), (0.032, z + 0.015), (0, z + 0.03)], BRASS)
    shade = cloth("#3c2a20", "#6c4830", 0.05, 0.15, "z", dirt=0.6)
    lathe([(0.25, 1.3), (0.24, 1.36), (0.18, 1.6), (0.16, 1.62)], shade, bend=0.01, warp=None)
    lathe([(0.245, 1.3), (0.235, 1.36), (0.176, 1.6), (0.155, 1.61)], plastic("#d8c8a8", 0.6), bend=0.01)
    ring(0.25, 0.006, BRASS, (0, 0, 1.3))
    ring(0.16, 0.005, BRASS, (0, 0, 1.62))
    ball((0.04, 0.04, 0.05), plastic("#bcb4a0", 0.2), (0, 0, 1.42))
    tube([(0.02, 0.02, 0.1), (0.15, 0.12, 0.01), (0.5, 0.2, 0.01)], 0.007, RUBBER, bend=0.06)


WIRE_BOARD = (-1.2, 0.0, 1.32)


@prop
def wire_board():
    """An oak board on the wall with a porcelain box whose conduit feeds the room's lamp. Named: "loop", a red and a
    blue wire that hang from the box in a spare loop, and "stubs", what is left of them once cut."""
    block((-0.21, 0.21), (-0.025, 0), (-0.25, 0.25), OAK_ACROSS, bevel=0.008)
    box((0.16, 0.06, 0.12), PORCELAIN, (0, -0.055, 0.09), bevel=0.012)
    hardware.corner_screws(0.36, 0.44, at=(0, -0.026, 0))
    for x in -0.04, 0.04:
        tube([(x, -0.05, 0.15), (x, -0.05, 0.27), (x, -0.02, 1.9)], 0.013, BLACK, bend=0.04)
    with thing("loop"):
        for x, lead, depth in (-0.03, RED_LEAD, 0.3), (0.03, BLUE_LEAD, 0.26):
            u = [(x - 0.03, -0.09, 0.04), (x - 0.05, -0.1, -depth * 0.6), (x, -0.1, -depth)]
            tube([*u, (x + 0.05, -0.1, -depth * 0.6), (x + 0.03, -0.09, 0.04)], 0.008, lead, bend=0.08)
    with thing("stubs", hidden=True):
        for x, lead in (-0.03, RED_LEAD), (0.03, BLUE_LEAD):
            for side in -1, 1:
                end = (x + side * 0.035, -0.095, -0.03 - 0.01 * side)
                tube([(x + side * 0.03, -0.09, 0.04), end], 0.008, lead, bend=0)
                tube([end, np.add(end, (side * 0.004, -0.002, -0.02))], 0.0025, COPPER, bend=0)
