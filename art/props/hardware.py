"""Fastenings, pipework and wiring. What goes on a wall is centred on its origin, with its back at y = 0."""

import random

import numpy as np
from mathutils import Vector

from kit.drawing import Drawing
from kit.materials import paint, plastic, printed
from kit.palette import BLACK, BRASS, CHROME, IRON, RED, RUBBER, STEEL, ZINC
from kit.shapes import arc, box, cylinder, lathe, panel, ring, rod, rounded, slab, tube, tubes
from kit.stage import HERE, UPRIGHT, aim, prop, thing

BAKELITE = plastic("#2e1c14", 0.25)


@prop
def screw(radius=0.006, material=STEEL):
    """A slotted, domed head."""
    lathe([(1, 0), (1, 0.15), (0.75, 0.38), (0, 0.46)], material, HERE, UPRIGHT, radius, sides=16)
    box((1.8, 0.3, 0.26), BLACK, (0, -radius * 0.33, 0), (0, random.uniform(0, 180), 0), radius, bevel=0)


@prop
def corner_screws(width, height, inset=0.015, radius=0.006, material=STEEL):
    for x in -1, 1:
        for z in -1, 1:
            screw(radius, material, at=(x * (width / 2 - inset), 0, z * (height / 2 - inset)))


@prop
def bolt(radius=0.012, material=STEEL):
    """A hexagonal head on a washer."""
    cylinder(radius * 1.35, radius * 0.3, material, HERE, UPRIGHT, bevel=0, sides=20)
    turn = (90, random.uniform(0, 60), 0)
    cylinder(radius, radius * 0.8, material, (0, -radius * 0.5, 0), turn, bevel=radius * 0.1, sides=6)


@prop
def rivets(start, end, spacing=0.09, radius=0.009, material=IRON):
    """A row of domed heads that face -Y, from one point to another."""
    count = max(2, round(np.linalg.norm(np.subtract(end, start)) / spacing) + 1)
    dome = [(1, 0), (0.88, 0.35), (0.55, 0.6), (0, 0.7)]
    for point in np.linspace(start, end, count):
        lathe(dome, material, point, UPRIGHT, radius, sides=10)


@prop
def riveted_border(width, height, spacing=0.1, radius=0.009, material=IRON):
    """Rivets round a rectangle."""
    x, z = width / 2, height / 2
    for side in -1, 1:
        rivets((-x, 0, side * z), (x, 0, side * z), spacing, radius, material)
        if height > spacing * 2.5:
            rivets((side * x, 0, spacing - z), (side * x, 0, z - spacing), spacing, radius, material)


@prop
def hinge(height=0.12, material=IRON, strap=0.0):
    """An upright knuckle between two leaves. `strap` lengthens the right leaf by that much, or the left if negative."""
    radius = height * 0.12
    for level in -1, 0, 1:
        cylinder(radius, height * 0.32, material, (0, -radius, level * height / 3), bevel=radius * 0.15, sides=16)
    cylinder(radius * 0.55, height * 1.12, material, (0, -radius, 0), bevel=radius * 0.2, sides=12)
    box((height * 0.7 + abs(strap), radius * 0.8, height * 0.62), material, (strap / 2, 0, 0), bevel=radius * 0.15)
    for x in -height * 0.25, height * 0.25, *([strap * 0.55, strap] if strap else []):
        screw(radius * 0.6, material, at=(x, -radius * 0.4, 0))


@prop
def pull_handle(length=0.12, material=STEEL, stand=0.035):
    """A level D-handle; `turn=(0, 90, 0)` stands it up."""
    x, wire = length / 2, min(0.011, length * 0.05)
    tube([(-x, 0, 0), (-x, -stand, 0), (x, -stand, 0), (x, 0, 0)], wire, material, bend=stand * 0.6)
    for end in -x, x:
        cylinder(wire * 2, wire, material, (end, 0, 0), UPRIGHT, bevel=0, sides=16)


@prop
def keyhole(height=0.025):
    outline = [*arc(0.22, -50, 230, 12, (0, 0.25)), (-0.2, -0.5), (0.2, -0.5)]
    slab(outline, 0.04, plastic("#030303", 1), HERE, UPRIGHT, height, bevel=0)


@prop
def lever_handle(material=BRASS, side=1):
    """A door's handle over a keyhole, pointing right (`side` 1) or left. Named: "lever"."""
    box((0.052, 0.008, 0.2), material, (0, -0.003, -0.035), bevel=0.003)
    keyhole(0.03, at=(0, -0.007, -0.075))
    for z in 0.05, -0.12:
        screw(0.004, material, at=(0, -0.007, z))
    with thing("lever"):
        cylinder(0.017, 0.012, material, (0, -0.012, 0), UPRIGHT)
        tube([HERE, (0, -0.055, 0), (side * 0.12, -0.052, -0.004)], 0.009, material, bend=0.02)


@prop
def flange(radius, material=IRON):
    """A bolted joint in a pipe of that radius, which runs along Z."""
    for side in -1, 1:
        cylinder(radius * 1.65, radius * 0.3, material, (0, 0, side * radius * 0.17), bevel=radius * 0.04, sides=24)
    for x, y in arc(radius * 1.34, steps=6):
        cylinder(radius * 0.17, radius * 1.05, STEEL, (x, y, 0), bevel=0, sides=6)


def _along(path, spacing):
    """Places about `spacing` apart on each straight of a path, each with the turn that lays Z along it."""
    for start, end in zip(path, path[1:]):
        count = int((Vector(end) - Vector(start)).length / spacing + 0.5)
        for step in range(count):
            yield Vector(start).lerp(Vector(end), (step + 0.5) / count), aim(start, end)


@prop
def pipe_run(path, radius=0.035, material=IRON, flanges=1.6, wall=None):
    """A pipe through points, with socketed elbows and a flange about every `flanges` metres (0 for none).

    `wall` is the offset from the pipe to what carries it, such as (0, 0.08, 0), and adds brackets.
    """
    bend = radius * 2.6
    tube(path, radius, material, bend=bend)
    for before, corner, after in zip(path, path[1:], path[2:]):
        for far in Vector(before), Vector(after):
            at = Vector(corner) + (far - Vector(corner)).normalized() * bend
            cylinder(radius * 1.22, radius * 0.7, material, at, aim(corner, far), bevel=radius * 0.1, sides=20)
    for at, turn in _along(path, flanges) if flanges else ():
        flange(radius, material, at=at, turn=turn)
    for at, turn in _along(path, (flanges or 1.6) / 2) if wall else ():
        cylinder(radius * 1.12, 0.028, IRON, at, turn, sides=20)
        rod(at, at + Vector(wall), 0.008, IRON)
        box((0.06, 0.06, 0.012), IRON, at + Vector(wall), aim(HERE, wall))


@prop
def junction_box(material=ZINC):
    box((0.095, 0.045, 0.095), material, (0, -0.0225, 0), bevel=0.008)
    box((0.1, 0.004, 0.1), material, (0, -0.047, 0), bevel=0.001)
    corner_screws(0.1, 0.1, 0.013, 0.004, at=(0, -0.049, 0))


@prop
def conduit(points, boxes=(), material=ZINC):
    """Electrical tubing on a wall through (x, z) points, with junction boxes at the (x, z) of `boxes`."""
    path = [(x, -0.015, z) for x, z in points]
    tube(path, 0.011, material, bend=0.07)
    for at, turn in _along(path, 0.55):
        cylinder(0.016, 0.018, material, at, turn, sides=14)
    for x, z in boxes:
        junction_box(material, at=(x, 0, z))


def sagging(start, end, sag, steps=24):
    """Points on a line that hangs between two others."""
    return [
        Vector(start).lerp(Vector(end), t) - Vector((0, 0, sag * 4 * t * (1 - t))) for t in np.linspace(0, 1, steps)
    ]


@prop
def cable(points, sag=0.12, radius=0.006, material=RUBBER):
    """A cable that hangs in a swag from each point to the next."""
    tubes([sagging(start, end, sag) for start, end in zip(points, points[1:])], radius, material, bend=0)


@prop
def chain(start, end, sag=0.0, link=0.04, material=IRON):
    line = np.array(sagging(start, end, sag, 60))
    lengths = np.r_[0, np.cumsum(np.linalg.norm(np.diff(line, axis=0), axis=1))]
    stops = np.linspace(0, lengths[-1], max(2, round(lengths[-1] / (link * 0.72)) + 1))
    joints = [Vector([np.interp(stop, lengths, axis) for axis in line.T]) for stop in stops]
    oval = rounded([(-0.22, -0.45), (0.22, -0.45), (0.22, 0.45), (-0.22, 0.45)], 0.22, closed=True, steps=4)
    links = []
    for index, (first, second) in enumerate(zip(joints, joints[1:])):
        frame = (second - first).to_track_quat("Z", "Y")
        local = [Vector((a, a * 0.3, b) if index % 2 else (-a * 0.3, a, b)) for a, b in [*oval, oval[0]]]
        links.append([first.lerp(second, 0.5) + frame @ point * link for point in local])
    tubes(links, link * 0.085, material, bend=0)


def _gauge_face():
    d = Drawing(200, 200)
    d.circle(100, 100, 100, "#e8e0c8")
    d.circle(100, 100, 76, None, "#b0301c", 12, -10, 45)
    for mark in range(28):
        with d.at(100, 100, -135 + mark * 10):
            d.line([(0, -86), (0, -76 if mark % 3 else -66)], "#201c18", 2 if mark % 3 else 4)
    d.filler(76, 140, 48, 16)
    return d


@prop
def gauge(radius=0.06, reading=0.3, material=BRASS, face=None):
    """A dial on a stem below it. `reading` runs from 0 to 1 over 270 degrees; `face` is a square Drawing.

    Named: "needle", which turns clockwise about +Y.
    """
    with thing(scale=radius):
        case = [(0, 0), (1, 0), (1, 0.5), (1.08, 0.52), (1.08, 0.66), (0.93, 0.7), (0.9, 0.5), (0, 0.5)]
        lathe(case, material, HERE, UPRIGHT)
        panel((1.82, 1.82), printed(face or _gauge_face(), rough=0.3), (0, -0.52, 0), UPRIGHT)
        rod((0, -0.25, -0.9), (0, -0.25, -1.6), 0.14, material)
        cylinder(0.24, 0.22, material, (0, -0.25, -1.25), bevel=0, sides=6)
        with thing("needle", (0, -0.57, 0), (0, reading * 270 - 135, 0)):
            slab([(-0.06, -0.22), (0.06, -0.22), (0.01, 0.74), (-0.01, 0.74)], 0.02, BLACK, HERE, UPRIGHT, bevel=0)
            cylinder(0.1, 0.06, material, HERE, UPRIGHT, bevel=0, sides=14)


@prop
def handwheel(radius=0.09, material=RED, spokes=5):
    ring(radius, radius * 0.12, material, HERE, UPRIGHT)
    for x, z in arc(radius, 90, 450, spokes):
        rod((0, radius * 0.12, 0), (x, 0, z), radius * 0.075, material)
    cylinder(radius * 0.24, radius * 0.3, material, (0, radius * 0.08, 0), UPRIGHT)
    bolt(radius * 0.12, BRASS, at=(0, -radius * 0.07, 0))


@prop
def valve(bore=0.035, body=BRASS, wheel=RED):
    """A stop valve centred in a pipe of radius `bore` that runs along X. Named: "wheel", which turns about Y."""
    belly = [(1.35, -2.2), (1.35, -1.6), (1.1, -1.5), (1.6, -0.5), (1.6, 0.5), (1.1, 1.5), (1.35, 1.6), (1.35, 2.2)]
    lathe([(0, -2.2), *belly, (0, 2.2)], body, HERE, (0, 90, 0), bore, sides=20)
    bonnet = [(1.1, 0), (1.1, 1.9), (1.3, 1.9), (1.3, 2.2), (0.6, 2.4), (0.5, 3), (0.22, 3), (0.22, 4)]
    lathe(bonnet, body, HERE, UPRIGHT, bore, sides=20)
    handwheel(bore * 2.6, wheel, name="wheel", at=(0, -bore * 4.2, 0))


@prop
def switch(material=BAKELITE):
    """A round light switch on a block. Named: "toggle"."""
    box((0.085, 0.016, 0.085), paint("#b8b2a0", 0.3, size=0.2), (0, -0.008, 0))
    lathe([(0.034, 0), (0.034, 0.012), (0.022, 0.026), (0, 0.028)], material, (0, -0.016, 0), UPRIGHT, bend=0.008)
    with thing("toggle", (0, -0.038, 0), (-25, 0, 0)):
        lathe([(0.003, 0), (0.005, 0.022), (0, 0.026)], CHROME, HERE, UPRIGHT, sides=12)


@prop
def floor_drain(radius=0.11, material=IRON):
    """Lies on z = 0."""
    cylinder(radius, 0.002, plastic("#050505", 1), (0, 0, 0.001), bevel=0)
    lathe([(1.12, 0), (1.08, 0.07), (0.88, 0.07), (0.88, 0)], material, scale=radius)
    for x in np.linspace(-0.66, 0.66, 6):
        box((radius * 0.14, radius * 1.9 * (1 - x * x) ** 0.5, 0.006), material, (x * radius, 0, 0.004), bevel=0.001)
