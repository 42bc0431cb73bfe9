"""Small things that make a place lived in. Each stands on z = 0, centred on the origin, unless it says otherwise."""

import random
from math import cos, sin

import numpy as np
from mathutils import Vector, noise

from kit.colours import blend
from kit.drawing import SERIF, Drawing
from kit.materials import cloth, glass, liquid, paint, plastic, printed, stone, wood
from kit.palette import BLACK, BRASS, CARDBOARD, CHROME, ENAMEL, IRON, OAK, PAPER, PINE, RED, RUBBER, STEEL, ZINC
from kit.shapes import arc, block, box, cylinder, folds, lathe, lump, panel, ring, rod, rounded, slab, tube, tubes
from kit.stage import HERE, UPRIGHT, prop, thing

from . import emblems
from .hardware import rivets
from .signs import decal, notice, pinned_paper, stencilled

BINDINGS = ["#6c2420", "#28405c", "#30503c", "#8c6c34", "#3c3430", "#584064"]


@prop
def crate(size=(0.6, 0.5, 0.45), material=PINE, mark=None, boards=3):
    """A boarded, battened crate. `mark` is text to stencil on its front. Named: "lid"."""
    width, depth, height = size
    for turn, across, out in (0, width, depth), (90, depth, width), (180, width, depth), (270, depth, width):
        with thing(turn=turn), thing(at=(0, 0.02 - out / 2, 0)):
            for board in range(boards):
                box((across - 0.04, 0.014, height / boards - 0.007), material, (0, 0, (board + 0.5) * height / boards))
            for x in 0.04 - across / 2, across / 2 - 0.04:
                box((height, 0.018, 0.065), material, (x, -0.014, height / 2), (0, 90, 0))
                rivets((x, -0.023, 0.05), (x, -0.023, height - 0.05), height / boards, 0.004)
    box((width - 0.06, depth - 0.06, 0.02), material, (0, 0, 0.012))
    with thing("lid", (0, 0, height)):
        for y in np.linspace(-0.375, 0.375, 4) * depth:
            box((width - 0.01, depth / 4 - 0.006, 0.016), material, (0, y, 0.008))
    if mark:
        stencilled(mark, min(height * 0.26, width / len(mark)), at=(0, 0.013 - depth / 2, height / 2))


@prop
def carton(size=(0.4, 0.3, 0.28), opened=False, material=CARDBOARD):
    """A cardboard box, taped shut or with its flaps spread."""
    width, depth, height = size
    for turn, across, out in (0, width, depth), (90, depth, width), (180, width, depth), (270, depth, width):
        with thing(turn=turn), thing(at=(0, -out / 2, height)):
            block((0.002 - across / 2, across / 2 - 0.002), (-0.001, 0.004), (-height, 0), material, 0.001)
            if opened or turn % 180 == 0:
                with thing(turn=(random.uniform(105, 200) if opened else 2, 0, 0)):
                    block((-across / 2, across / 2), (0, depth / 2 - 0.002), (-0.002, 0.002), material, 0.001)
    box((width, depth, 0.004), material, (0, 0, 0.003), bevel=0)
    if not opened:
        box((width + 0.004, 0.05, 0.07), plastic("#c0a068", 0.3), (0, 0, height - 0.026), bevel=0.001)
    d = Drawing(200, 100)
    for x in 20, 44:
        d.arrow([(x, 84), (x, 50)], "#30241c", 5, 12)
    d.rectangle(100, 14, 88, 56, "#ddd4bc")
    d.filler(108, 22, 72, 42)
    decal(d, min(width * 0.85, height * 1.7), 0.2, at=(0, -depth / 2 - 0.001, height * 0.45))


@prop
def oil_drum(material=None, band=None):
    """0.88 high and 0.58 across. `band` is a material for its middle third."""
    material = material or paint("#2c4c6c", 0.6, size=0.6)
    lathe([(0, 0), (0.28, 0), (0.28, 0.88), (0.27, 0.88), (0.27, 0.86), (0, 0.86)], material)
    for z in 0.012, 0.3, 0.58, 0.875:
        ring(0.279, 0.012, material, (0, 0, z))
    if band:
        lathe([(0.281, 0.31), (0.281, 0.57)], band)
    cylinder(0.032, 0.02, STEEL, (0.1, -0.16, 0.868), sides=8)


@prop
def bucket(material=ZINC, contents=None, swing=100):
    """0.28 high. `contents` is the colour of what it holds; `swing` lowers its handle from upright."""
    lathe([(0.112, 0), (0.112, 0.025), (0.108, 0.027), (0.15, 0.28), (0.147, 0.28), (0.104, 0.03), (0, 0.03)], material)
    for radius, wire, z in (0.15, 0.005, 0.28), (0.138, 0.003, 0.21), (0.135, 0.003, 0.19):
        ring(radius, wire, material, (0, 0, z))
    with thing(at=(0, 0, 0.265), turn=(swing, 0, 0)):
        tube([(x, 0, z) for x, z in arc(0.16, 0, 180)], 0.0035, STEEL, bend=0)
        rod((-0.04, 0, 0.158), (0.04, 0, 0.158), 0.01, OAK)
    if contents:
        cylinder(0.132, 0.002, liquid(contents), (0, 0, 0.2), bevel=0)


@prop
def mop(lean=12):
    """Its handle leans `lean` degrees towards +Y."""
    with thing(at=(0, 0, 0.1), turn=(-lean, 0, 0)):
        rod(HERE, (0, 0, 1.3), 0.013, wood("#b89868", "#7c5c38", "z"))
        lathe([(0.04, 0), (0.035, 0.04), (0.016, 0.06), (0.016, 0.12)], ZINC, sides=16)
    strands = []
    for x, y in arc(1, steps=70):
        near, far, curl = random.uniform(0.04, 0.09), random.uniform(0.1, 0.2), random.uniform(-0.04, 0.04)
        end = (x * far - y * curl, y * far + x * curl, 0.006)
        strands.append([(x * 0.02, y * 0.02, 0.12), (x * near, y * near, 0.08), (x * near, y * near, 0.012), end])
    tubes(strands, 0.0055, cloth("#b0a890", dirt=0.9))


def _label(colour, radius, low, high):
    """A paper band round a tin or a bottle."""
    d = Drawing(300, 100, colour, density=1.5)
    for y in 8, 92:
        d.line([(0, y), (300, y)], "#e4d8b4", 5)
    d.circle(150, 50, (38, 28), "#e4d8b4")
    d.filler(126, 36, 52, 30, blend(colour, "#000000", 0.4), 13)
    lathe([(radius + 0.0006, low), (radius + 0.0006, high)], printed(d, 0.6), sides=24)


@prop
def tin(colour="#a03024", radius=0.04, height=0.11):
    top = [(radius + 0.001, height), (radius - 0.003, height), (radius - 0.004, height - 0.005), (0, height - 0.004)]
    lathe([(radius + 0.001, 0), (radius, 0.005), (radius, height - 0.005), *top], STEEL, sides=24)
    _label(colour, radius, height * 0.08, height * 0.92)


@prop
def bottle(colour="#2c5428", label="#8c2820", height=0.28, radius=0.037, cap=BLACK):
    neck = radius * 0.35
    shoulder = [(radius, height * 0.58), (neck, height * 0.76), (neck, height * 0.97)]
    lathe([(0, 0), (radius, 0), *shoulder], plastic(colour, 0.1), bend=radius * 0.4, sides=24)
    cylinder(neck * 1.2, height * 0.06, cap, (0, 0, height * 0.97), sides=16)
    if label:
        _label(label, radius, height * 0.16, height * 0.48)


@prop
def jar(contents="#a85820", radius=0.048, height=0.14, lid=BRASS):
    side = [(0, 0), (radius, 0), (radius, height * 0.82), (radius * 0.8, height * 0.92)]
    lathe(side, glass(), bend=0.01, sides=24)
    cylinder(
        radius * 0.92, height * 0.68, stone(contents, blend(contents, "#000000", 0.5), 0.3, 0.1), (0, 0, height * 0.37)
    )
    cylinder(radius * 0.86, height * 0.11, lid, (0, 0, height * 0.945))


@prop
def mug(material=ENAMEL, drink="#24140a", rim="#20305c"):
    """0.09 high, its handle towards +X."""
    lathe([(0, 0), (0.039, 0), (0.042, 0.09), (0.039, 0.09), (0.036, 0.006), (0, 0.006)], material, bend=0.005)
    ring(0.041, 0.0025, plastic(rim), (0, 0, 0.09))
    tube([(0.039, 0, 0.074), (0.072, 0, 0.078), (0.068, 0, 0.028), (0.038, 0, 0.02)], 0.005, material, bend=0.02)
    if drink:
        cylinder(0.038, 0.001, liquid(drink, 0), (0, 0, 0.066), bevel=0)


@prop
def book(colour=BINDINGS[0], size=(0.035, 0.15, 0.22)):
    """Upright, its spine towards -Y at y = 0; `size` is thickness, depth and height."""
    thick, depth, height = size
    cover = paint(colour, 0.25, "#9c8c6c", 0.6, size=0.2)
    box((thick, 0.008, height), cover, (0, 0.004, height / 2), bevel=0.003)
    box((thick - 0.006, depth - 0.008, height - 0.008), PAPER, (0, depth / 2, height / 2), bevel=0)
    for side in -1, 1:
        box(
            (0.003, depth - 0.004, height), cover, (side * (thick / 2 - 0.0015), depth / 2 + 0.002, height / 2), bevel=0
        )
    for z, band in (0.12, 0.003), (0.72, height * 0.1), (0.88, 0.003):
        box((thick * 0.78, 0.001, band), BRASS, (0, 0, height * z), bevel=0)


@prop
def books(count=8, seed=0, stacked=False):
    """A row that runs from the origin towards +X with its spines at y = 0, or a pile."""
    pick, reach = random.Random(seed), 0
    for _ in range(count):
        thick, _, height = size = pick.uniform(0.024, 0.048), pick.uniform(0.13, 0.16), pick.uniform(0.18, 0.25)
        if stacked:
            with thing(at=(0, 0, reach + thick / 2), turn=pick.uniform(-12, 12)):
                book(pick.choice(BINDINGS), size, at=(-height / 2, -0.07, 0), turn=(0, 90, 0))
        else:
            book(pick.choice(BINDINGS), size, at=(reach + thick / 2, pick.uniform(0, 0.012), 0))
        reach += thick + 0.0005


@prop
def binder(colour="#28405c", mark=None, thickness=0.07):
    """A lever-arch file, 0.31 high, its spine at y = 0. `mark` is a square Drawing for its label."""
    box((thickness, 0.27, 0.31), paint(colour, 0.2, "#8c8474", 0.55, size=0.25), (0, 0.135, 0.155), bevel=0.005)
    box((thickness - 0.01, 0.255, 0.004), PAPER, (0, 0.138, 0.309), bevel=0)
    d = Drawing(60, 150, "#e4dcc4", density=3)
    d.filler(8, 76 if mark else 16, 46, 60, pitch=13)
    if mark:
        d.paste(mark, 2, 8, 56, 56)
    decal(d, thickness * 0.82, 0, at=(0, 0, 0.205))
    ring(0.012, 0.0025, STEEL, (0, 0, 0.06), UPRIGHT)
    cylinder(0.012, 0.002, BLACK, (0, 0, 0.06), UPRIGHT, bevel=0)


@prop
def sack(material=None, height=0.6, radius=0.22, seed=0):
    """A full sack, tied at the neck."""
    belly = [(0, 0), (0.9, 0), (1.08, 0.2), (1, 0.5), (0.75, 0.72), (0.16, 0.85), (0.2, 0.9), (0.42, 1)]

    def slumped(point):
        around = Vector((point.x, point.y, 0)).normalized()
        gather = folds(around.x * 2.4 + seed, around.y * 2.4, point.z * 1.1) * (0.02 + 0.08 * point.z)
        point = point + around * gather + noise.noise_vector(point * 1.4 + Vector((seed, 0, 0))) * 0.12 * (point.z > 0)
        return point.x * radius, point.y * radius * 0.85, point.z * height

    profile = np.array(rounded(belly, 0.2, steps=7))
    lathe(profile, material or cloth("#a08c64", dirt=0.8), sides=80, warp=slumped)
    ring(radius * 0.25, 0.008, cloth("#54442c"), slumped(Vector((0, 0, 0.865))))


@prop
def extinguisher(material=RED):
    """0.58 high."""
    lathe([(0, 0), (0.078, 0), (0.078, 0.44), (0.02, 0.49), (0.02, 0.5)], material, bend=0.04)
    cylinder(0.081, 0.04, BLACK, (0, 0, 0.02))
    _label("#20201e", 0.078, 0.2, 0.36)
    cylinder(0.019, 0.06, BRASS, (0, 0, 0.515), sides=8)
    for z, slope in (0.54, 8), (0.57, -16):
        box((0.12, 0.022, 0.007), CHROME, (0.045, 0, z), (0, slope, 0), bevel=0.002)
    tube([(0, 0, 0.52), (-0.11, -0.01, 0.52), (-0.1, -0.03, 0.2)], 0.009, RUBBER, bend=0.08)
    lathe([(0.02, 0), (0.01, 0.08)], BLACK, (-0.1, -0.03, 0.13), sides=12)


def clock_face(numerals=True):
    d = Drawing(200, 200, density=3)
    d.circle(100, 100, 100, "#e6dec6")
    for minute in range(60):
        with d.at(100, 100, minute * 6):
            d.line(
                [(0, -93), (0, -88 if minute % 5 else -86 if numerals else -72)], emblems.INK, 1 if minute % 5 else 4
            )
    for hour in range(1, 13) if numerals else ():
        angle = np.radians(hour * 30)
        d.text(str(hour), 100 + 70 * sin(angle), 100 - 70 * cos(angle), 23, emblems.INK, SERIF)
    return d


@prop
def clock(hours=1.0, minutes=50, radius=0.16, case=IRON, face=None):
    """A wall clock, centred on the origin with its back at y = 0. Each hand points exactly where it is told to."""
    with thing(turn=UPRIGHT, scale=radius):
        lathe([(1.14, 0), (1.14, 0.25), (1.05, 0.36), (0.99, 0.3), (0.99, 0.15), (0, 0.15)], case, bend=0.04)
        panel((2, 2), printed(face or clock_face(numerals=False), rough=0.4), (0, 0, 0.16))
        for angle, length, width, z in (hours * 30, 0.52, 0.06, 0.19), (minutes * 6, 0.82, 0.04, 0.22):
            hand = [
                (-width, -0.16),
                (width, -0.16),
                (width * 0.8, length * 0.8),
                (0, length),
                (-width * 0.8, length * 0.8),
            ]
            slab(hand, 0.015, BLACK, (0, 0, z), -angle, bevel=0)
        cylinder(0.06, 0.1, BRASS, (0, 0, 0.2), bevel=0)


@prop
def notice_board(width=0.9, height=0.6, sheets=5, seed=0, frame=OAK):
    """Cork and unreadable papers, centred on the origin; the cork's face is at y = -0.014."""
    box((width, 0.014, height), stone("#98703f", "#5c3c20", size=0.08), (0, -0.007, 0), bevel=0)
    for side in -1, 1:
        box((width + 0.05, 0.028, 0.03), frame, (0, -0.014, side * height / 2))
        box((0.03, 0.026, height), frame, (side * (width / 2 + 0.01), -0.014, 0))
    pick = random.Random(seed)
    for index in range(sheets):
        paper = notice(seed + index, pick.choice(["#ded4b8", "#e4e0d0", "#d8c880", "#c0ccc8"]))
        x = ((index + 0.5) / sheets - 0.5) * (width - 0.12)
        at = (x, -0.014 - index % 2 * 0.004, (index % 2 - 0.5) * pick.uniform(0.5, 1) * max(0, height - 0.34))
        pinned_paper(paper, pick.uniform(0.14, 0.19), pick.choice(BINDINGS), at=at, turn=(0, pick.uniform(-6, 6), 0))


@prop
def litter(width=1.0, depth=0.5, count=30, papers=0, seed=0, colour="#7c766a", size=0.03):
    """Chips of plaster and stone, and some trodden `papers`, strewn over a rectangle."""
    pick = random.Random(seed)

    def somewhere(z):
        return pick.triangular(-0.5, 0.5) * width, pick.triangular(-0.5, 0.5) * depth, z

    for index in range(count):
        side = size * (0.25 + pick.random() ** 3)
        lump((side, side * 0.8, side * 0.5), stone(colour), somewhere(side * 0.15), pick.uniform(0, 180), seed=index)
    for index in range(papers):
        scrap = printed(notice(seed + index, "#a8a088"), age=1)
        panel((0.15, 0.21), scrap, somewhere(0.002 + index * 0.001), pick.uniform(0, 180), crumple=0.018)
