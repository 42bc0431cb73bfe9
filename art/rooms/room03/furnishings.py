"""The guard room's own furniture: dented lockers, the padlock of the last one, the calendar, the card, the cap."""

from math import exp

import numpy as np
from kit.materials import cloth, metal, paint, plastic, printed
from kit.palette import BLACK, BRASS, CHROME, IRON, PAPER, RUBBER, STEEL
from kit.shapes import arc, ball, block, box, cylinder, lathe, panel, ring, sheet, slab, tube
from kit.stage import UPRIGHT, prop, thing
from props import emblems, furniture, hardware
from props.locks import drums, figures

from . import pictures

LOCKER_PAINT = paint("#4d6676", 0.5, "#2e2a26", rough=0.38, metal=0.35, size=0.45)
PADLOCK_STEEL = metal("#9aa2a8", 0.3, size=0.08)
DOOR_GAP = 0.004
STAPLE_HEIGHT = 0.93
# Where a padlock's origin goes, from the staple's: its shackle then runs through the staple's loop.
SHACKLE = (0, -0.042, -0.004)


def _dented(width, height, dents):
    """A door's face, pushed in where boots and fists have met it."""

    def point(u, v):
        x, z = (u - 0.5) * width, v * height
        push = sum(depth * exp(-((x - dx) ** 2 + (z - dz) ** 2) / (2 * size**2)) for dx, dz, size, depth in dents)
        return x, push, z

    return point


@prop
def dented_locker(
    width=0.45, depth=0.45, height=1.85, hinged=-1, dents=(), shelves=(1.5,), hasp=False, opened=0, mirror=False
):
    """A steel locker whose floor is at z = 0.116, hinged on the left (`hinged` -1) or the right (1).

    Named: "door", whose origin is its hinge: `rotate("…/door", 105 * hinged)` opens it. Its face is at
    y = -depth - 0.016. With `hasp`, a staple for a padlock stands out of the frame beside the handle; with `mirror`,
    a shaving mirror is stuck inside the door.
    """
    inner = width / 2 - 0.018
    furniture.carcass(width, depth, (0.1, height), LOCKER_PAINT)
    block((-inner, inner), (0.03 - depth, -0.02), (0, 0.1), BLACK)
    block((-inner, inner), (-0.02, -0.012), (0.1, height - 0.02), paint("#687a86", 0.3, size=0.3), 0)
    for z in shelves:
        block((-inner - 0.004, inner + 0.004), (0.03 - depth, -0.012), (z - 0.014, z), LOCKER_PAINT, 0.002)
    free = -hinged
    if hasp:
        with thing("staple", (free * (width / 2 - 0.016), -depth - 0.016, STAPLE_HEIGHT)):
            box((0.016, 0.05, 0.04), STEEL, (0, 0.005, 0), bevel=0.002)
            loop = [(0, -0.02, -0.011), (0, -0.04, -0.011), (0, -0.04, 0.011), (0, -0.02, 0.011)]
            tube(loop, 0.0035, STEEL, bend=0.006)
    with thing("door", (hinged * inner, -depth - 0.008, 0), opened), thing(at=(-hinged * inner, 0, 0)):
        leaf = width - 0.036 - DOOR_GAP
        sheet(_dented(leaf, height - 0.14, dents), LOCKER_PAINT, (0, 0, 0.12), steps=(24, 60), thickness=0.012)
        for z in [*np.arange(4) * 0.036 + height - 0.36, *np.arange(4) * 0.036 + 0.24]:
            box((leaf * 0.5, 0.002, 0.012), BLACK, (0, -0.0065, z - 0.012), bevel=0)
            box((leaf * 0.54, 0.008, 0.022), LOCKER_PAINT, (0, -0.01, z), (-28, 0, 0), bevel=0.002)
        for z in 0.3, height / 2, height - 0.25:
            hardware.hinge(0.06, LOCKER_PAINT, at=(hinged * (leaf / 2 + 0.002), -0.007, z))
        edge = free * (leaf / 2 - 0.04)
        box((0.04, 0.006, 0.17), STEEL, (edge, -0.009, 1.05), bevel=0.002)
        hardware.pull_handle(0.1, CHROME, 0.028, at=(edge, -0.01, 1.06), turn=(0, 90, 0))
        if hasp:
            cut_plate = [(-0.02, -0.04), (0.02, -0.04), (0.02, 0.04), (-0.02, 0.04)]
            slab(cut_plate, 0.004, STEEL, (free * (leaf / 2 - 0.01), -0.008, STAPLE_HEIGHT), UPRIGHT, bevel=0.0015)
        furniture.label_holder(0.09, STEEL, at=(0, -0.009, height - 0.13))
        # Stiffeners behind the face, which are what shows of a door once it stands open.
        for x in -leaf * 0.3, leaf * 0.3:
            box((0.03, 0.014, height - 0.4), LOCKER_PAINT, (x, 0.012, height / 2 + 0.04), bevel=0.003)
        box((leaf * 0.7, 0.014, 0.03), LOCKER_PAINT, (0, 0.012, height * 0.55), bevel=0.003)
        if mirror:
            box((0.13, 0.004, 0.17), CHROME, (0, 0.021, 1.45), bevel=0.001)
            box((0.14, 0.003, 0.18), BLACK, (0, 0.0195, 1.45), bevel=0.001)


@prop
def combination_padlock():
    """A heavy steel padlock, 0.1 wide, with four wheels on its face under the card's heart.

    It hangs from the origin by its shackle. The wheels are the things "drum1" (leftmost) to "drum4", figures 0 to 9.
    """
    pitch, body = 0.019, PADLOCK_STEEL
    with thing(at=(0, 0, -0.09)):
        box((0.104, 0.03, 0.078), body, (0, 0.015, 0.004), bevel=0.01)
        drums(4, states=10, face=figures(0), pitch=pitch, plate=body, headroom=0.024, at=(0, -0.002, -0.008))
        heart = emblems.alone(pictures.heart, pictures.HEART_RED)
        panel((0.02, 0.02), printed(heart, 0.1, 0.35), (0, -0.002 - 0.22 * pitch - 0.0004, 0.019), UPRIGHT)
    shackle = [(x, 0.012, z) for x, z in arc(0.024, 0, 180, 14, (0, -0.026))]
    tube([(0.024, 0.012, -0.06), *shackle, (-0.024, 0.012, -0.06)], 0.0055, CHROME, bend=0)


@prop
def wall_calendar():
    """Hangs from a nail at the origin; the page is 0.3 by 0.44, its days below a picture. Named: "marker"."""
    width, height = 0.3, 0.44
    box((width + 0.01, 0.003, 0.03), paint("#8c2c24", 0.2), (0, -0.003, -0.015), bevel=0.001)
    panel((width, height), printed(pictures.calendar_page(), 0.3, 0.7), (0, -0.0055, -height / 2), UPRIGHT)
    for sheet_index in 1, 2:
        panel((width - 0.002, height), PAPER, (0, -0.0045 + sheet_index * 0.0007, -height / 2 - 0.002), UPRIGHT)
    ball((0.004, 0.006, 0.004), IRON, (0, -0.006, -0.008))
    x, y = pictures.day_place(pictures.MARKED_DAY)
    with thing("marker", ((x / 300 - 0.5) * width, -0.0062, -y / 440 * height)):
        lathe([(0.0235, 0), (0.0235, 0.0006), (0, 0.0006)], plastic("#fdfaf0", 0.3), turn=UPRIGHT, sides=40)
        panel((0.047, 0.047), printed(pictures.sticker(), 0.05, 0.18), (0, -0.0007, 0), (90, 8, 0))


@prop
def greeting_card(opened=150):
    """A birthday card standing open by `opened` degrees; its spine is at the origin and it faces -Y."""
    width, height = 0.1, 0.133
    card = plastic("#fbf4e4", 0.7, dirt=0.3)
    for side, drawing in (-1, pictures.card_cake()), (1, pictures.card_note()):
        with thing(turn=side * (180 - opened) / 2):
            box((width, 0.0012, height), card, (side * width / 2, 0.0006, height / 2), bevel=0.0004)
            panel(
                (width * 0.99, height * 0.99),
                printed(drawing, 0.15, 0.6),
                (side * width / 2, -0.0002, height / 2),
                UPRIGHT,
            )


@prop
def peaked_cap():
    """A guard's cap lying on its crown's rim, peak towards -Y."""
    wool = cloth("#1e2634", dirt=0.3)
    lathe([(0.1, 0), (0.1, 0.045), (0.125, 0.085), (0.12, 0.095), (0, 0.098)], wool, scale=(1, 1.1, 1), bend=0.01)
    ring(0.101, 0.012, plastic("#141414", 0.4), (0, 0, 0.02), scale=(1, 1.1, 0.6))
    peak = [(x * 1.02, -0.1 - 0.055 * (1 - (x / 0.09) ** 2)) for x in np.linspace(-0.09, 0.09, 12)]
    slab([*peak, (0.09, -0.09), (-0.09, -0.09)], 0.005, plastic("#0c0c0e", 0.15), (0, 0, 0.012), (-12, 0, 0))
    badge = emblems.alone(emblems.crest, "#d8b048")
    panel((0.035, 0.035), printed(badge, 0.1, 0.3), (0, -0.108, 0.055), (80, 0, 0))
    tube([(-0.085, -0.075, 0.02), (0, -0.1, 0.025), (0.085, -0.075, 0.02)], 0.003, BRASS, bend=0.05)


@prop
def transistor_radio():
    """0.24 wide, standing on its feet, its dial towards -Y."""
    box((0.24, 0.08, 0.14), plastic("#8c2c22", 0.35), (0, 0, 0.07), bevel=0.012)
    box((0.12, 0.004, 0.1), plastic("#c8c0a8", 0.5), (-0.045, -0.041, 0.07), bevel=0.002)
    for z in np.linspace(0.03, 0.11, 9):
        box((0.11, 0.002, 0.004), BLACK, (-0.045, -0.044, z), bevel=0)
    cylinder(0.024, 0.01, CHROME, (0.07, -0.044, 0.09), UPRIGHT)
    cylinder(0.014, 0.014, RUBBER, (0.07, -0.05, 0.04), UPRIGHT)
    tube([(0.1, 0.02, 0.14), (0.14, 0.03, 0.42)], 0.0025, CHROME)
    for x in -0.1, 0.1:
        box((0.03, 0.06, 0.008), RUBBER, (x, 0, 0.004))
    ball((0.004, 0.004, 0.004), STEEL, (0.14, 0.03, 0.42))
