"""Hand tools. Each lies along X with its working end to the right."""

import random
from math import cos, sin

import numpy as np

from kit.materials import cloth, paint, plastic, wood
from kit.shapes import arc, box, cut, cylinder, lathe, limb, mesh, ring, rounded, slab, tube, tubes
from kit.stage import UPRIGHT, prop, thing

from .parts import ASH, BLUE, BRASS, BRIGHT, DARK, FORGED, RED, STEEL, helix, plate, rivet, spindle, wire
from .rubble import rock


def _blade(stations, z):
    """A knife's blade from (x, edge y, grind y, back y, half thickness) stations: flat behind, ground in front."""
    for material, first, last in (BRIGHT, 0, 1), (STEEL, 1, 2):
        rings = [
            [(x, ys[column], z + side * half * (column > 0)) for column, side in [(first, 1), (last, 1), (last, -1)]]
            + [(x, ys[first], z - half * (first > 0))]
            for x, *ys, half in stations
        ]
        faces = [
            (4 * i + k, 4 * i + 4 + k, 4 * i + 4 + (k + 1) % 4, 4 * i + (k + 1) % 4)
            for i in range(len(rings) - 1)
            for k in range(4)
        ]
        mesh(np.vstack(rings), faces, material, crease=12)


@prop
def screwdriver():
    """0.22 long."""
    amber, axis = plastic("#e8501c", 0.22, size=0.1), (0, 0, 0.019)
    spindle([(0, -0.11), (0.014, -0.11), (0.018, -0.098), (0, -0.098)], DARK, axis, bend=0.006)
    spindle([(0.016, -0.1), (0.019, -0.085), (0.018, -0.04), (0.012, -0.028)], amber, axis, bend=0.01, flutes=8)
    spindle([(0.013, -0.032), (0.009, -0.02), (0.016, -0.008), (0.013, -0.002), (0, -0.002)], amber, axis, bend=0.005)
    spindle([(0.008, -0.004), (0.008, 0.008), (0.0048, 0.01), (0.0048, 0.082), (0, 0.09)], BRIGHT, axis)
    plate(
        [(0.074, -0.004), (0.09, -0.0095), (0.11, -0.007), (0.11, 0.007), (0.09, 0.0095), (0.074, 0.004)],
        0.004,
        BRIGHT,
        axis[2],
    )


@prop
def shiv():
    """A sharpened strip of steel in a rag, 0.21 long."""
    stations = [(-0.03, -0.012, -0.011, 0.012, 0.002), (0.0, -0.015, -0.005, 0.013, 0.002)]
    stations += [(0.028, -0.012, -0.002, 0.015, 0.002), (0.034, -0.015, -0.002, 0.011, 0.002)]
    _blade([*stations, (0.07, -0.008, 0.003, 0.013, 0.002), (0.115, 0.01, 0.011, 0.012, 0.0003)], 0.012)
    rag = cloth("#e0d8c4", "#4c6c9c", pitch=0.012, across="y")
    for index, x in enumerate(np.linspace(-0.092, -0.018, 7)):
        band = [(0, -0.009), (0.016, -0.009), (0.0175, 0.009), (0, 0.009)]
        lathe(band, rag, (x, 0, 0.012), (0, 90, 14 * (-1) ** index), (0.68, 1, 1), bend=0.003)
    wire(helix(0.018, -0.022, -0.008, 4, (0, 0.012), 0.7), 0.0017, plastic("#b03020", 0.8))
    limb([(-0.094, -0.004, 0.008, 0.003), (-0.104, -0.018, 0.004, 0.003), (-0.1, -0.034, 0.003, 0.002)], rag, wide=2.5)


@prop
def chisel():
    """0.22 long."""
    axis = (0, 0, 0.018)
    handle = [(0, -0.11), (0.014, -0.11), (0.019, -0.07), (0.017, -0.04), (0.011, -0.018), (0.015, -0.008), (0, -0.008)]
    spindle(handle, ASH, axis, bend=0.008)
    spindle([(0.014, -0.108), (0.0162, -0.108), (0.0172, -0.097), (0.015, -0.097)], STEEL, axis)
    spindle([(0.012, -0.01), (0.012, 0.005), (0.006, 0.007), (0.006, 0.03), (0, 0.03)], BRASS, axis)
    plate(
        [(0.016, -0.005), (0.034, -0.015), (0.088, -0.017), (0.088, 0.017), (0.034, 0.015), (0.016, 0.005)],
        0.009,
        STEEL,
        axis[2],
    )
    slab([(0.087, -0.0045), (0.112, -0.0045), (0.087, 0.0045)], 0.034, BRIGHT, axis, UPRIGHT, bevel=0.0004)


@prop
def chisel_rock():
    """The chisel across the rock that is its hammer."""
    rock(at=(-0.012, 0.035, 0), turn=-20, scale=1.1)
    chisel(at=(0, -0.025, 0.045), turn=(0, -6, 0))


@prop
def pliers():
    """0.2 long."""
    grip = plastic("#2c7cd8", 0.3, size=0.1)
    for side in -1, 1:
        jaw = [(0.03, 0.0), (0.046, 0.003), (0.054, 0.008), (0.062, 0.004)]
        jaw += [(0.066 + 0.004 * i, 0.005 + 0.0008 * i + 0.002 * (i % 2)) for i in range(9)]
        jaw += [(0.1, 0.017), (0.075, 0.023), (0.048, 0.024), (0.028, 0.014)]
        plate([(x, y * side) for x, y in jaw], 0.012, STEEL, 0.009)
        arm = [(0.035, 0.004), (0.005, 0.015), (-0.025, 0.029)]
        tube([(x, y * side, 0.009) for x, y in arm], 0.0062, FORGED)
        sleeve = [(-0.002, 0.018, 0.0095), (-0.012, 0.023, 0.008), (-0.05, 0.035, 0.009), (-0.098, 0.033, 0.008)]
        limb([(x, y * side, 0.009, radius) for x, y, radius in sleeve], grip)
    cylinder(0.018, 0.015, STEEL, (0.032, 0, 0.009), bevel=0.0015)
    rivet(0.007, (0.032, 0, 0.016), FORGED)


def _bottle_brush(stem, head):
    """Twisted wire along the path `stem`, from a wooden handle; bristles stand round the stretch `head`."""
    spindle([(0, -0.16), (0.011, -0.16), (0.015, -0.13), (0.01, -0.085), (0, -0.083)], RED, (0, 0, 0.024), bend=0.008)
    ring(0.012, 0.0025, STEEL, (-0.169, 0, 0.024))
    path = np.array([(*point, 0.024) for point in rounded(stem, 0.035, steps=12)])
    lengths = np.r_[0, np.linalg.norm(np.diff(path, axis=0), axis=1).cumsum()]

    def around(distance, angle, radius):
        here, ahead = (np.array([np.interp(d, lengths, axis) for axis in path.T]) for d in (distance - 1e-3, distance))
        across = np.cross(ahead - here, (0, 0, 1000))
        return here + radius * (across * cos(angle) + np.array((0, 0, sin(angle))))

    steps = np.linspace(0.002, lengths[-1], 200)
    tubes([[around(d, d * 330 + phase, 0.002) for d in steps] for phase in (0, np.pi)], 0.0026, BRIGHT, bend=0)
    pick = random.Random(2)
    roots = [(d, d * 520 + pick.gauss(0, 0.5)) for d in np.linspace(*head, 520)]
    bristles = [[around(d, a, 0), around(d + pick.gauss(0, 0.003), a, 0.023)] for d, a in roots]
    tubes(bristles, 0.0008, paint("#ecd088", 0, metal=0.4), bend=0)


@prop
def wire_brush():
    """A bottle brush, 0.32 long."""
    _bottle_brush([(-0.09, 0), (0, 0), (0.14, 0)], (0.115, 0.225))


@prop
def wire_brush_bend():
    """The brush with its end bent into a hook."""
    _bottle_brush([(-0.09, 0), (0.1, 0), (0.1, -0.075), (0.025, -0.075), (0.01, -0.055)], (0.06, 0.125))


@prop
def crowbar():
    """0.62 long."""
    path = [(-0.25, 0), (0.22, 0), *arc(0.06, 90, -50, 9, (0.24, -0.06))]
    tube([(x, y, 0.016) for x, y in path], 0.016, RED, bend=0)
    for x, y, turn, forked in (-0.245, 0, 196, False), (0.282, -0.103, 212, True):
        with thing(at=(x, y, 0.016), turn=turn):
            for side in (-1, 1) if forked else (0,):
                tip = [(-0.008, -0.016), (0.03, -0.013), (0.085, 0), (0.03, 0.012), (-0.008, 0.016)]
                slab(tip, 0.016 if forked else 0.032, STEEL, (0, 0, side * 0.008), (0, -side * 4, 0))


@prop
def wrench():
    """An open jaw and a ring, 0.28 long."""
    plate([(-0.1, -0.012), (0.085, -0.015), (0.085, 0.015), (-0.1, 0.012)], 0.01, STEEL, 0.007, bevel=0.003)
    plate([(-0.07, -0.005), (0.055, -0.007), (0.055, 0.007), (-0.07, 0.005)], 0.011, FORGED, 0.007, corner=0.005)
    with thing(at=(0.108, 0, 0), turn=15):
        plate([*arc(0.038, 28, 332, 26), (0, -0.018), (-0.009, 0), (0, 0.018)], 0.014, STEEL, bevel=0.002)
    eye = cylinder(0.028, 0.014, STEEL, (-0.115, 0, 0.007))
    cut(eye, cylinder(0.017, 0.03, STEEL, (-0.115, 0, 0.007), bevel=0, sides=6))


@prop
def knife():
    """A sheath knife, 0.28 long."""
    stations = [(-0.02, -0.018, -0.008, 0.017, 0.003), (0.06, -0.02, -0.007, 0.018, 0.003)]
    stations += [(0.09, -0.017, -0.004, 0.018, 0.003), (0.115, -0.009, 0.002, 0.012, 0.002)]
    _blade([*stations, (0.132, 0.002, 0.008, 0.012, 0.001), (0.143, 0.014, 0.0145, 0.015, 0.0002)], 0.012)
    box((0.08, 0.004, 0.0064), FORGED, (0.032, 0.007, 0.012), bevel=0.001)
    box((0.009, 0.062, 0.018), BRASS, (-0.022, 0, 0.012), bevel=0.004)
    grip = [(0.013, -0.125), (0.017, -0.09), (0.017, -0.06), (0.013, -0.024)]
    spindle(grip, wood("#a85c2c", "#54260e", "z", 0.3, 0.06), (0, 0, 0.012), scale=(0.72, 1, 1), bend=0.02)
    spindle([(0, -0.139), (0.017, -0.137), (0.016, -0.123), (0, -0.123)], BRASS, (0, 0, 0.012), scale=(0.72, 1, 1))
    for x in -0.1, -0.075, -0.05:
        rivet(0.004, (x, 0, 0.0235))


@prop
def lock_pick():
    """A hook, a rake and a turning tool on one ring, 0.17 long."""
    hook = [(0.125, 0), (0.145, 0.003), (0.153, 0.018)]
    rake = [(0.105, 0), (0.115, 0.008), (0.125, -0.003), (0.135, 0.008), (0.145, -0.003), (0.153, 0.005)]
    for level, (turn, tip, grip) in enumerate(
        [(-20, [(0.135, 0), (0.135, -0.026)], BRASS), (2, rake, RED), (24, hook, BLUE)]
    ):
        with thing(at=(-0.07, 0, level * 0.004), turn=turn):
            plate(
                [(-0.01, -0.008), (0.07, -0.009), (0.082, 0), (0.07, 0.009), (-0.01, 0.008)], 0.004, grip, corner=0.006
            )
            wire([(x, y, 0.002) for x, y in [(0.07, 0), *tip]], 0.0028, BRIGHT, 0.004)
    rivet(0.005, (-0.07, 0, 0.012), BRIGHT)
    ring(0.013, 0.002, BRIGHT, (-0.083, 0, 0.006))
