"""Furniture, standing on z = 0. Tables and seats are centred on the origin; cupboards have their back at y = 0."""

from contextlib import contextmanager

import numpy as np

from kit.materials import paint, plastic
from kit.palette import BLACK, BRASS, CHROME, IRON, OAK, PAPER, PINE, RUBBER, STEEL
from kit.shapes import arc, block, box, cushion, cylinder, lathe, lettering, ring, rod, tube
from kit.stage import UPRIGHT, prop, thing

from .hardware import hinge, pull_handle, screw

OFFICE_GREY = paint("#6c7670", 0.4)
SIGNS = [(x, y) for x in (-1, 1) for y in (-1, 1)]


def _boards(width, depth, top, thickness, material, count):
    for index in range(count):
        y = (index - (count - 1) / 2) * depth / count
        box((width, depth / count - 0.003 * (count > 1), thickness), material, (0, y, top - thickness / 2), bevel=0.005)


@prop
def table(width=1.2, depth=0.7, height=0.76, top=PINE, frame=OFFICE_GREY, boards=4, leg=0.045, shelf=False):
    """With `shelf` it has a second board at z = 0.22."""
    _boards(width, depth, height, 0.035, top, boards)
    x, y = width / 2 - 0.06, depth / 2 - 0.05
    for across, along in SIGNS:
        box((leg, leg, height - 0.035), frame, (across * x, along * y, (height - 0.035) / 2))
        box((leg + 0.006, leg + 0.006, 0.02), RUBBER, (across * x, along * y, 0.01))
        screw(0.007, at=(across * x, -y - leg / 2, height - 0.07 + along * 0.014))
    for side in -1, 1:
        box((2 * x, 0.02, 0.07), frame, (0, side * y, height - 0.07))
        for z, bar in (height - 0.07, 0.07), (0.18, 0.03):
            box((0.02, 2 * y, bar), frame, (side * x, 0, z))
    if shelf:
        _boards(2 * x, 2 * y, 0.22, 0.022, top, boards)


@prop
def label_holder(width=0.07, material=BRASS):
    box((width, 0.003, width * 0.45), material, bevel=0.001)
    box((width * 0.84, 0.004, width * 0.3), PAPER, bevel=0)
    box((width * 0.5, 0.0045, width * 0.04), BLACK, bevel=0)


@prop
def drawer(width, height, depth, material=OFFICE_GREY, handle=STEEL, lining=None):
    """A hollow drawer; the origin is the middle of the back of its front, and it slides out along -Y."""
    box((width, 0.018, height), material, (0, -0.009, 0))
    x, z, lining = width / 2 - 0.012, height / 2 - 0.012, lining or material
    block((-x, x), (0, depth), (-z, 0.008 - z), lining, 0)
    block((-x, x), (depth - 0.008, depth), (0.008 - z, z), lining, 0)
    for side in -1, 1:
        block((side * x, side * (x - 0.008)), (0, depth - 0.008), (0.008 - z, z), lining, 0.001)
    pull_handle(min(0.11, width * 0.4), handle, 0.026, at=(0, -0.018, -height * 0.12))
    if height > 0.16:
        label_holder(material=handle, at=(0, -0.019, height * 0.2))


@prop
def carcass(width, depth, levels, material):
    """A cupboard without a front, between two heights, with its back at y = 0."""
    x, (low, high) = width / 2, levels
    block((0.012 - x, x - 0.012), (-0.012, 0), levels, material, 0)
    for side in -1, 1:
        block((side * x, side * (x - 0.014)), (-depth, 0), levels, material, 0.003)
    for z in low, high - 0.016:
        block((0.014 - x, x - 0.014), (-depth, -0.012), (z, z + 0.016), material, 0.003)


@prop
def desk(width=1.4, depth=0.7, height=0.76, top=OAK, body=OFFICE_GREY, handle=STEEL, pedestals=(1,), inlay=None):
    """A desk on pedestals at the left (-1), the right (1) or both. `inlay` is a material for its writing surface.

    Named: "leftDrawer1" to "leftDrawer3" from the top down, and "rightDrawer1" to "rightDrawer3".
    """
    box((width, depth, 0.036), top, (0, 0, height - 0.018), bevel=0.009)
    if inlay:
        box((width - 0.14, depth - 0.14, 0.002), inlay, (0, 0, height), bevel=0)
    under, y = height - 0.036, depth / 2 - 0.03
    block((0.05 - width / 2, width / 2 - 0.05), (y - 0.03, y - 0.015), (0.25, under), body)
    block((0.05 - width / 2, width / 2 - 0.05), (0.01 - y, 0.03 - y), (under - 0.012, under), body)
    for side, name in (-1, "left"), (1, "right"):
        if side not in pedestals:
            for along in -1, 1:
                box((0.045, 0.045, under), body, (side * (width / 2 - 0.05), along * (y - 0.02), under / 2))
            box((0.02, 2 * y - 0.06, 0.09), body, (side * (width / 2 - 0.05), 0, under - 0.045))
            continue
        x, step = side * (width / 2 - 0.23), (under - 0.09) / 3
        carcass(0.4, 2 * y, (0.08, under), body, at=(x, y, 0))
        box((0.36, 2 * y - 0.06, 0.08), BLACK, (x, 0, 0.04))
        for row in range(3):
            at = (x, -y, under - 0.005 - (row + 0.5) * step)
            drawer(0.375, step - 0.008, 2 * y - 0.05, body, handle, name=f"{name}Drawer{row + 1}", at=at)


@prop
def chair(seat=PINE, frame=OFFICE_GREY):
    """A tubular chair that faces -Y, its seat at z = 0.46."""
    for x in -0.19, 0.19:
        tube([(x, -0.21, 0), (x, -0.18, 0.43), (x, 0.19, 0.43)], 0.012, frame)
        tube([(x, 0.25, 0), (x, 0.18, 0.43), (x, 0.25, 0.86)], 0.012, frame, bend=0.1)
        rod((x, -0.195, 0.2), (x, 0.218, 0.2), 0.007, frame)
        for y in -0.21, 0.25:
            cylinder(0.015, 0.025, RUBBER, (x, y, 0.012), sides=12)
        screw(at=(x, 0.208, 0.77))
    box((0.41, 0.39, 0.02), seat, (0, -0.02, 0.452), bevel=0.009)
    box((0.43, 0.014, 0.17), seat, (0, 0.216, 0.77), (-9, 0, 0), bevel=0.006)


@prop
def swivel_chair(cover=None, frame=STEEL):
    """An upholstered office chair with arms that faces -Y, its seat at z = 0.5."""
    cover = cover or plastic("#4a2a1c", 0.42, dirt=0.7)
    for x, y in arc(0.29, 18, 378, 5):
        tube([(0, 0, 0.15), (x, y, 0.09), (x, y, 0.05)], 0.014, frame, bend=0.03)
        cylinder(0.026, 0.028, BLACK, (x, y, 0.026), (90, 0, x * 300), sides=14)
    cylinder(0.025, 0.32, frame, (0, 0, 0.27))
    cushion((0.48, 0.46, 0.09), cover, (0, 0, 0.46), rumple=0.003)
    cushion((0.44, 0.36, 0.07), cover, (0, 0.25, 0.8), (80, 0, 0), rumple=0.003)
    tube([(0, 0, 0.41), (0, 0.26, 0.41), (0, 0.3, 0.82)], 0.016, frame)
    for x in -0.26, 0.26:
        tube(
            [(x * 0.7, -0.1, 0.42), (x, -0.12, 0.44), (x, -0.12, 0.66), (x, 0.2, 0.66), (x * 0.7, 0.27, 0.7)],
            0.01,
            frame,
        )
        box((0.05, 0.24, 0.022), cover, (x, 0.03, 0.678), bevel=0.01)


@prop
def stool(height=0.46, seat=PINE, frame=OFFICE_GREY):
    lathe([(0, -0.035), (0.165, -0.035), (0.17, 0), (0.13, 0), (0, -0.006)], seat, (0, 0, height), bend=0.012)
    for x, y in arc(1, 45, 405, 4):
        rod((x * 0.19, y * 0.19, 0), (x * 0.115, y * 0.115, height - 0.03), 0.013, frame)
        cylinder(0.017, 0.022, RUBBER, (x * 0.19, y * 0.19, 0.011), sides=12)
    ring(0.16, 0.008, frame, (0, 0, height * 0.38))


@prop
def bench(length=1.5, seat=PINE, frame=IRON, back=False):
    """A slatted bench along X that faces -Y, its seat at z = 0.45."""
    _boards(length, 0.36, 0.45, 0.032, seat, 3)
    for x in -length / 2 + 0.16, length / 2 - 0.16:
        tube([(x, -0.17, 0), (x, -0.14, 0.402), (x, 0.14, 0.402), (x, 0.17, 0)], 0.017, frame)
        for y in -0.12, 0, 0.12:
            screw(0.008, at=(x, y, 0.45), turn=(-90, 0, 0))
        for y in -0.17, 0.17:
            cylinder(0.035, 0.008, frame, (x, y, 0.004), sides=16)
        if back:
            rod((x, 0.17, 0.38), (x, 0.25, 0.86), 0.015, frame)
    rod((0.16 - length / 2, 0.155, 0.2), (length / 2 - 0.16, 0.155, 0.2), 0.011, frame)
    for z in (0.66, 0.8) if back else ():
        box((length, 0.024, 0.11), seat, (0, 0.08 + z / 6, z), (-9, 0, 0))


@prop
def shelving(width=1.0, depth=0.4, levels=(0.12, 0.6, 1.05, 1.5, 1.9), boards=OFFICE_GREY, frame=OFFICE_GREY):
    """A braced rack of angle iron; `levels` are the heights of the shelves' tops."""
    x, height = width / 2, levels[-1] + 0.04
    for side in -1, 1:
        for y, inwards in (-depth, 1), (-0.004, -1):
            box((0.036, 0.004, height), frame, (side * (x - 0.016), y, height / 2), bevel=0.001)
            box((0.004, 0.036, height), frame, (side * x, y + inwards * 0.0205, height / 2), bevel=0.001)
        rod((side * x, -0.01, levels[0]), (-side * x, -0.012, levels[-1]), 0.004, frame)
        for z in levels:
            screw(0.007, at=(side * (x - 0.016), -depth - 0.002, z - 0.016))
    for z in levels:
        block((0.003 - x, x - 0.003), (0.003 - depth, -0.008), (z - 0.032, z), boards)


@prop
def wall_shelf(width=0.8, depth=0.22, board=PINE, brackets=IRON):
    """A board whose top is at z = 0, on two brackets."""
    block((-width / 2, width / 2), (-depth, 0), (-0.026, 0), board)
    for x in -width * 0.36, width * 0.36:
        corners = [(0.02 - depth, -0.032), (-0.006, -0.032), (-0.006, -depth * 0.85), (0.04 - depth, -0.034)]
        tube([(x, y, z) for y, z in corners], 0.006, brackets, bend=0.004)


@contextmanager
def _locker_door(width, depth, opened):
    with thing("door", (0.018 - width / 2, -depth - 0.008, 0), -opened), thing(at=(width / 2 - 0.018, 0, 0)):
        yield


@prop
def locker(material=OFFICE_GREY, width=0.4, depth=0.45, height=1.85, number=None, opened=0, shelves=(1.5,)):
    """A steel locker with its floor at z = 0.116 and `shelves` at those heights.

    Named: "door", hinged on the left, which `rotate("locker/door", -110)` opens; its face is at y = -depth - 0.016.
    """
    x = width / 2 - 0.018
    carcass(width, depth, (0.1, height), material)
    block((-x, x), (0.03 - depth, -0.02), (0, 0.1), BLACK)
    for z in shelves:
        block((-x - 0.004, x + 0.004), (0.03 - depth, -0.012), (z - 0.014, z), material, 0.002)
    with _locker_door(width, depth, opened):
        block((-x, x), (-0.008, 0.008), (0.12, height - 0.02), material)
        for z in [*np.arange(4) * 0.036 + height - 0.36, *np.arange(4) * 0.036 + 0.24]:
            box((width * 0.5, 0.002, 0.012), BLACK, (0, -0.008, z - 0.012), bevel=0)
            box((width * 0.54, 0.008, 0.022), material, (0, -0.011, z), (-28, 0, 0), bevel=0.002)
        for z in 0.3, height / 2, height - 0.25:
            hinge(0.06, material, at=(-x, -0.008, z))
        box((0.04, 0.006, 0.17), STEEL, (x - 0.04, -0.009, 1.05), bevel=0.002)
        pull_handle(0.1, CHROME, 0.028, at=(x - 0.04, -0.01, 1.06), turn=(0, 90, 0))
        if number is None:
            label_holder(0.09, STEEL, at=(0, -0.009, height - 0.13))
        else:
            cylinder(0.034, 0.004, BRASS, (0, -0.009, height - 0.13), UPRIGHT, (1.4, 1, 1), bevel=0.001)
            lettering(str(number), 0.055, BLACK, (0, -0.0116, height - 0.13), UPRIGHT)


@prop
def filing_cabinet(material=OFFICE_GREY, drawers=4, handle=STEEL):
    """0.46 wide, 0.6 deep and 0.31 to a drawer, on a plinth of 0.08. Named: "drawer1" (the top one) and so on."""
    height = 0.08 + drawers * 0.31
    carcass(0.46, 0.6, (0.05, height), material)
    block((-0.22, 0.22), (-0.58, -0.02), (0, 0.05), BLACK)
    for row in range(drawers):
        drawer(
            0.425, 0.298, 0.55, material, handle, name=f"drawer{row + 1}", at=(0, -0.594, height - 0.17 - row * 0.31)
        )
