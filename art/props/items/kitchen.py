"""The dogs' supper, the pot, and the trolley with its gas bottle."""

from math import sin

import numpy as np

from kit.drawing import Drawing
from kit.materials import paint, plastic, printed
from kit.shapes import arc, ball, box, cylinder, lathe, lettering, limb, ring, rod, sheet, slab, tube
from kit.stage import UPRIGHT, prop, thing

from .keys import TOOTHBRUSH
from .parts import BLUE, BRASS, BRIGHT, DARK, FORGED, RED, STEEL, WHITE, YELLOW, translucent, wire


@prop
def capsule():
    for turn, material in (90, plastic("#2878e8", 0.15, 0)), (-90, WHITE):
        lathe([(0.0065, 0), (0.0065, 0.015), (0, 0.015)], material, turn=(0, turn, 0), bend=0.007, sides=16)


@prop
def pills():
    """A bottle of sleeping pills, 0.1 high, and two beside it."""
    lathe([(0, 0), (0.03, 0), (0.03, 0.074), (0.025, 0.08)], plastic("#d87414", 0.12, 0.1), bend=0.005)
    lathe([(0, 0.078), (0.031, 0.078), (0.031, 0.098), (0, 0.098)], WHITE, bend=0.003, flutes=22)
    label = Drawing(190, 48, "#20347c")
    label.circle(84, 24, 16, "#fce878")
    label.circle(92, 19, 14, "#20347c")
    label.text("z", 101, 27, 17, "#ffffff")
    label.text("Z", 112, 17, 19, "#ffffff")
    lathe([(0.0306, 0.015), (0.0306, 0.063)], printed(label, 0.1))
    capsule(at=(0.046, -0.02, 0.0065), turn=50)
    capsule(at=(0.024, -0.044, 0.0065), turn=-10)


@prop
def hotdog():
    """0.2 long."""
    crust = plastic("#e0a04c", 0.6, dirt=0.5, size=0.08)
    for side in -1, 1:
        limb([(x, side * 0.017, 0.022, 0.022 - x * x * 0.6) for x in np.linspace(-0.07, 0.07, 5)], crust)
        limb([(x, side * 0.011, 0.03, 0.0165) for x in (-0.07, 0, 0.07)], plastic("#f8e4b4", 0.9))
    limb([(x, 0, 0.042 + x * x * 0.5, 0.0145) for x in np.linspace(-0.092, 0.092, 7)], plastic("#b43c20", 0.25))
    squiggle = [(x, 0.007 * sin(x * 210), 0.056 + x * x * 0.5) for x in np.linspace(-0.072, 0.072, 60)]
    wire(squiggle, 0.003, plastic("#fcd018", 0.25, 0))


@prop
def hotdog_sleep(snoring=False):
    """The hotdog stuck with pills. For its icon it is `snoring`."""
    hotdog()
    for index, x in enumerate((-0.058, -0.02, 0.02, 0.058)):
        capsule(at=(x, -0.004, 0.063), turn=(0, -50 + 12 * (-1) ** index, -25), scale=1.15)
    for x, z, size in ((-0.07, 0.095, 0.04), (-0.04, 0.108, 0.052), (0, 0.118, 0.066)) if snoring else ():
        lettering("Z", size, plastic("#a8d0ff", 0.4, 0), (x, 0.02, z), (60, 0, 15), raised=0.002)


@prop
def cooking_pot(melt=None):
    """A saucepan, 0.17 across, with its handle to the right and the material `melt` in it."""
    enamel = paint("#d8dce0", 0.15, "#40342c", rough=0.28, metal=0.7, size=0.25)
    lathe([(0, 0), (0.08, 0), (0.083, 0.09), (0.079, 0.09), (0.076, 0.006), (0, 0.006)], enamel, bend=0.012)
    ring(0.082, 0.0038, BRIGHT, (0, 0, 0.089))
    tube([(0.08, 0, 0.07), (0.115, 0, 0.084)], 0.008, STEEL)
    limb([(0.11, 0, 0.082, 0.008), (0.16, 0, 0.096, 0.009), (0.2, 0, 0.103, 0.01)], plastic("#7c2c1c"), wide=1.5)
    if melt:
        cylinder(0.078, 0.004, melt, (0, 0, 0.066), bevel=0)
        for x, y, radius in (0.02, 0.02, 0.012), (-0.03, 0.03, 0.008), (-0.012, -0.02, 0.009), (0.045, -0.005, 0.006):
            ball(radius, melt, (x, y, 0.067))
        limb([(-0.035, -0.077, 0.092, 0.006), (-0.036, -0.077, 0.075, 0.004), (-0.035, -0.076, 0.055, 0.006)], melt)


@prop
def pot():
    """The saucepan with the melted toothbrush."""
    cooking_pot(TOOTHBRUSH)


@prop
def trolley_wheel():
    """0.24 across, lying on its side."""
    lathe([(0.078, 0.004), (0.12, -0.004), (0.12, 0.06), (0.078, 0.052)], plastic("#38383c", 0.6), bend=0.02)
    disc = [(0.082, 0.006), (0.082, 0.054), (0.072, 0.054), (0.062, 0.036), (0.032, 0.04), (0.026, 0.058)]
    lathe([(0, 0.006), *disc, (0.012, 0.058), (0.012, 0.02)], YELLOW, bend=0.004)
    ring(0.014, 0.005, BRIGHT, (0, 0, 0.058))
    for x, y in arc(0.048, steps=5):
        cylinder(0.009, 0.004, DARK, (x, y, 0.038), bevel=0)


@prop
def trolley(height=1.1):
    """A sack truck with its plate towards -Y. Its wheels are the things "leftWheel" and "rightWheel"."""
    for side, name in (-1, "leftWheel"), (1, "rightWheel"):
        x = side * 0.2
        tube([(x, 0, 0.01), (x, 0, height - 0.18), (x, 0.16, height - 0.04)], 0.024, RED, bend=0.12)
        rod((x, 0.09, height - 0.1), (x, 0.19, height - 0.015), 0.031, YELLOW)
        tube([(x, 0, 0.05), (x, 0.16, 0.11), (x, 0, 0.42)], 0.015, RED)
        trolley_wheel(name=name, at=(side * 0.225, 0.14, 0.12), turn=(0, side * 90, 0))
    for z in np.linspace(0.27, height - 0.26, 3):
        tube([(-0.2, 0, z), (0, 0.06, z), (0.2, 0, z)], 0.017, RED, bend=0.2)
    box((0.05, 0.01, height - 0.3), RED, (0, 0.03, height / 2 - 0.13))
    rod((-0.29, 0.14, 0.12), (0.29, 0.14, 0.12), 0.011, FORGED)
    box((0.44, 0.3, 0.012), STEEL, (0, -0.14, 0.006))
    box((0.42, 0.012, 0.09), STEEL, (0, 0, 0.045))


@prop
def gas_bottle():
    """The kitchen's bottle, 0.32 across and 0.72 high."""
    lathe([(0, 0.03), (0.16, 0.03), (0.16, 0.6), (0, 0.6)], BLUE, bend=0.11)
    lathe([(0.12, 0), (0.13, 0), (0.13, 0.07)], BLUE)
    ring(0.16, 0.005, BLUE, (0, 0, 0.2))
    sheet(
        lambda u, v: (*arc(0.095, -40, 220, 33)[round(u * 32)], 0.58 + 0.09 * v), BLUE, thickness=0.008, steps=(32, 1)
    )
    tube([(x, y, 0.7) for x, y in arc(0.095, -40, 220)], 0.012, BLUE, bend=0)
    for x, y in arc(0.095, -40, 220, 4):
        rod((x, y, 0.6), (x, y, 0.7), 0.011, BLUE)
    cylinder(0.02, 0.07, BRASS, (0, 0, 0.63))
    cylinder(0.013, 0.06, BRASS, (0, -0.03, 0.635), UPRIGHT)
    lathe([(0, 0.665), (0.042, 0.665), (0.042, 0.685), (0, 0.685)], RED, bend=0.006, flutes=6)
    label = Drawing(500, 110)
    label.polygon([(250, 3), (302, 55), (250, 107), (198, 55)], "#d82818", "#ffffff", 5)
    flame = [(250, 82), (233, 68), (238, 48), (244, 54), (252, 24), (266, 54), (265, 72)]
    label.polygon(flame, "#ffffff", smooth=True)
    lathe([(0.1612, 0.24), (0.1612, 0.46)], printed(label, 0.2, 0.35))


@prop
def lpg_on_trolley(height=1.1):
    trolley(height)
    with thing(at=(0, -0.14, 0.012)):
        gas_bottle(name="bottle")
        lathe([(0.164, 0.15), (0.164, 0.19)], YELLOW)


@prop
def pop_bottle():
    """What the vending machine sells, 0.23 high."""
    profile = [(0, 0), (0.033, 0), (0.029, 0.04), (0.034, 0.08), (0.033, 0.13), (0.014, 0.185), (0.013, 0.222)]
    lathe(profile, translucent("#58c070", 0.5), bend=0.02)
    lathe([(0.0348, 0.08), (0.0342, 0.12)], RED)
    slab(arc(0.016, steps=16), 0.008, RED, (0, 0, 0.225))
