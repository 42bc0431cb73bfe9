"""The office's own furniture: walnut panelling, the boss's lamp, the sideboard with its closet, the wall safe."""

from math import cos, pi, sin

from kit.materials import cloth, glow, metal, paint, plastic, printed, screen, wood
from kit.palette import BRASS, GLASS, STEEL
from kit.shapes import ball, block, box, cut, cylinder, lathe, panel, rod, shadowless, sheet, tube
from kit.stage import UPRIGHT, point_lamp, prop, thing
from props import clutter, doors, emblems, hardware, signs
from props.locks import keypad

from . import pictures

WALNUT = wood("#7a4c2c", "#341c0e", rough=0.28, size=0.4)
WALNUT_UP = wood("#7a4c2c", "#341c0e", along="z", rough=0.28, size=0.4)
GREEN_GLASS = paint("#1c6c3c", 0, rough=0.12, dirt=0.15, size=0.2)
SAFE_STEEL = paint("#2e4038", 0.15, "#4c4438", rough=0.38, metal=0.15, dirt=0.15, size=0.08)
KEYPLATE = paint("#c8c0ac", 0, rough=0.32, metal=0.85, dirt=0.15, size=0.06)
DISPLAY_LIGHT = "#5cff8c"
SAFE = (0.44, 0.44)
NAVY = cloth("#1c2438", dirt=0.3)


@prop
def wainscot(length, height=1.05):
    """Raised walnut panels along X with their back at y = 0, under a moulded rail."""
    block((-length / 2, length / 2), (-0.02, 0), (0, height), WALNUT_UP, 0)
    block((-length / 2, length / 2), (-0.045, 0), (height - 0.05, height), WALNUT, 0.008)
    block((-length / 2, length / 2), (-0.035, 0), (0, 0.14), WALNUT, 0.006)
    count = max(1, round(length / 0.62))
    pitch = length / count
    for index in range(count):
        x = -length / 2 + (index + 0.5) * pitch
        box((pitch - 0.1, 0.014, height - 0.3), WALNUT_UP, (x, -0.024, 0.14 + (height - 0.19) / 2), bevel=0.01)


@prop
def bankers_lamp(lit=True):
    """A brass lamp with a green glass shade, 0.4 high, that throws its light down on the desk."""
    lathe([(0.09, 0), (0.09, 0.012), (0.07, 0.026), (0.02, 0.032), (0, 0.032)], BRASS, scale=(1.5, 1, 1), bend=0.006)
    cylinder(0.008, 0.33, BRASS, (0, 0.02, 0.19))
    rod((-0.12, 0.02, 0.35), (0.12, 0.02, 0.35), 0.005, BRASS)
    rod((0.05, -0.01, 0.032), (0.05, -0.01, 0.1), 0.0025, BRASS)
    ball((0.007, 0.007, 0.007), BRASS, (0.05, -0.01, 0.1))

    def shade(u, v):
        angle = pi * (0.08 + 0.84 * v)
        return (u - 0.5) * 0.3, -0.085 * cos(angle), 0.06 * sin(angle) - 0.02

    with thing(at=(0, -0.02, 0.37), turn=(8, 0, 0)):
        sheet(shade, GREEN_GLASS, thickness=0.004, steps=(8, 16))
        if lit:
            shadowless(rod((-0.12, 0, -0.005), (0.12, 0, -0.005), 0.012, glow("#fff2d0", 2)))
            point_lamp("#ffd49a", 26, (0, 0, -0.02), 0.06)


@prop
def sideboard():
    """A walnut sideboard, 1.1 wide, whose left half is a closet behind the door "lid", hinged on its left.

    The closet's floor is at z = 0.12 and its middle at (-0.27, -0.22).
    """
    width, depth, height = 1.1, 0.46, 0.82
    block((-width / 2, width / 2), (-depth, 0), (0.08, 0.1), WALNUT, 0.004)
    for x in -width / 2 + 0.015, 0, width / 2 - 0.015:
        block((x - 0.015, x + 0.015), (-depth + 0.02, 0), (0.08, height - 0.03), WALNUT_UP, 0.003)
    block((-width / 2, width / 2), (-0.02, 0), (0.08, height), WALNUT_UP, 0)
    block((-width / 2, width / 2), (-depth + 0.02, 0), (0.1, 0.12), plastic("#2c1a10", 0.7), 0)
    block((0.02, width / 2 - 0.03), (-depth + 0.03, -0.02), (0.44, 0.46), WALNUT, 0.003)
    box((width + 0.04, depth + 0.04, 0.035), WALNUT, (0, -depth / 2, height - 0.0175), bevel=0.01)
    for x in -width / 2 + 0.05, width / 2 - 0.05:
        for y in -depth + 0.05, -0.05:
            lathe([(0.025, 0), (0.03, 0.04), (0.02, 0.08), (0, 0.08)], WALNUT_UP, (x, y, 0), bend=0.01)
    # Inside the closet: old files, pushed to the back.
    for index, colour in enumerate(("#28405c", "#6c2420", "#30503c")):
        clutter.binder(colour, at=(-0.47 + index * 0.075, -0.3, 0.12))
    with thing("lid", (-width / 2 + 0.02, -depth, 0.1)):
        box((0.52, 0.022, height - 0.14), WALNUT_UP, (0.26, -0.011, (height - 0.14) / 2), bevel=0.006)
        box((0.42, 0.01, height - 0.26), WALNUT_UP, (0.26, -0.025, (height - 0.14) / 2), bevel=0.008)
        ball((0.014, 0.02, 0.014), BRASS, (0.47, -0.035, (height - 0.14) / 2))
        hardware.keyhole(0.02, at=(0.47, -0.023, (height - 0.14) / 2 - 0.05))
    # The open half shows a shelf of books.
    clutter.books(9, seed=11, at=(0.06, -0.25, 0.12))
    clutter.books(6, seed=12, at=(0.08, -0.25, 0.46))


@prop
def wall_safe(gun):
    """A safe sunk in a wall at y = 0, 0.44 square, its middle on the origin, with the crest on its door "door".

    `gun` builds what it holds, in its mouth's coordinates (the mouth's floor is at z = -0.19).
    """
    width, height = SAFE
    cut(
        box((width + 0.06, 0.34, height + 0.06), SAFE_STEEL, (0, 0.16, 0), bevel=0.008),
        box((width - 0.06, 0.32, height - 0.06), plastic("#16140f", 0.8), (0, 0.14, 0), bevel=0),
    )
    box((width - 0.07, 0.004, height - 0.07), plastic("#4c1c1c", 0.9), (0, 0.3, 0), bevel=0)
    box((width - 0.07, 0.3, 0.006), plastic("#4c1c1c", 0.9), (0, 0.15, -height / 2 + 0.034), bevel=0)
    with thing(at=(0, 0.15, -height / 2 + 0.037)):
        gun()
    with thing("door", (-width / 2 + 0.01, -0.01, 0)):
        with thing(at=(width / 2 - 0.01, 0, 0)):
            box((width - 0.03, 0.06, height - 0.03), SAFE_STEEL, (0, 0.01, 0), bevel=0.008)
            box((width - 0.08, 0.012, height - 0.08), SAFE_STEEL, (0, -0.025, 0), bevel=0.004)
            signs.decal(emblems.alone(emblems.crest, "#d8b060"), 0.11, 0.1, 0.3, 0.0325, at=(-0.1, 0, 0.06))
            with thing(at=(-0.1, -0.032, -0.056)):
                hardware.handwheel(0.044, metal("#d8b060", 0.25), 4)
                cylinder(0.018, 0.02, BRASS, (0, -0.012, 0), UPRIGHT)
            keypad(5, 0.034, plate=KEYPLATE, ink=emblems.INK, light=DISPLAY_LIGHT, at=(0.1, -0.031, -0.03))
        for z in -0.14, 0.14:
            cylinder(0.012, 0.06, STEEL, (0, -0.015, z))


@prop
def painting():
    """The boss's loch in a gilt frame, 0.7 wide; it hangs by a wire from a nail at the origin."""
    with thing(at=(0, -0.06, -0.28)):
        signs.framed(pictures.moorland(), 0.76, metal("#b8903c", 0.4), 0.05)
    rod((-0.2, -0.03, -0.09), (0, -0.02, 0), 0.0012, STEEL)
    rod((0.2, -0.03, -0.09), (0, -0.02, 0), 0.0012, STEEL)
    cylinder(0.006, 0.02, BRASS, (0, -0.01, 0), UPRIGHT)


@prop
def rug():
    panel((2.2, 1.43), printed(pictures.rug(), 0.3, 0.95), (0, 0, 0.003))


@prop
def office_door(width=0.9, height=2.05):
    """The office's back door, glazed above, hinged on the left; the leaf holds "pane" and, hidden, "cracked"."""
    timber = paint("#2c4a3a", 0.55, "#6c4c30", rough=0.4, size=0.4)
    doors.door_frame(width, height, paint("#3c2c20", 0.5, rough=0.5))
    x = width / 2 - 0.006
    with doors.leaf(width, -1):
        for side in -1, 1:
            block((side * x, side * (x - 0.12)), (0, 0.045), (0.015, height - 0.01), timber)
        for low, high in (0.015, 0.24), (0.88, 1.06), (height - 0.13, height - 0.01):
            block((0.12 - x, x - 0.12), (0.001, 0.044), (low, high), timber)
        block((0.1 - x, x - 0.1), (0.018, 0.03), (0.24, 0.88), timber, 0)
        block((0.06 - x, x - 0.06), (0.004, 0.04), (0.3, 0.82), timber, 0.012)
        glass_height, middle = height - 0.13 - 1.06, (height - 0.13 + 1.06) / 2
        with thing("pane", (0, 0.022, middle)):
            panel((2 * x - 0.24, glass_height), GLASS, turn=UPRIGHT)
        with thing("cracked", (0, 0.014, middle), hidden=True):
            panel((2 * x - 0.24, glass_height), screen(pictures.shattered_pane(), 0.5), turn=UPRIGHT)
            signs.decal(pictures.cracks(3, 300, 200, "#140c08"), 0.5, 0, at=(0.05, -0.01, -0.82))
        for z in 0.25, height - 0.25:
            hardware.hinge(0.09, BRASS, at=(-x, -0.002, z))
        hardware.lever_handle(BRASS, -1, at=(x - 0.06, 0, 1.02))
        hardware.keyhole(0.03, at=(x - 0.06, -0.002, 0.94))


@prop
def coat_stand():
    """A bentwood stand by the door, with the boss's cap and coat left on it for the night."""
    lathe([(0.2, 0), (0.2, 0.02), (0.05, 0.05), (0.02, 0.08), (0, 0.08)], WALNUT_UP, bend=0.01)
    cylinder(0.018, 1.8, WALNUT_UP, (0, 0, 0.9))
    ball((0.03, 0.03, 0.03), WALNUT_UP, (0, 0, 1.82))
    for angle in 0, 90, 180, 270:
        with thing(at=(0, 0, 1.7), turn=angle):
            tube([(0, 0, 0), (0.1, 0, 0.02), (0.14, 0, 0.09)], 0.009, WALNUT_UP, bend=0.04)
    with thing(at=(0.13, 0, 1.77), turn=(0, -20, 0)):
        lathe([(0.15, 0), (0.15, 0.008), (0.1, 0.012), (0.1, 0.07), (0.11, 0.09), (0, 0.095)], NAVY, bend=0.01)
        box((0.14, 0.02, 0.02), BRASS, (0.06, 0, 0.06), (0, 0, 90), bevel=0.004)

    def coat(u, v):
        width = 0.12 + 0.36 * v**0.7
        return (u - 0.5) * width, -0.02 - 0.05 * sin(u * pi) * v - 0.015 * sin(u * 17) * v, 1.66 - 1.0 * v

    with thing(turn=180):
        sheet(coat, cloth("#2a3040", dirt=0.4), steps=(24, 32), thickness=0.01)
