"""The bomb and what it is made of."""

import random
from math import cos, sin, tau

import numpy as np
from mathutils import noise

from kit.drawing import Drawing
from kit.materials import cloth, paint, plastic, printed, stone, wood
from kit.palette import CARDBOARD
from kit.shapes import ball, box, cylinder, lathe, panel, ring, sheet, tubes
from kit.stage import prop, thing

from .parts import BRASS, COPPER, DARK, RED, STEEL, spindle

TAPE = paint("#b4bac4", 0, rough=0.4, metal=0.4, size=0.08)
GUNPOWDER = stone("#4c4c54", "#18181c", size=0.04)


def _cord(path, radius=0.0042):
    """Two strands, red and white, twisted along an evenly spaced path."""
    path = np.array(path)
    along = np.gradient(path, axis=0)
    twist = np.linalg.norm(along, axis=1).cumsum()[:, None] / radius * 0.6
    across = np.cross(along, (0.01, 0.3, 1))
    across, up = (v / np.linalg.norm(v, axis=1, keepdims=True) for v in (across, np.cross(along, across)))
    for side, colour in (1, "#f0e0b0"), (-1, "#d83820"):
        strand = path + side * radius * 0.6 * (across * np.cos(twist) + up * np.sin(twist))
        tubes([strand], radius * 0.85, cloth(colour, dirt=0.2), bend=0)
    fray = [[path[-1], path[-1] + along[-1] * 5 + noise.random_unit_vector() * 0.008] for _ in range(14)]
    tubes(fray, 0.0009, cloth("#f0e0b0"), bend=0)


@prop
def fuse():
    """A coil of cord, 0.16 across."""
    steps = [
        (t * tau * 3.1 + 0.6, 0.018 + 0.05 * t + 2 * max(0, t - 0.88) ** 1.7) for t in np.linspace(0, 1, 420) ** 0.75
    ]
    _cord([(radius * cos(angle), radius * sin(angle), 0.007) for angle, radius in steps], 0.0048)


@prop
def bomb_tin(powder=False, taped=False, fused=False):
    """The bomb in the making: a tin 0.12 across and 0.14 high."""
    lathe([(0, 0), (0.06, 0), (0.06, 0.14), (0.058, 0.14), (0.058, 0.004), (0, 0.004)], STEEL)
    for z in 0.003, 0.14:
        ring(0.06, 0.003, STEEL, (0, 0, z))
    label = Drawing(380, 116, "#d02c1c")
    burst = [((22 if i % 2 else 39) * cos(i * tau / 18), (22 if i % 2 else 39) * sin(i * tau / 18)) for i in range(18)]
    with label.at(190, 58):
        label.polygon(burst, "#fcd820", "#201810", 3)
        label.text("!", 0, 0, 40, "#201810")
    lathe([(0.0606, 0.012), (0.0606, 0.128)], printed(label, 0.3, 0.4))
    if powder:
        lathe([(0.058, 0.125), (0.02, 0.146), (0, 0.15)], GUNPOWDER, bend=0.02)
    if taped:
        for z, tilt in (0.018, 3), (0.124, -3):
            lathe([(0.0615, -0.011), (0.0622, 0.011)], TAPE, (0, 0, z), (0, tilt, 0))
        lathe([(0.0635, 0.132), (0.0635, 0.146), (0.02, 0.154), (0, 0.154)], TAPE, bend=0.004)
    if fused:
        cylinder(0.012, 0.016, DARK, (0, 0, 0.158))
        _cord([(0.075 * t * t, 0, 0.16 + 0.055 * sin(t * 2.3) + 0.012 * t**6) for t in np.linspace(0, 1, 70)])


@prop
def bomb():
    bomb_tin(True, True, True)


@prop
def cartridge():
    """0.08 high, standing."""
    case = [(0, 0), (0.0115, 0), (0.0115, 0.003), (0.009, 0.004), (0.011, 0.007), (0.0105, 0.046), (0.008, 0.052)]
    lathe([*case, (0.008, 0.057)], BRASS, sides=24)
    lathe([(0.0076, 0.056), (0.0074, 0.07), (0, 0.085)], COPPER, bend=0.012, sides=24)


@prop
def armory_bullets():
    """Three cartridges standing and one lying."""
    for x, y in (-0.027, 0.004), (0, 0.012), (0.027, 0.004):
        cartridge(at=(x, y, 0))
    cartridge(at=(-0.03, -0.02, 0.0115), turn=(0, 90, -12))


@prop
def powder():
    """A black heap on a square of paper 0.15 across, and the case that it came out of."""
    panel((0.15, 0.14), plastic("#ece0c0", 0.8), crumple=0.004)

    def heaped(point):
        return point + noise.noise_vector(point * 50) * 0.004

    lathe([(0.056, 0.001), (0.04, 0.012), (0.02, 0.036), (0, 0.054)], GUNPOWDER, bend=0.02, warp=heaped)
    pick = random.Random(1)
    for angle, reach in ((pick.uniform(0, tau), pick.uniform(0.052, 0.068)) for _ in range(36)):
        box((0.003,) * 3, GUNPOWDER, (reach * cos(angle), reach * sin(angle), 0.004), angle * 90, bevel=0)
    with thing(at=(0.045, -0.055, 0.014), turn=25):
        spindle([(0, 0.03), (0.0115, 0.03), (0.0105, -0.016), (0.008, -0.024), (0.007, -0.024), (0.007, 0)], BRASS)


def _roll(material, radius, height):
    """A roll of tape with its end pulled out to the right."""
    core = radius * 0.62
    lathe([(core, 0), (radius, 0), (radius, height), (core, height)], material, bend=0.002)
    lathe(
        [(core - 0.003, 0), (core, 0), (core, height + 0.0005), (core - 0.003, height + 0.0005), (core - 0.003, 0)],
        CARDBOARD,
    )

    def end(u, v):
        torn = 0.004 * (round(v * 8) % 2) * u
        return u * radius * 1.45 + torn, -radius - 0.0005 - 0.012 * sin(u * 4.5) * u, 0.001 + v * (height - 0.002)

    sheet(end, material, steps=(14, 8), thickness=0.0008)


@prop
def duct_tape():
    """A wide silver roll, 0.12 across."""
    _roll(TAPE, 0.06, 0.05)


@prop
def duct():
    """A narrow yellow roll, 0.13 across, for the tyre."""
    _roll(plastic("#f4c018", 0.35), 0.065, 0.032)


@prop
def matches():
    """A half-open box, 0.11 long."""
    box((0.075, 0.054, 0.021), plastic("#2c58a8", 0.8), (-0.018, 0, 0.0105), bevel=0.0008)
    box((0.066, 0.0548, 0.013), stone("#7c4028", size=0.02), (-0.018, 0, 0.0105), bevel=0)
    label = Drawing(140, 100, "#f8d430")
    label.rectangle(5, 5, 130, 90, None, "#c02818", 5)
    flame = [(0, 36), (-24, 18), (-18, -12), (-9, -3), (2, -38), (22, -4), (22, 22)]
    for scale, colour in (1, "#d82c14"), (0.45, "#fff0a0"):
        with label.at(70, 68 - 17 * scale, scale=scale):
            label.polygon(flame, colour, smooth=True)
    panel((0.07, 0.05), printed(label), (-0.018, 0, 0.0214))
    for size, x, y, z in [((0.04, 0.05, 0.008), 0.036, 0, 0.005), ((0.0015, 0.05, 0.018), 0.056, 0, 0.01)]:
        box(size, plastic("#e8dcc0", 0.8), (x, y, z), bevel=0)
    for y in -0.025, 0.025:
        box((0.04, 0.0015, 0.018), plastic("#e8dcc0", 0.8), (0.036, y, 0.01), bevel=0)
    lying = [((0.018 - index % 2 * 0.003, y, 0.015), 0) for index, y in enumerate(np.linspace(-0.018, 0.018, 5))]
    for at, turn in [*lying, ((0.0, -0.04, 0.003), -6)]:
        with thing(at=at, turn=turn):
            box((0.06, 0.0042, 0.0042), wood("#f0d8a0", "#d0b070"), bevel=0)
            ball((0.006, 0.004, 0.004), RED, (0.03, 0, 0))
