"""The hospital's own fittings: the locked closet, the light machine, the bed and the cube."""

import numpy as np

from kit.materials import cloth, glass, glow, liquid, metal, paint, plastic, printed
from kit.palette import BLACK, CHROME, ENAMEL, RUBBER, STEEL
from kit.shapes import (
    arc,
    ball,
    block,
    box,
    cushion,
    cut,
    cylinder,
    lathe,
    panel,
    ring,
    rod,
    shadowless,
    slab,
    tube,
    tubes,
)
from kit.stage import ALONG_X, HERE, UPRIGHT, prop, spot_lamp, thing
from props import clutter, hardware, items, lamps

from . import pictures

CABINET = paint("#e4e6dc", 0.22, "#50504a", rough=0.3, dirt=0.6, size=0.4)
MACHINE = paint("#d8d2ba", 0.25, "#4a4238", rough=0.28, dirt=0.25, size=0.3)
HOOD = paint("#3c4c48", 0.3, "#202020", rough=0.3, dirt=0.3, size=0.3)
SHEET = cloth("#e8eadf", dirt=0.3)
LACQUER = "#b0140c"
SWITCH_PITCH = 0.04
# The machine's top: the built-in blue lamp, then the green and the red socket, each over its button.
SOCKETS = {"blue": -0.1, "green": 0.05, "red": 0.2}
TOP = 0.95
SOCKET_Y = -0.05
# How far the lamp's head looks up from level.
TILT = 9
# How far it is swung to the right, so that the light falls clear of the head as the close-up sees it.
PAN = 25
HEAD_HEIGHT = 1.26
# What the buttons mix, as the machine's wiring has it: the green bulb's lamp throws a yellow light.
LIGHTS = {
    "blue": "#2a5cff",
    "yellow": "#ffd028",
    "green": "#28e048",
    "red": "#ff2010",
    "purple": "#b428ff",
    "orange": "#ff7a14",
    "white": "#fff4e4",
}


def switch_places():
    """Where each of the lock's 16 switches stands, in pitches from the middle: four blocks of two by two."""
    blocks = {0: (-2, 0), 1: (0, -2), 2: (2, 0), 3: (0, 2)}  # left, top, right, bottom; y runs down
    places = {}
    for number in range(1, 17):
        block_x, block_y = blocks[(number - 1) // 4]
        index = (number - 1) % 4
        places[number] = (block_x + (index % 2 - 0.5), block_y + (index // 2 - 0.5))
    return places


@prop
def lock_switch():
    """A square push switch: a dark hollow, or with its thing "lit" shown, a glowing cap that fills it."""
    side = SWITCH_PITCH * 0.78
    cut(
        box((side, 0.008, side), CHROME, (0, -0.004, 0), bevel=0.002),
        box((side * 0.7, 0.02, side * 0.7), BLACK, (0, -0.004, 0), bevel=0),
    )
    box((side * 0.72, 0.002, side * 0.72), plastic("#0c0e0e", 0.6), (0, -0.001, 0), bevel=0)
    with thing("lit", hidden=True):
        shadowless(box((side * 0.68, 0.009, side * 0.68), glow("#ffe6a8", 2.2), (0, -0.004, 0), bevel=0.0015))


@prop
def switch_lock():
    """The closet's lock plate, 0.3 square, with its switches "switch1" to "switch16"."""
    box((0.3, 0.012, 0.3), metal("#b8bcb6", 0.35, rust=0.1), (0, -0.006, 0), bevel=0.004)
    panel((0.29, 0.29), printed(pictures.lock_face(), 0.2, 0.4), (0, -0.0125, 0), UPRIGHT)
    hardware.corner_screws(0.3, 0.3, 0.012, 0.005, at=(0, -0.012, 0))
    for number, (x, z) in switch_places().items():
        lock_switch(name=f"switch{number}", at=(x * SWITCH_PITCH * 0.9, -0.012, -z * SWITCH_PITCH * 0.9))


def _shelf_goods():
    """What a hospital keeps under lock: bandages, bottles and boxes, none of them worth taking."""
    for x, z, colour in (-0.3, 1.4, "#6c3c1c"), (-0.2, 1.4, "#2c4c30"), (0.28, 0.95, "#e8e4d8"):
        clutter.bottle(colour, "#e6dcc2", 0.2, 0.03, at=(x, -0.2, z))
    for x, z in (0.05, 1.4), (0.18, 1.4):
        clutter.carton((0.12, 0.1, 0.08), material=plastic("#dcd4bc", 0.7), at=(x, -0.18, z), turn=8 * x)
    for x in -0.32, -0.24:
        cylinder(0.035, 0.09, cloth("#f0ece0"), (x, -0.2, 0.55), ALONG_X)
    clutter.jar("#d8d0b8", 0.04, 0.1, at=(-0.08, -0.18, 0.95))


@prop
def lacquer_pot():
    """An open tin of red lacquer with a drip down its side, and a label that shows a bulb dipped in it."""
    tin = metal("#b4b8b4", 0.35, rust=0.2, size=0.1)
    lathe([(0, 0), (0.055, 0), (0.055, 0.095), (0.05, 0.098), (0.05, 0.01), (0, 0.01)], tin, sides=32)
    cylinder(0.05, 0.004, liquid(LACQUER, 0.03), (0, 0, 0.09), bevel=0)
    ring(0.0535, 0.003, tin, (0, 0, 0.097))
    tube([(0.04, -0.03, 0.098), (0.043, -0.036, 0.06), (0.044, -0.037, 0.04)], 0.004, liquid(LACQUER, 0.02))
    ball((0.006, 0.004, 0.008), liquid(LACQUER, 0.02), (0.044, -0.037, 0.038))
    label = pictures.dipping()
    lathe([(0.0556, 0.02), (0.0556, 0.075)], printed(label, 0.2, 0.4), sides=48)
    # A brush laid across the open tin, its bristles red from dipping.
    with thing(at=(0, 0, 0.1), turn=(0, -8, 35)):
        rod((-0.02, 0, 0.004), (0.13, 0, 0.012), 0.006, paint("#8c5c30", 0.3, rough=0.5))
        box((0.03, 0.022, 0.008), metal("#c0c4c4", 0.3), (-0.03, 0, 0.002), bevel=0.002)
        box((0.035, 0.02, 0.01), liquid(LACQUER, 0.03), (-0.06, 0, -0.002), bevel=0.003)
    with thing(at=(0.09, 0.02, 0), turn=30):
        lathe([(0.07, 0), (0.07, 0.004), (0.066, 0.012), (0, 0.012)], tin)
        ring(0.05, 0.006, liquid(LACQUER, 0.05), (0, 0, 0.011))


@prop
def closet():
    """A tall medicine closet, 0.9 wide and 0.42 deep, with two doors "doorLeft" and "doorRight".

    At rest both stand open; `rotate("doorLeft", 108)` and the right one by -108 shut them. The lock plate
    sits on the right door, and the shelves' tops are at 0.5, 0.95 and 1.4.
    """
    depth, height = 0.42, 1.95
    cut(
        block((-0.45, 0.45), (-depth - 0.001, 0.001), (0.08, height), CABINET),
        block((-0.43, 0.43), (-depth - 0.05, -0.02), (0.1, height - 0.02), plastic("#b4d4c4", 0.5, dirt=0.5)),
    )
    for z in 0.5, 0.95, 1.4:
        block((-0.43, 0.43), (-depth + 0.03, -0.02), (z - 0.015, z), CABINET, 0.003)
    block((-0.45, 0.45), (-depth + 0.01, -0.02), (0, 0.08), BLACK, 0)
    for x in -0.4, 0.4:
        cylinder(0.018, 0.03, RUBBER, (x, -0.35, 0.015))
    _shelf_goods()
    for side, name in (-1, "doorLeft"), (1, "doorRight"):
        with thing(name, (side * 0.445, -depth - 0.01, 0.1), side * 108):
            block((0, -side * 0.44), (-0.02, 0), (0, height - 0.12), CABINET, 0.006)
            hardware.hinge(0.1, CHROME, at=(0, -0.02, 0.3))
            hardware.hinge(0.1, CHROME, at=(0, -0.02, height - 0.5))
            if side == 1:
                switch_lock(name="lock", at=(-0.24, -0.02, 1.08), scale=0.95)
                hardware.pull_handle(0.16, CHROME, at=(-0.41, -0.02, 0.9), turn=(0, 90, 0))
            else:
                hardware.pull_handle(0.16, CHROME, at=(0.41, -0.02, 0.9), turn=(0, 90, 0))


def _cage(radius, height, material):
    """A chrome guard over a bulb, standing on the origin."""
    ribs = [[(x, y, 0.005), (x, y, height * 0.7), (x * 0.35, y * 0.35, height)] for x, y in arc(radius, steps=8)]
    tubes(ribs, 0.0022, material, bend=0.02)
    ring(radius, 0.004, material, (0, 0, 0.004))
    ring(radius * 0.95, 0.0025, material, (0, 0, height * 0.55))
    cylinder(radius * 0.36, 0.004, material, (0, 0, height))


def _socket(colour):
    """A socket in the machine's top, ringed in the colour of its bulb."""
    cut(cylinder(0.038, 0.012, CHROME, (0, 0, 0.004)), cylinder(0.019, 0.05, BLACK, bevel=0))
    ring(0.03, 0.0035, plastic(colour, 0.3))
    cylinder(0.019, 0.03, BLACK, (0, 0, -0.01), bevel=0)


def _lid(colour):
    """A hinged guard: open, it lies back on the machine; `rotate(..., (100, 0, 0))` shuts it over the bulb."""
    with thing(f"{colour}Lid", (0, 0.075, 0.012), (-100, 0, 0)):
        with thing(at=(0, -0.075, 0)):
            _cage(0.062, 0.19, CHROME)
        cylinder(0.008, 0.03, CHROME, HERE, ALONG_X)


def _button(colour):
    lathe([(0.03, 0), (0.03, 0.008), (0.026, 0.014), (0, 0.014)], CHROME, HERE, UPRIGHT)
    lathe([(0.021, 0), (0.021, 0.018), (0.016, 0.028), (0, 0.03)], plastic(colour, 0.25), (0, -0.01, 0), UPRIGHT)


def _lamp_head(target):
    """The drum that throws the light, with one hidden thing for each colour that it can throw."""
    hood = [
        (0.11, -0.1),
        (0.12, -0.1),
        (0.12, -0.08),
        (0.1, -0.06),
        (0.06, 0.08),
        (0.05, 0.14),
        (0.03, 0.16),
        (0, 0.16),
    ]
    lathe(hood, HOOD, bend=0.008)
    ring(0.116, 0.008, CHROME, (0, 0, -0.1))
    # The yoke's pivots and a handle at the back: seen from behind, it still reads as a lamp that can be aimed.
    for side in -1, 1:
        cylinder(0.022, 0.03, CHROME, (side * 0.128, 0, -0.03), ALONG_X)
    tube([(0, -0.05, 0.15), (0, -0.05, 0.22), (0, 0.05, 0.22), (0, 0.05, 0.15)], 0.008, BLACK, bend=0.02)
    for z in 0.1, 0.12:
        ring(0.056 - (z - 0.1) * 0.3, 0.004, CHROME, (0, 0, z))
    shadowless(cylinder(0.1, 0.004, glass("#dde8ee", 0.6), (0, 0, -0.098), bevel=0))
    for name, colour in LIGHTS.items():
        with thing(f"{name}Light", hidden=True):
            shadowless(cylinder(0.098, 0.003, glow(colour, 2.5), (0, 0, -0.094), bevel=0))
            spot_lamp(colour, 75, (0, 0, -0.12), (0, 0, -2), 42, 0.25, 0.04)
            lamps.beam((0, 0, -0.11), (0, 0, -target), (0.09, target * 0.36), colour, 0.05, 0.4)


@prop
def light_machine(target):
    """A lamp on a chrome trolley, whose head shines along +Y at a wall `target` metres away.

    On top: the blue lamp behind its guard, and the sockets "greenSocket" and "redSocket" with their lids; in front,
    the switch "toggle" under its pilot lamp, and a button under each socket.
    """
    for x in -0.25, 0.25:
        for y in -0.14, 0.14:
            rod((x, y, 0.07), (x, y, 0.75), 0.012, CHROME)
            ball((0.03, 0.02, 0.03), RUBBER, (x, y, 0.04), ALONG_X)
            box((0.03, 0.04, 0.02), CHROME, (x, y, 0.07))
    box((0.54, 0.32, 0.02), CHROME, (0, 0, 0.3), bevel=0.005)
    clutter.carton((0.3, 0.2, 0.12), material=plastic("#b8ae94", 0.8), at=(-0.06, 0, 0.31), turn=6)
    box((0.58, 0.36, 0.2), MACHINE, (0, 0, 0.85), bevel=0.012)
    box((0.59, 0.37, 0.015), CHROME, (0, 0, 0.757), bevel=0.004)
    for name, x in SOCKETS.items():
        with thing(f"{name}Socket", (x, SOCKET_Y, TOP)):
            _socket({"blue": "#2a5cff", "green": "#28a040", "red": "#d02010"}[name])
            if name == "blue":
                shadowless(ball((0.036, 0.036, 0.05), glass("#3a6cff", 1.2), (0, 0, 0.05)))
                ball((0.03, 0.03, 0.042), plastic("#2a50c0", 0.1), (0, 0, 0.048))
                _cage(0.062, 0.19, CHROME)
            else:
                _lid(name)
        shape = {"blue": "dome", "green": "flame", "red": "reflector"}[name]
        colour = {"blue": "#3a70f0", "green": "#30b04c", "red": "#e02818"}[name]
        panel((0.05, 0.065), printed(pictures.bulb_outline(shape, colour), 0.1, 0.4), (x, -0.181, 0.9), UPRIGHT)
        with thing(f"{name}Button", (x, -0.18, 0.82)):
            _button(colour)
    items.green_bulb(name="greenBulbIn", at=(SOCKETS["green"], SOCKET_Y, TOP - 0.03), hidden=True)
    items.red_bulb(name="redBulbIn", at=(SOCKETS["red"], SOCKET_Y, TOP - 0.03), hidden=True)
    box((0.09, 0.01, 0.16), CHROME, (-0.22, -0.182, 0.85), bevel=0.003)
    lamps.indicator("#ffb020", False, 0.011, name="pilot", at=(-0.22, -0.186, 0.905))
    with thing("toggle", (-0.22, -0.19, 0.83), (35, 0, 0)):
        cylinder(0.016, 0.014, BLACK, HERE, UPRIGHT)
        tube([(0, 0, 0), (0, -0.045, 0)], 0.0055, CHROME, bend=0)
        ball(0.01, plastic("#181818", 0.3), (0, -0.048, 0))
    # The lamp's column rises from the back, beside the blue lamp.
    rod((-0.22, 0.12, TOP), (-0.22, 0.12, HEAD_HEIGHT - 0.08), 0.018, CHROME)
    cylinder(0.04, 0.02, CHROME, (-0.22, 0.12, TOP + 0.01))
    with thing("head", (-0.22, 0.12, HEAD_HEIGHT), (90 + TILT, 0, -PAN)):
        _lamp_head(target)
    hardware.cable([(0.29, 0.1, 0.86), (0.45, 0.3, 0.2), (0.6, 0.6, 0.01)], 0.08, 0.007)


@prop
def hospital_bed():
    """A chrome-framed bed, its head at the origin, running along +X for 1.95."""
    for x, top in (0, 1.05), (1.95, 0.8):
        tube([(x, -0.45, 0.1), (x, -0.45, top), (x, 0.45, top), (x, 0.45, 0.1)], 0.016, CHROME, bend=0.1)
        tubes([[(x, y, 0.55), (x, y, top)] for y in np.linspace(-0.3, 0.3, 5)], 0.007, CHROME)
        for y in -0.45, 0.45:
            ball((0.04, 0.022, 0.04), RUBBER, (x, y, 0.06), ALONG_X)
    box((1.95, 0.9, 0.04), STEEL, (0.975, 0, 0.48), bevel=0.01)
    cushion((1.9, 0.86, 0.14), cloth("#b8c4c0", "#8ea4a0", 0.05), (0.97, 0, 0.57), plump=0.3)
    box((1.6, 0.92, 0.02), SHEET, (1.12, 0, 0.645), bevel=0.01)
    cushion((1.1, 0.94, 0.06), cloth("#8cb4a4", "#e8eadf", 0.3, 0.08, "x"), (1.3, 0, 0.66), plump=0.4)
    cushion((0.4, 0.62, 0.17), SHEET, (0.26, 0, 0.72), (0, -14, 0), plump=0.7)
    with thing(at=(1.97, 0, 0.7)):
        box((0.006, 0.22, 0.3), plastic("#6c5438", 0.6), (0.01, 0, 0), bevel=0.002)
        panel((0.19, 0.26), printed(pictures.fever_chart(2), 0.3), (0.0145, 0, -0.005), (90, 0, 90))


@prop
def drip_stand():
    rod((0, 0, 0.05), (0, 0, 1.85), 0.011, CHROME)
    for angle in range(0, 360, 72):
        tip = (0.24 * np.cos(np.radians(angle)), 0.24 * np.sin(np.radians(angle)), 0.05)
        rod((0, 0, 0.07), tip, 0.01, CHROME)
        ball(0.022, RUBBER, tip)
    tube([(-0.12, 0, 1.85), (-0.12, 0, 1.8), (0.12, 0, 1.8), (0.12, 0, 1.85)], 0.006, CHROME, bend=0.02)
    bag = plastic("#dfe8e4", 0.15, dirt=0.1)
    cushion((0.12, 0.04, 0.2), bag, (0.12, 0, 1.65), plump=0.6)
    tube([(0.12, 0, 1.55), (0.12, -0.02, 1.2), (0.2, -0.05, 0.9), (0.32, -0.1, 0.75)], 0.003, bag, bend=0.2)


@prop
def screen_partition(panels=3, width=0.55, height=1.7):
    """A folding screen of pale green cloth on chrome frames, standing in a zigzag from the origin along +X."""
    x, y = 0.0, 0.0
    for index in range(panels):
        angle = np.radians(20 if index % 2 else -20)
        end = (x + width * np.cos(angle), y + width * np.sin(angle))
        for px, py in (x, y), end:
            rod((px, py, 0.04), (px, py, height), 0.01, CHROME)
            ball(0.014, RUBBER, (px, py, 0.03))
        rod((x, y, height), (*end, height), 0.008, CHROME)
        mid, turn = ((x + end[0]) / 2, (y + end[1]) / 2, 0.15 + (height - 0.2) / 2), np.degrees(angle)
        box((width - 0.03, 0.004, height - 0.25), cloth("#a8ccb8", dirt=0.4), mid, turn, bevel=0)
        x, y = end


@prop
def instrument_trolley():
    """A two-tier chrome trolley, 0.5 by 0.36, whose top tray is at 0.8."""
    for x in -0.23, 0.23:
        for y in -0.16, 0.16:
            rod((x, y, 0.06), (x, y, 0.8), 0.01, CHROME)
            ball((0.025, 0.015, 0.025), RUBBER, (x, y, 0.035), ALONG_X)
    for z in 0.3, 0.8:
        cut(
            box((0.5, 0.36, 0.03), CHROME, (0, 0, z - 0.01), bevel=0.006),
            box((0.47, 0.33, 0.03), CHROME, (0, 0, z + 0.007), bevel=0),
        )
    lathe([(0.13, 0.0), (0.15, 0.03), (0.145, 0.035), (0.12, 0.008), (0, 0.008)], ENAMEL, (0.1, 0.03, 0.795))
    clutter.tin("#e2e0d4", 0.05, 0.09, at=(-0.14, 0.08, 0.3))


@prop
def cube(faces):
    """A cube 0.07 on a side, standing on z = 0. Each drawing in `faces` is a thing "face1" onwards, on its front."""
    side = 0.07
    box((side, side, side), paint("#9ca29c", 0.2, rough=0.35, metal=0.3, size=0.1), (0, 0, side / 2), bevel=0.006)
    for number, drawing in enumerate(faces, 1):
        with thing(f"face{number}", hidden=number > 1):
            panel((side * 0.9, side * 0.9), printed(drawing, 0.25, 0.45), (0, -side / 2 - 0.0006, side / 2), UPRIGHT)
    top = printed(pictures.cube_side(), 0.25, 0.45)
    panel((side * 0.9, side * 0.9), top, (0, 0, side + 0.0006))
    panel((side * 0.9, side * 0.9), top, (side / 2 + 0.0006, 0, side / 2), (90, 0, 90))
    panel((side * 0.9, side * 0.9), top, (-side / 2 - 0.0006, 0, side / 2), (90, 0, -90))


@prop
def arrow_plate(side):
    """A flat arrow lying beside the cube, pointing to `side` (-1 left, 1 right), 0.08 long."""
    outline = [(-0.045, -0.012), (0.0, -0.012), (0.0, -0.03), (0.04, 0), (0.0, 0.03), (0.0, 0.012), (-0.045, 0.012)]
    slab([(side * x, y) for x, y in outline], 0.008, plastic("#f0c020", 0.35), (0, 0, 0.004), bevel=0.002)
