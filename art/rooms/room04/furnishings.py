"""The laundry's own fittings and the roof's few people and things."""

import random
from math import cos, sin, tau

import numpy as np
from kit.materials import cloth, glass, glow, liquid, paint, plastic, stone, wood
from kit.palette import BLACK, BRASS, COPPER, IRON, PORCELAIN, STEEL
from kit.shapes import (
    arc,
    ball,
    block,
    box,
    cushion,
    cut,
    cylinder,
    lathe,
    limb,
    lump,
    panel,
    ring,
    rod,
    shadowless,
    tube,
)
from kit.stage import ALONG_X, UPRIGHT, point_lamp, prop, thing
from kit.surfaces import masonry
from mathutils import Vector
from props import hardware
from props.doors import bars
from props.lamps import beam

BRICKWORK = masonry("#94503a", "#6c3826", "#a89c88", block=(0.23, 0.075), joint=0.01)
FIRECLAY = plastic("#e2ded0", 0.2, dirt=0.7, size=0.5)
TIMBER = wood("#c0a070", "#806040", "z", rough=0.6)
FRAME_PAINT = paint("#e0dccc", 0.55, "#6a5a44", rough=0.35, size=0.3)
GRIMY_GLASS = glass("#b8ccd0", 0.8)
VERDIGRIS = paint("#5c9c84", 0.5, "#2c4c3c", rough=0.7, size=0.1)
ACID_FROTH = plastic("#d8a0f0", 0.3, 0)
SLATE = masonry("#3c4450", "#2a3038", "#1c2026", block=(0.3, 0.16), joint=0.006)
LEAD = paint("#5e646c", 0.15, "#3c4046", rough=0.45, metal=0.35, size=1.5)
WALL = masonry("#6c4034", "#4c2e28", "#6c6862", block=(0.23, 0.075), joint=0.01)
UNIFORM = cloth("#262c3c", dirt=0.4)
CAP = cloth("#1c2230", dirt=0.2)
# The striped sheet of the washing, as the rope is made of it.
SHEETING = cloth("#ece8dc", "#3868b0", pitch=0.05, share=0.38, across="z", dirt=0.3)


@prop
def tub(width=0.64):
    """A deep fireclay tub on brick piers, its rim at z = 0.85, with its back at y = 0."""
    depth = 0.5
    cut(
        box((width, depth, 0.32), FIRECLAY, (0, -depth / 2, 0.69), bevel=0.02),
        box((width - 0.08, depth - 0.08, 0.3), FIRECLAY, (0, -depth / 2, 0.8), bevel=0.03),
    )
    cylinder(0.022, 0.004, STEEL, (0, -depth / 2, 0.561), bevel=0)
    cylinder(0.014, 0.005, BLACK, (0, -depth / 2, 0.562), bevel=0)
    for x in -width / 2 + 0.09, width / 2 - 0.09:
        block((x - 0.08, x + 0.08), (-depth + 0.06, 0), (0, 0.53), BRICKWORK, 0.005)
    for side in -1, 1:
        with thing(at=(side * 0.14, -0.02, 1.02)):
            tube([(0, 0.02, 0.3), (0, 0.02, 0), (0, -0.09, 0), (0, -0.09, -0.06)], 0.012, COPPER, bend=0.03)
            lathe([(0.02, -0.06), (0.014, -0.1), (0.009, -0.1)], BRASS, (0, -0.09, 0))
            rod((-0.03, 0.02, 0.05), (0.03, 0.02, 0.05), 0.006, BRASS)
            ball((0.012, 0.012, 0.01), PORCELAIN, (0, 0.02, 0.06))


@prop
def copper_boiler():
    """A wash copper over its fire, in a brick casing 0.9 across, its back at y = 0; its lid is the thing "lid"."""
    block((-0.46, 0.46), (-0.92, 0), (0, 0.62), BRICKWORK, 0.01)
    block((-0.48, 0.48), (-0.94, 0.01), (0.62, 0.66), stone("#8c8478", size=0.3), 0.008)
    lathe(
        [(0.42, 0.6), (0.4, 0.9), (0.41, 0.98), (0.44, 0.99), (0.44, 1.01), (0.39, 1.0), (0.37, 0.7)],
        COPPER,
        (0, -0.46, 0),
        bend=0.02,
    )
    for z in 0.75, 0.88:
        ring(0.405, 0.006, COPPER, (0, -0.46, z))
    with thing("lid", (0, -0.46, 1.01)):
        cylinder(0.4, 0.03, TIMBER, (0, 0, 0.015), bevel=0.006)
        box((0.5, 0.05, 0.04), TIMBER, (0, 0, 0.05), bevel=0.008)
        box((0.004, 0.8, 0.004), BLACK, (0, 0, 0.031), bevel=0)
    # The fire door glows: the only warm light in the room.
    with thing(at=(0.05, -0.925, 0.2)):
        box((0.3, 0.03, 0.22), IRON, bevel=0.01)
        for z in -0.04, 0.0, 0.04:
            box((0.2, 0.006, 0.012), glow("#ff7020", 4), (0, -0.016, z), bevel=0)
        box((0.06, 0.05, 0.025), IRON, (0.11, -0.03, 0.06), bevel=0.006)
        point_lamp("#ff8038", 14, (0, -0.3, 0.05), 0.12)
    with thing(at=(0, -0.92, 0.08)):
        lump((0.2, 0.08, 0.05), stone("#2c2824", size=0.1), (0.1, -0.1, -0.06), seed=3)
        for index in range(5):
            lump((0.05, 0.04, 0.035), stone("#1c1a18", size=0.1), (-0.1 + index * 0.06, -0.2, -0.065), seed=index)
    hardware.pipe_run([(0.25, -0.15, 1.0), (0.25, -0.15, 3.2)], 0.07, IRON, 0)


@prop
def dolly():
    """A wooden washing stick, 1.1 long, that leans on what is behind it."""
    with thing(turn=(-14, 0, 0)):
        rod((0, 0, 0), (0, 0, 1.1), 0.018, TIMBER)
        box((0.16, 0.03, 0.03), TIMBER, (0, 0, 1.0), bevel=0.006)
        for x in -0.04, 0, 0.04:
            rod((x, 0, 0), (x, 0, 0.16), 0.012, TIMBER)


@prop
def airer(width=1.1, height=1.55):
    """A clothes airer: two wooden frames with three rails; the top rail is at `height`."""
    for x in -width / 2, width / 2:
        for y in -0.22, 0.22:
            rod((x, y, 0), (x, y * 0.2, height + 0.02), 0.018, TIMBER)
        for z in 0.35, 0.95:
            rod((x, -0.22 * (1 - z / height * 0.8), z), (x, 0.22 * (1 - z / height * 0.8), z), 0.012, TIMBER)
    for z, y in (height, 0), (1.05, -0.1), (0.6, 0.15):
        rod((-width / 2 - 0.03, y, z), (width / 2 + 0.03, y, z), 0.014, TIMBER)


@prop
def peg():
    for side in -1, 1:
        box((0.012, 0.008, 0.07), wood("#d0b080", "#a08050", "z", 0.5, 0.02), (0, side * 0.005, 0), bevel=0.002)
    ring(0.006, 0.0015, STEEL, (0, 0, 0.01), UPRIGHT)


@prop
def basket(radius=0.28, height=0.34):
    """A wicker basket with a heap of grey washing in it."""
    wicker = cloth("#a88450", "#7c5c34", 0.025, 0.45, "z", dirt=0.6)
    lathe(
        [(0, 0), (radius * 0.85, 0), (radius, height), (radius - 0.02, height), (radius * 0.82, 0.03), (0, 0.03)],
        wicker,
        square=2.8,
    )
    ring(radius, 0.014, wicker, (0, 0, height), scale=(1, 1, 1))
    for index, colour in enumerate(("#8c9090", "#a8a498", "#7c8490")):
        cushion(
            (0.36 - index * 0.05, 0.3, 0.12),
            cloth(colour, dirt=0.8),
            (0.02 * index, 0.01 * index, height - 0.04),
            index * 40,
            plump=0.9,
            rumple=0.02,
        )


@prop
def soap_powder():
    """A carton of soap flakes: a white box with a blue wave on it, 0.2 high."""
    box((0.14, 0.08, 0.2), plastic("#e8e4d4", 0.6, 0.5), (0, 0, 0.1), bevel=0.003)
    box((0.141, 0.081, 0.06), plastic("#2c64b0", 0.5, 0.5), (0, 0, 0.09), bevel=0.002)


@prop
def barred_casement(width, height):
    """A window in a wall's opening, its origin the middle of the sill on the wall's face.

    Bars stand just inside ("bars"); what acid leaves of them is "eaten"; the casement "sash" behind them opens
    outwards on its left hinge.
    """
    block((-width / 2 - 0.05, width / 2 + 0.05), (-0.07, 0.2), (-0.06, 0.004), stone("#b8b4a8", size=0.3), 0.01)
    with thing("bars"):
        bars(width, height, IRON, spacing=0.15, radius=0.014, rails=(0.04, height - 0.04), at=(0, 0.05, 0))
    with thing("eaten", hidden=True):
        for x in np.linspace(-width / 2, width / 2, round(width / 0.15) + 1)[1:-1]:
            low, high = 0.07 + random.uniform(0, 0.05), height - 0.1 - random.uniform(0, 0.05)
            cylinder(0.014, low, IRON, (x, 0.05, low / 2), bevel=0, sides=12)
            cylinder(0.014, height - high, IRON, (x, 0.05, (high + height) / 2), bevel=0, sides=12)
            for z in low, high:
                ball((0.02, 0.02, 0.012), VERDIGRIS, (x, 0.05, z))
            ball((0.03, 0.03, 0.004), ACID_FROTH, (x, 0.04, 0.006))
        for x in -width / 2, width / 2:
            box((0.03, 0.056, 0.05), IRON, (x, 0.05, 0.04))
            box((0.03, 0.056, 0.05), IRON, (x, 0.05, height - 0.04))
        for z in 0.04, height - 0.04:
            box((width, 0.056, 0.036), IRON, (0, 0.05, z))
        panel((width * 0.9, 0.12), liquid("#8c50a8", 0.3), (0, -0.02, 0.0045))
    frame = FRAME_PAINT
    for x in -width / 2 + 0.025, width / 2 - 0.025:
        box((0.05, 0.06, height), frame, (x, 0.17, height / 2))
    for z in 0.025, height - 0.025:
        box((width, 0.06, 0.05), frame, (0, 0.17, z))
    with thing("sash", (-width / 2 + 0.05, 0.17, 0)):
        inner, tall = width - 0.1, height - 0.1
        for x in 0.02, inner - 0.02:
            box((0.04, 0.04, tall), frame, (x, 0, height / 2))
        for z in 0.07, height - 0.07:
            box((inner, 0.04, 0.04), frame, (inner / 2, 0, z))
        box((0.02, 0.03, tall), frame, (inner / 2, 0, height / 2))
        box((inner, 0.03, 0.02), frame, (inner / 2, 0, height / 2))
        panel((inner - 0.02, tall - 0.02), GRIMY_GLASS, (inner / 2, 0, height / 2), UPRIGHT)
        box((0.05, 0.03, 0.012), BRASS, (inner - 0.05, -0.03, height / 2), bevel=0.003)


def _leg(side, stride):
    return [(side * 0.1, stride, 0.06, 0.065), (side * 0.1, stride * 0.5, 0.5, 0.075), (side * 0.11, 0, 0.95, 0.1)]


@prop
def guard(torch=True):
    """A guard, 1.8 tall, in a greatcoat and a peaked cap. He looks along +Y, so a camera behind him sees no face."""
    for side in -1, 1:
        limb(_leg(side, 0.04 * side), UNIFORM, crumple=0.01)
        ball((0.06, 0.13, 0.05), plastic("#141414", 0.3), (side * 0.1, 0.03 + 0.04 * side, 0.04))
    torso = [(0, 0, 0.9, 0.17), (0, 0, 1.15, 0.19), (0, -0.01, 1.4, 0.2), (0, 0, 1.5, 0.12)]
    limb(torso, UNIFORM, wide=1.15, crumple=0.01)
    # The coat's skirt flares over the legs, with a vent up the back.
    skirt = [(0.2, 0.5), (0.22, 0.52), (0.2, 0.75), (0.19, 0.95), (0.17, 0.97)]
    lathe(skirt, UNIFORM, scale=(1.15, 0.9, 1), warp=lambda point: point + Vector((0, 0, 0.015 * sin(point.x * 40))))
    box((0.006, 0.02, 0.3), CAP, (0, -0.185, 0.66), bevel=0)
    box((0.38, 0.26, 0.05), plastic("#1c1a18", 0.3), (0, 0, 0.95), scale=(1, 1, 1), bevel=0.02)
    for side in -1, 1:
        arm = [(side * 0.25, 0, 1.42, 0.062), (side * 0.28, 0.05, 1.15, 0.058), (side * 0.22, 0.18, 1.0, 0.052)]
        limb(arm, UNIFORM, crumple=0.008)
        ball((0.04, 0.05, 0.045), cloth("#141414"), (side * 0.21, 0.24, 0.98))
    limb([(0, 0, 1.5, 0.055), (0, 0.01, 1.6, 0.05)], stone("#a07458", size=0.05))
    # A collar, epaulettes, and a pouch and truncheon on the belt: what tells a guard from behind.
    limb([(x, y, 1.51, 0.02) for x, y in arc(0.075, 0, 360, 13)], UNIFORM)
    for side in -1, 1:
        box((0.1, 0.12, 0.018), CAP, (side * 0.17, 0, 1.49), (0, side * 12, 0), bevel=0.006)
        ball(0.012, BRASS, (side * 0.12, -0.02, 1.5))
    box((0.1, 0.06, 0.09), plastic("#1c1a18", 0.3), (-0.1, -0.16, 0.93), bevel=0.012)
    box((0.03, 0.01, 0.03), BRASS, (-0.1, -0.192, 0.95), bevel=0.003)
    with thing(at=(0.2, -0.12, 0.9), turn=(0, -8, 0)):
        cylinder(0.018, 0.5, BLACK, (0, 0, -0.2), bevel=0.005)
    ball((0.095, 0.105, 0.115), stone("#3c2c24", size=0.05), (0, 0.01, 1.68))
    with thing(at=(0, 0.02, 1.76)):
        lathe([(0.1, 0), (0.115, 0.05), (0.135, 0.08), (0, 0.085)], CAP, bend=0.01)
        box((0.26, 0.02, 0.02), CAP, (0, 0, 0.0), bevel=0.006)
        cylinder(0.09, 0.01, plastic("#101010", 0.2), (0, 0.12, 0.0), scale=(1.1, 0.6, 1), bevel=0.003)
        box((0.06, 0.005, 0.03), BRASS, (0, 0.13, 0.04), bevel=0.002)
    if torch:
        with thing(at=(0.22, 0.26, 1.0), turn=(70, 0, -10)):
            cylinder(0.02, 0.2, BLACK, (0, 0, 0.1), bevel=0.004)
            cylinder(0.028, 0.04, STEEL, (0, 0, 0.21), bevel=0.004)
            shadowless(ball((0.024, 0.024, 0.004), glow("#fff0c8", 4), (0, 0, 0.232)))
            beam((0, 0, 0.24), (0, 0, 4.5), (0.03, 0.7), "#fff0c8", 0.05)


@prop
def skylight(width=1.0, depth=0.8, opened=0):
    """A glazed roof light on a kerb, 0.3 high; its lid, hinged at the back, is the thing "lid"."""
    kerb = paint("#5c6264", 0.6, size=0.4)
    cut(
        block((-width / 2, width / 2), (-depth / 2, depth / 2), (0, 0.3), kerb, 0.01),
        box((width - 0.12, depth - 0.12, 1), kerb),
    )
    with thing("lid", (0, depth / 2, 0.3), turn=(-opened, 0, 0)):
        box((width + 0.04, depth + 0.04, 0.04), IRON, (0, -depth / 2, 0.02), bevel=0.006)
        for x in np.linspace(-width / 2 + 0.03, width / 2 - 0.03, 4):
            box((0.02, depth, 0.03), IRON, (x, -depth / 2, 0.045), bevel=0.002)
        panel((width - 0.02, depth - 0.02), glass("#c8e8e0", 0.6), (0, -depth / 2, 0.042))


@prop
def iron_ring(radius=0.07):
    """A mooring ring on a staple, leaded into stone; it lies flat."""
    cylinder(0.04, 0.02, plastic("#50545a", 0.4), (0, 0, 0.005), bevel=0.004)
    with thing(at=(0, 0, 0.03)):
        tube([(x, 0, 0.02 + abs(x) * 0.0) for x, _ in arc(0.025, 0, 180, 8)], 0.01, IRON, bend=0)
        ring(radius, 0.012, IRON, (0, -radius + 0.01, 0.012), (8, 0, 0))


@prop
def twisted_rope(points, materials, radius=0.022):
    """Cloth twisted into a rope through `points`, changing cloth at each point."""
    for index, (start, end) in enumerate(zip(points, points[1:])):
        start, end = np.array(start, float), np.array(end, float)
        along = end - start
        normal = np.cross(along, (0.3, 0.1, 1))
        normal /= np.linalg.norm(normal)
        other = np.cross(along / np.linalg.norm(along), normal)
        for phase in 0, tau / 2:
            joints = []
            for t in np.linspace(0, 1, 24):
                twist = t * np.linalg.norm(along) * 40 + phase
                at = start + along * t + radius * 0.55 * (normal * cos(twist) + other * sin(twist))
                joints.append((*at, radius * 0.8))
            limb(joints, materials[index % len(materials)])
        if 0 < index:
            ball(radius * 1.8, materials[(index + 1) % len(materials)], start)


@prop
def mangle():
    """A cast-iron wringer: two wooden rollers between frames, and a big wheel on the right; 1.5 high."""
    frame = paint("#2c3a34", 0.5, "#5a3420", rough=0.4, metal=0.4, size=0.3)
    for x in -0.32, 0.32:
        tube([(x, -0.25, 0), (x, 0, 0.85), (x, 0.25, 0)], 0.025, frame, bend=0.1)
        block((x - 0.03, x + 0.03), (-0.08, 0.08), (0.85, 1.35), frame, 0.01)
    rod((-0.32, 0, 0.3), (0.32, 0, 0.3), 0.018, frame)
    for z in 1.02, 1.15:
        cylinder(0.064, 0.6, TIMBER, (0, 0, z), ALONG_X, bevel=0.008)
    block((-0.36, 0.36), (-0.08, 0.08), (1.33, 1.38), frame, 0.008)
    box((0.6, 0.3, 0.02), TIMBER, (0, -0.2, 0.95), (25, 0, 0), bevel=0.005)
    with thing(at=(0.4, 0, 1.08), turn=(0, 90, 0)):
        ring(0.3, 0.014, frame)
        for angle in range(0, 360, 60):
            rod((0, 0, 0), (0.3 * cos(angle * tau / 360), 0.3 * sin(angle * tau / 360), 0), 0.01, frame)
        cylinder(0.04, 0.06, frame, bevel=0.01)
        rod((0.26, 0, 0), (0.26, 0, -0.12), 0.012, frame)
        cylinder(0.02, 0.1, TIMBER, (0.26, 0, -0.17), bevel=0.006)
