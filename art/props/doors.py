"""Ways in and out, and what bars them.

A door or window fills a wall's opening of its `width` and `height`; its origin is the middle of the opening's bottom
edge, on the wall's face. What swings is the thing "leaf". It is hinged on the left (`hinged` -1) or the right (1), and
`rotate("door/leaf", 80 * hinged)` opens it towards the viewer; the opposite sign opens it away.
"""

from contextlib import contextmanager
from math import cos, sin, tau

import numpy as np

from kit.materials import paint, plastic, wood
from kit.palette import BLACK, BRASS, GLASS, IRON, OAK, STEEL, ZINC
from kit.shapes import block, box, cut, cylinder, mesh, panel, rod, tube, tubes
from kit.stage import UPRIGHT, prop, thing
from kit.surfaces import concrete

from .hardware import corner_screws, hinge, keyhole, lever_handle, pull_handle, riveted_border, rivets

DOOR_PAINT = paint("#5c7078", 0.45)
VENT_PAINT = paint("#a8aca4", 0.5, size=0.3)
DARKNESS = plastic("#030304", 1)


@contextmanager
def leaf(width, hinged, opened=0, y=0.0):
    """The thing "leaf", `opened` by so many degrees. Build inside it as if it were shut, about the door's origin."""
    with thing("leaf", (hinged * width / 2, y, 0), opened * hinged), thing(at=(-hinged * width / 2, -y, 0)):
        yield


@prop
def door_frame(width=0.95, height=2.05, material=IRON, face=0.09, depth=0.26):
    """Jambs and a head that line an opening `depth` deep and stand 0.03 proud of the wall."""
    x = width / 2
    for side in -1, 1:
        block((side * (x - 0.004), side * (x + face)), (-0.03, depth), (0, height - 0.004), material, 0.008)
    block((-x - face - 0.01, x + face + 0.01), (-0.036, depth), (height - 0.004, height + face), material, 0.008)
    block((-x, x), (-0.02, depth), (-0.02, 0.008), IRON)


@prop
def steel_door(width=0.95, height=2.05, material=DOOR_PAINT, frame=IRON, hinged=-1, opened=0, port=False, lock=True):
    """A riveted door, its face at y = 0. `port` gives it a barred window; `lock` a handle and a "lockCase"."""
    door_frame(width, height, frame)
    x = width / 2 - 0.008
    with leaf(width, hinged, opened, -0.02):
        plate = block((-x, x), (0, 0.05), (0.015, height - 0.01), material)
        for side in -1, 1:
            block((side * x, side * (x - 0.08)), (-0.012, 0.01), (0.015, height - 0.01), material)
            edge = side * (x - 0.04)
            rivets((edge, -0.012, 0.07), (edge, -0.012, height - 0.06), 0.13, 0.011, material)
        for z in 0.07, height * 0.36, height - 0.06:
            block((0.08 - x, x - 0.08), (-0.011, 0.01), (z - 0.05, z + 0.05), material)
            rivets((0.15 - x, -0.011, z), (x - 0.15, -0.011, z), 0.12, 0.011, material)
        for z in 0.16, 0.5, 0.85:
            hinge(0.15, frame, -hinged * 0.2, at=(hinged * width / 2, -0.022, height * z))
        if port:
            with thing(at=(0, 0, height * 0.75)):
                surround = box((0.42, 0.03, 0.36), frame)
                cut(surround, box((0.32, 0.2, 0.26), frame, bevel=0))
                cut(plate, box((0.33, 0.2, 0.27), material, bevel=0))
                riveted_border(0.37, 0.31, 0.09, 0.008, frame, at=(0, -0.015, 0))
                for bar in -0.08, 0, 0.08:
                    rod((bar, 0.01, -0.14), (bar, 0.01, 0.14), 0.009, IRON)
        if lock:
            _lock_case(frame, name="lockCase", at=(-hinged * (x - 0.12), -0.012, height * 0.49))
            pull_handle(0.2, STEEL, 0.05, at=(-hinged * (x - 0.14), 0, height * 0.49 + 0.25), turn=(0, 90, 0))


@prop
def _lock_case(material):
    box((0.2, 0.04, 0.17), material, (0, -0.012, 0), bevel=0.006)
    cylinder(0.036, 0.008, BRASS, (0, -0.034, 0), UPRIGHT)
    keyhole(0.045, at=(0, -0.038, 0))
    corner_screws(0.2, 0.17, 0.022, 0.008, at=(0, -0.032, 0))


@prop
def wooden_door(width=0.9, height=2.05, material=None, frame=OAK, hinged=-1, opened=0, pane=None, handle=BRASS):
    """A panelled door, its face at y = 0. `pane` is a material for a window in place of the upper panels."""
    material = material or wood("#7c5632", "#402814", "z", 0.35)
    door_frame(width, height, frame)
    x = width / 2 - 0.006
    rails = [(0.015, 0.24), (0.88, 1.06), (height - 0.13, height - 0.01)]
    with leaf(width, hinged, opened):
        for side in -1, 1:
            block((side * x, side * (x - 0.12)), (0, 0.045), (0.015, height - 0.01), material)
        for levels in rails:
            block((0.12 - x, x - 0.12), (0.001, 0.044), levels, material)
        for (_, low), (high, _) in zip(rails, rails[1:]):
            if pane and low > 1:
                panel((2 * x - 0.24, high - low), pane, (0, 0.02, (low + high) / 2), UPRIGHT)
                continue
            block((0.1 - x, x - 0.1), (0.018, 0.03), (low, high), material, 0)
            block((-0.045, 0.045), (0.002, 0.043), (low, high), material)
            for side in -1, 1:
                block((side * 0.08, side * (x - 0.155)), (0.005, 0.04), (low + 0.035, high - 0.035), material, 0.011)
        for z in 0.25, height - 0.25:
            hinge(0.09, handle or IRON, at=(hinged * x, -0.002, z))
        if handle:
            lever_handle(handle, hinged, at=(-hinged * (x - 0.06), 0, 1.02))


@prop
def bars(width, height, material=IRON, spacing=0.13, radius=0.013, rails=None):
    """Round bars through flat rails at the heights `rails`, standing on z = 0 in the plane y = 0."""
    count = max(1, round(width / spacing) - 1)
    for x in np.linspace(-width / 2, width / 2, count + 2)[1:-1]:
        cylinder(radius, height, material, (x, 0, height / 2), bevel=0, sides=12)
    for z in rails or (0.03, height * 0.4, height * 0.56, height - 0.03):
        box((width, radius * 4, 0.022 + radius), material, (0, 0, z))


@prop
def barred_gate(width=0.95, height=2.1, material=IRON, hinged=-1, opened=0, lock=True):
    """A gate of bars between two posts. With `lock` it has a "lockCase"."""
    x = width / 2
    for side in -1, 1:
        block((side * x, side * (x + 0.07)), (-0.04, 0.04), (0, height), material)
    block((-x - 0.07, x + 0.07), (-0.042, 0.042), (height, height + 0.07), material)
    with leaf(width, hinged, opened):
        bars(width - 0.05, height - 0.06, material, at=(0, 0, 0.04))
        for side in -1, 1:
            block((side * (x - 0.05), side * (x - 0.008)), (-0.028, 0.028), (0.04, height - 0.015), material)
        for z in 0.3, height - 0.3:
            hinge(0.14, material, at=(hinged * x, -0.04, z))
        if lock:
            _lock_case(material, name="lockCase", at=(-hinged * (x - 0.13), -0.012, height * 0.49), scale=1.2)


@prop
def barred_window(width=0.9, height=0.7, material=IRON, sill=None, glazed=False, frame=None):
    """A stone sill and lintel, the thing "bars", and if `glazed` the thing "panes" behind them."""
    sill, x = sill or concrete("#9a968a", cracks=0), width / 2
    block((-x - 0.08, x + 0.08), (-0.07, 0.25), (-0.07, 0.004), sill, 0.014)
    block((-x - 0.12, x + 0.12), (-0.014, 0.25), (height - 0.003, height + 0.15), sill, 0.008)
    bars(width, height, material, rails=(height * 0.22, height * 0.78), name="bars", at=(0, 0.07, 0))
    frame = frame or material
    for side in -1, 1:
        box((0.06, 0.04, height), frame, (side * x, 0.19, height / 2))
        box((width, 0.038, 0.06), frame, (0, 0.19, height / 2 * (1 + side)))
    if glazed:
        with thing("panes", (0, 0.19, height / 2)):
            panel((width, height), GLASS, turn=UPRIGHT)
            box((0.02, 0.025, height), frame)
            box((width, 0.024, 0.02), frame)


@prop
def vent_grille(width=0.5, height=0.35, material=VENT_PAINT, slats=6, backed=True, tilt=35, screwed=True):
    """Louvres in a flange, centred on the origin with its back at y = 0. Named: "screws".

    It is `backed` by blackness so that the wall needs no opening; one that it should cover is 0.08 smaller each way.
    """
    cut(
        box((width, 0.014, height), material, (0, -0.007, 0)),
        box((width - 0.08, 0.1, height - 0.08), material, bevel=0),
    )
    pitch = (height - 0.08) / slats
    for index in range(slats):
        at = (0, -0.012, (index - (slats - 1) / 2) * pitch)
        box((width - 0.075, pitch * 0.75, 0.004), material, at, (tilt, 0, 0), bevel=0.001)
    if backed:
        panel((width - 0.04, height - 0.04), DARKNESS, (0, -0.001, 0), UPRIGHT)
    if screwed:
        corner_screws(width, height, 0.021, 0.011, name="screws", at=(0, -0.014, 0))


@prop
def wire_mesh(width, height, material=ZINC, pitch=0.09, wire=0.0025):
    """Diamond mesh, standing on z = 0 in the plane y = 0."""
    wires = []
    for start in np.arange(-height, width, pitch):
        low, high = max(0, -start), min(height, width - start)
        if high - low > 0.001:
            wires += [[(side * (start + z - width / 2), side * wire, z) for z in (low, high)] for side in (-1, 1)]
    tubes(wires, wire, material, bend=0)


@prop
def razor_wire(length, radius=0.22, material=STEEL, wire=0.004):
    """A barbed coil along X, centred on the origin."""
    turns = np.arange(0, length / (radius * 0.9), 1 / 18)
    swell = [radius * (1 + 0.1 * sin(turn * 2.3)) for turn in turns]
    coil = [
        ((turn * 0.9 + 0.45 * cos(turn * tau)) * radius - length / 2, size * cos(turn * tau), size * sin(turn * tau))
        for turn, size in zip(turns, swell)
    ]
    tube(coil, wire, material, bend=0)
    barb = np.array([(-4, 0, -3), (1, 1, -1), (4, 0, 3), (-1, -1, 1)]) * wire * 1.3
    mesh(np.vstack([barb + point for point in coil]), np.arange(len(coil) * 4).reshape(-1, 4), material)


@prop
def fence(length, height=2.6, material=ZINC, bay=2.2, razor=True, pitch=0.09):
    """Chain-link on posts along X, centred on the origin. Named: "mesh"."""
    wire_mesh(length, height, material, pitch, name="mesh")
    for x in np.linspace(-length / 2, length / 2, max(1, round(length / bay)) + 1):
        tube([(x, 0.035, 0), (x, 0.035, height + 0.05), (x, -0.2, height + 0.35)], 0.03, material)
        cylinder(0.09, 0.04, BLACK, (x, 0.035, 0.02))
    for z in 0.06, height:
        rod((-length / 2, 0.02, z), (length / 2, 0.02, z), 0.017, material)
    if razor:
        razor_wire(length, at=(0, -0.08, height + 0.27))


@prop
def rungs(height, width=0.42, material=IRON, rails=False, pitch=0.3):
    """Step irons up a wall at y = 0, from z = 0; with `rails`, a whole ladder on brackets."""
    x = width / 2
    for z in np.arange(pitch, height, pitch):
        if rails:
            rod((-x, -0.14, z), (x, -0.14, z), 0.013, material)
        else:
            pull_handle(width, material, 0.14, at=(0, 0, z))
    for side in (-x, x) if rails else ():
        box((0.014, 0.055, height), material, (side, -0.14, height / 2))
        for z in np.linspace(0.2, height - 0.15, max(2, round(height))):
            box((0.012, 0.14, 0.04), material, (side, -0.07, z))
