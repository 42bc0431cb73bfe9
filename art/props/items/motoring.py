"""The car's wheel and its pump."""

from math import cos, sin, tau

from mathutils import Vector

from kit.materials import plastic
from kit.shapes import arc, ball, box, cylinder, lathe, limb, tube
from kit.stage import UPRIGHT, prop, thing

from .parts import ASH, BLUE, BRASS, BRIGHT, DARK, FORGED, RED, WHITE

TREAD = plastic("#46464c", 0.6, dirt=0.5, size=0.4)
TIRE_RADIUS = 0.33


@prop
def tire(flat=False, patched=False):
    """A whitewall wheel about the origin, 0.66 across and 0.2 wide, its hubcap towards -Y."""

    def sagging(point):
        """A flat tyre spreads where it meets the ground, which is 0.215 under its hub."""
        sunk = max(0, -point.y - 0.02) * min(1, max(0, (point.xy.length - 0.2) / 0.12)) if flat else 0
        height = max(point.y, -0.215 + 0.015 * (point.y + TIRE_RADIUS)) if flat else point.y
        return Vector((point.x * (1 + sunk * 2.6), height, point.z * (1 + sunk * 2.5)))

    with thing(turn=UPRIGHT):
        wall = [(0.19, 0.075), (0.215, 0.094), (0.26, 0.103), (0.3, 0.096), (0.322, 0.078)]
        grooves = [
            (TIRE_RADIUS - depth, z + step)
            for z in (-0.054, -0.02, 0.014, 0.048)
            for depth, step in [(0, -0.004), (0.008, 0), (0.008, 0.006), (0, 0.01)]
        ]
        lathe([*((r, -z) for r, z in wall), *grooves, *wall[::-1]], TREAD, sides=64, warp=sagging)
        lathe([(0.255, 0.1035), (0.215, 0.0955), (0.2, 0.085)], WHITE, sides=64, warp=sagging)
        for step in range(44):
            angle = step * tau / 44
            at = sagging(Vector((0.316 * cos(angle), 0.316 * sin(angle), 0.078)))
            box((0.024, 0.028, 0.026), TREAD, at, step * 360 / 44, bevel=0)
        lathe([(0, -0.07), (0.196, -0.07), (0.196, 0.088), (0.18, 0.088), (0.168, 0.05), (0, 0.06)], RED, bend=0.006)
        lathe([(0.2, 0.084), (0.19, 0.096), (0.176, 0.082)], BRIGHT, bend=0.008)
        lathe(
            [(0.128, 0.055), (0.122, 0.08), (0.06, 0.108), (0.035, 0.108), (0.03, 0.118), (0, 0.12)], BRIGHT, bend=0.02
        )
        for x, y in arc(0.148, steps=10):
            ball((0.011, 0.011, 0.004), DARK, (x, y, 0.053))
        cylinder(0.007, 0.04, BRASS, (-0.115, 0.115, 0.08))
        for turn in (40, -40) if patched else ():
            with thing(at=(0.18, 0.18, 0.102), turn=-45):
                box((0.22, 0.062, 0.016), plastic("#f4c018", 0.35), (0, 0, turn / 40000), turn * 0.7, bevel=0.006)


@prop
def empty_tire():
    """The flat wheel, standing."""
    tire(flat=True, at=(0, 0, 0.215))


@prop
def fixed_tire():
    """The wheel, round again, with a cross of yellow tape."""
    tire(patched=True, at=(0, 0, TIRE_RADIUS))


@prop
def pump():
    """A stirrup pump, 0.62 high. Its plunger is the thing "plunger"."""
    box((0.28, 0.08, 0.018), FORGED, (0, 0, 0.009), bevel=0.006)
    cylinder(0.036, 0.4, BLUE, (0, 0, 0.22))
    for z in 0.035, 0.42:
        cylinder(0.042, 0.036, BRASS, (0, 0, z), bevel=0.006)
    with thing("plunger"):
        cylinder(0.011, 0.3, BRIGHT, (0, 0, 0.44))
        limb(
            [
                (x, 0, 0.59, radius)
                for x, radius in [(-0.12, 0.021), (-0.07, 0.025), (0, 0.018), (0.07, 0.025), (0.12, 0.021)]
            ],
            ASH,
        )
    hose = [(0.03, 0, 0.05), (0.16, -0.03, 0.03), (0.3, -0.04, 0.12), (0.16, -0.02, 0.26), (0.2, 0, 0.37)]
    tube(hose, 0.013, plastic("#d84028", 0.5), bend=0.12)
    tube([hose[-1], (0.21, 0, 0.41), (0.25, 0, 0.42)], 0.016, BRASS, bend=0.015)
    with thing(at=(0, -0.048, 0.13), turn=UPRIGHT):
        cylinder(0.046, 0.028, BRIGHT, bevel=0.005)
        cylinder(0.038, 0.03, WHITE, bevel=0)
        box((0.036, 0.006, 0.032), RED, (-0.01, 0.008, 0), -40, bevel=0)
