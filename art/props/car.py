"""The governor's red saloon: 4.5 long, nose towards +X, standing on z = 0."""

from math import cos, pi, sin, sqrt

import numpy as np
from scipy.interpolate import PchipInterpolator

from kit.drawing import Drawing
from kit.materials import glow, paint, plastic, printed
from kit.palette import BLACK, COPPER, IRON, RUBBER, STEEL
from kit.shader import Shader
from kit.shapes import arc, ball, block, box, cylinder, lathe, limb, panel, ring, rod, sheet, slab, tube, tubes
from kit.stage import ALONG_X, UPRIGHT, prop, thing

from . import items
from .items.motoring import TIRE_RADIUS


def _lacquer(colour):
    """Paint under a polish that mirrors the sky along the shoulders."""
    s = Shader()
    polish = s.node("BsdfGlossy", {"Color": "#ffffff", "Roughness": 0.09})[0]
    mirrored = s.times(s.node("Fresnel", {"IOR": 1.6})[0], s.ray["Is Camera Ray"])
    return s.finish(s.either(mirrored, s.surface(colour, colour, 0.3, metal=0.25), polish))


LACQUER = _lacquer("#d41c12")
IVORY = _lacquer("#f0e8d0")
CHROME = paint("#f0f2f4", 0, rough=0.2, metal=0.85, dirt=0.1)
SOOT = plastic("#0c0c0e", 0.9)
LEATHER = plastic("#c8a878", 0.5)

TAIL, NOSE, SCUTTLE, BOOT = -2.3, 2.15, 0.88, -1.48
AXLES = {"front": 1.38, "rear": -1.28}
ARCH, BAY = 0.395, 0.6
HOOD_OPEN = (0, -58, 0)

_top = PchipInterpolator(
    [TAIL, -2.2, -1.3, -0.2, 0.9, 1.7, 2.07, NOSE], [0.8, 0.87, 0.935, 0.915, 0.93, 0.9, 0.86, 0.815]
)
_sill = PchipInterpolator([TAIL, -1.75, -0.9, 1, 1.8, NOSE], [0.43, 0.31, 0.25, 0.25, 0.31, 0.4])
_half = PchipInterpolator([TAIL, -2.2, -1.3, 0, 1.4, 2.05, NOSE], [0.73, 0.79, 0.865, 0.87, 0.86, 0.82, 0.77])


def _flank(x, z, side, proud=0.0):
    """A point on the body's side, which is fullest at the waist and has a crease above that."""
    crease = 0.014 * np.exp(-(((z - _top(x) + 0.15) / 0.025) ** 2))
    return x, side * (_half(x) * (1 - 0.6 * (z - 0.6) ** 2) + crease + proud), z


def _hem(x):
    arches = [TIRE_RADIUS + sqrt(ARCH**2 - (x - axle) ** 2) for axle in AXLES.values() if abs(x - axle) < ARCH]
    return max([float(_sill(x)), *arches])


def _section(x, v, side):
    """The body's skin, from its hem (v = 0) up the side and over the shoulder to the edge of the hood (v = 1)."""
    shoulder = _top(x) - 0.085
    if v <= 0.7:
        return _flank(x, _hem(x) + (shoulder - _hem(x)) * v / 0.7, side)
    outer, angle = abs(_flank(x, shoulder, side)[1]), (v - 0.7) / 0.3 * pi / 2
    return x, side * (BAY + (outer - BAY) * max(0, cos(angle)) ** 0.7), shoulder + 0.085 * sin(angle) ** 0.9


def _deck(x, y):
    return x, y, _top(x) + 0.04 * (1 - (y / BAY) ** 2) + 0.012 * np.exp(-((y / 0.05) ** 2))


def _lid(start, end, gap=0.006):
    def point(u, v):
        return _deck(start + gap + (end - start - gap) * u, (2 * v - 1) * (BAY - gap))

    sheet(point, LACQUER, steps=(30, 48), thickness=0.012)


def _side(side):
    sheet(lambda u, v: _section(TAIL + (NOSE - TAIL) * u, v, side), LACQUER, steps=(300, 40))
    for axle in AXLES.values():
        lip = [_flank(x, z, side) for x, z in arc(ARCH, -9, 189, 40, (axle, TIRE_RADIUS))]
        tube(lip, 0.02, LACQUER, bend=0)
        sheet(lambda u, v: np.multiply(lip[round(u * 39)], (1, 0.98 - 0.3 * v, 1)), SOOT, steps=(39, 1))
    tube([_flank(x, _top(x) - 0.15, side) for x in np.linspace(-2.24, 2.06, 40)], 0.009, CHROME, bend=0)
    tube([_flank(x, 0.27, side) for x in np.linspace(-0.86, 0.96, 8)], 0.018, CHROME, bend=0)
    seams = [[(0.82, 0.87), (0.85, 0.6), (0.8, 0.31)], [(-0.24, 0.86), (-0.24, 0.31)], [(0.8, 0.31), (-0.8, 0.31)]]
    for seam in *seams, [(-1.2, 0.87), (-1.1, 0.76), (-0.88, 0.6), (-0.8, 0.31)]:
        points = np.vstack([np.linspace(a, b, 12, endpoint=False) for a, b in zip(seam, seam[1:])] + [seam[-1]])
        tube([_flank(x, z, side, -0.001) for x, z in points], 0.004, SOOT, bend=0)
    for x in -0.08, -0.96:
        grip = [(-0.07, 0), (-0.06, 0.03), (0.07, 0.025), (0.08, 0)]
        tube([_flank(x + along, 0.815, side, proud) for along, proud in grip], 0.011, CHROME, bend=0.02)
    rod((0.62, side * 0.78, 0.9), (0.6, side * 0.87, 1.0), 0.008, CHROME)
    ball((0.025, 0.06, 0.045), CHROME, (0.6, side * 0.88, 1.03))


def _cabin(angle, t, proud=0.0):
    """The glasshouse, `angle` degrees round from the middle of the windscreen and `t` of the way up."""
    c, s = cos(angle * pi / 180), sin(angle * pi / 180)
    reach = (abs(c) ** 7 + abs(s) ** 7) ** (-1 / 7)
    rise = t + 0.25 * t * (t - 1)
    front, back = np.interp(rise, (0, 1), (SCUTTLE + 0.03, 0.36)), np.interp(rise, (0, 1), (BOOT - 0.06, -1.08))
    x = (front + back) / 2 + ((front - back) / 2 + proud) * c * reach * (1 - 0.06 * (s * reach) ** 2)
    return np.array((x, (0.775 - 0.15 * rise + proud) * s * reach, 0.89 + 0.47 * t))


def _glazing():
    """The kit's glass paints a bottle's glint, which would whiten a whole curved pane."""
    s = Shader()
    grazing = s.math("POWER", s.node("LayerWeight", {"Blend": 0.5})["Facing"], 2)
    upwards = s.ramp(s.split(s.node("TexCoord")["UV"])[1], 0.2, 1, 0.015, 0.06)
    sheen = s.shine("#c0d0e0", s.math("MULTIPLY_ADD", grazing, 0.12, upwards))
    return s.finish(s.node("AddShader", {0: s.clear("#b4c4c4"), 1: sheen})[0])


def _glasshouse():
    sheet(lambda u, v: _cabin(u * 360, v), _glazing(), steps=(120, 6))
    for side in -1, 1:
        for start, end, material in (40, 46, IVORY), (83, 88, CHROME), (122, 143, IVORY), (55, 56, CHROME):
            sheet(
                lambda u, v: _cabin(side * (start + (end - start) * u), v, 0.008),
                material,
                steps=(10, 8),
                thickness=0.014,
            )
        for angle in 40, 46, 122, 143:
            tube([_cabin(side * angle, t, 0.012) for t in np.linspace(0, 1, 8)], 0.008, CHROME, bend=0)
        tube([_cabin(side * 14 - 10, 0.13, 0.02), _cabin(side * 14 + 8, 0.24, 0.02)], 0.007, CHROME)
    for t in 0.1, 0.99:
        tube([_cabin(angle, t, 0.012) for angle in range(0, 364, 3)], 0.012, CHROME, bend=0)
    middle = (_cabin(0, 1) + _cabin(180, 1)) / 2

    def roof(u, v):
        return middle + (_cabin(u * 360, 1, 0.01) - middle) * cos(v * pi / 2) + (0, 0, 0.095 * sin(v * pi / 2))

    sheet(roof, IVORY, steps=(120, 14))
    for x in -0.3, -1.1:
        box((0.17, 1.3, 0.5), LEATHER, (x, 0, 0.8), (0, -12, 0), bevel=0.06)
    box((0.3, 1.36, 0.14), BLACK, (0.66, 0, 0.88), bevel=0.04)
    box((0.3, 1.3, 0.03), BLACK, (-1.36, 0, 0.92))
    ring(0.18, 0.014, IVORY, (0.36, 0.35, 0.93), (0, -62, 0))
    box((0.02, 0.2, 0.055), BLACK, (0.42, 0, 1.27), bevel=0.01)


def _end(x, outwards):
    """What the nose and the tail have in common: a panel, a bumper and a number plate."""
    half = [_section(x, v, 1)[1:] for v in np.linspace(0, 1, 21)]
    crown = [_deck(x, y)[1:] for y in np.linspace(BAY, -BAY, 15)[1:-1]]
    slab([*half, *crown, *((-y, z) for y, z in half[::-1])], 0.05, LACQUER, (x, 0, 0), (90, 0, 90), bevel=0.012)
    sweep = [(-0.36, 0.85), (0.06, 0.83), (0.12, 0.3)]
    bumper = [(x + outwards * along, y, 0) for along, y in sweep + [(along, -y) for along, y in sweep[::-1]]]
    tube(bumper, 0.036, CHROME, (0, 0, 0.44), scale=(1, 1, 1.55), bend=0.2)
    for y in -0.36, 0.36:
        limb([(x + outwards * 0.15, y, z, r) for z, r in [(0.37, 0.022), (0.45, 0.036), (0.54, 0.024)]], CHROME)
    plate = Drawing(200, 50, "#18181a")
    plate.text("DUN 1", 100, 25, 44, "#e8e8e0")
    panel((0.44, 0.11), printed(plate), (x + outwards * 0.163, 0, 0.42), (90, 0, outwards * 90))


def _lamps(lit):
    lens = glow("#fff0c8", 5) if lit else plastic("#dce4e4", 0.08)
    for side in -1, 1:
        for y in 0.63, 0.44:
            with thing(at=(NOSE + 0.045, side * y, 0.67), turn=ALONG_X):
                lathe([(0.094, -0.03), (0.094, 0.02), (0.078, 0.026), (0.075, 0)], CHROME, bend=0.008)
                ball((0.077, 0.077, 0.032), lens, (0, 0, 0.008))
        box((0.04, 0.16, 0.04), plastic("#f09018", 0.15), (NOSE + 0.025, side * 0.6, 0.53), bevel=0.012)
        box((0.04, 0.34, 0.13), CHROME, (TAIL - 0.02, side * 0.5, 0.68), bevel=0.015)
        box(
            (0.05, 0.3, 0.095), glow("#ff2010", 2) if lit else plastic("#901010", 0.1), (TAIL - 0.025, side * 0.5, 0.68)
        )


def _grille():
    x = NOSE + 0.035
    box((0.02, 1.46, 0.22), SOOT, (x - 0.01, 0, 0.67), bevel=0)
    frame = [(0, 0.785), (0.745, 0.775), (0.745, 0.56), (-0.745, 0.56), (-0.745, 0.775), (0, 0.785)]
    tube([(x, y, z) for y, z in frame], 0.015, CHROME, bend=0.1)
    tubes([[(x, -0.35, z), (x + 0.04, 0, z), (x, 0.35, z)] for z in np.linspace(0.595, 0.75, 5)], 0.008, CHROME)
    tubes([[(x + 0.005, y, 0.56), (x + 0.005, y, 0.78)] for y in np.linspace(-0.3, 0.3, 9)], 0.005, CHROME)
    cylinder(0.04, 0.02, CHROME, (x + 0.045, 0, 0.672), ALONG_X, bevel=0.006)


def _engine_bay():
    """The battery's tray, at the front of the near side, is empty and its two leads lie loose."""
    block((SCUTTLE - 0.03, SCUTTLE), (-0.7, 0.7), (0.4, 0.91), IRON)
    block((SCUTTLE, NOSE - 0.03), (-0.6, 0.6), (0.58, 0.6), IRON)
    for y in -0.61, 0.6:
        block((SCUTTLE, NOSE - 0.1), (y, y + 0.01), (0.6, 0.84), IRON)
    engine = paint("#3c7890", 0.4, size=0.4)
    box((0.62, 0.34, 0.2), engine, (1.35, 0.1, 0.7), bevel=0.03)
    box((0.56, 0.2, 0.07), CHROME, (1.35, 0.1, 0.82), bevel=0.03)
    cylinder(0.15, 0.06, STEEL, (1.15, 0.36, 0.86), bevel=0.015)
    box((0.09, 0.6, 0.24), BLACK, (2.0, 0.15, 0.71), bevel=0.02)
    cylinder(0.03, 0.02, COPPER, (2.0, 0.15, 0.84))
    tube([(1.64, 0.1, 0.78), (1.8, 0.1, 0.83), (1.85, 0.3, 0.8), (1.98, 0.3, 0.78)], 0.028, RUBBER, bend=0.08)
    with thing("batteryTray", (1.66, -0.36, 0.8)):
        yellow = paint("#f0c020", 0.2, size=0.3)
        box((0.4, 0.28, 0.012), SOOT)
        tube(
            [(x * 0.2, y * 0.14, 0.025) for x, y in [(0, 1), (1, 1), (1, -1), (-1, -1), (-1, 1), (0, 1)]],
            0.018,
            yellow,
            bend=0.02,
        )
        with thing("leads", hidden=True):
            for x, colour in (-0.12, "#f03020"), (0.12, "#3080f0"):
                tube([(x - 0.1, 0.3, -0.05), (x, 0.2, 0.2), (x, 0.06, 0.16)], 0.016, plastic(colour), bend=0.1)
                ring(0.03, 0.01, COPPER, (x, 0.03, 0.15), (30, 0, 0))


def _hood():
    hinge = np.array((SCUTTLE, 0, 0.95))
    with thing("hood", hinge), thing(at=-hinge):
        _lid(SCUTTLE, NOSE - 0.02)
        tube([_deck(x, 0) for x in np.linspace(1.3, 2.1, 10)], 0.013, CHROME, bend=0)
        ribs = [[(x, y) for x in np.linspace(0.95, 2.05, 9)] for y in (-0.5, 0.5)]
        ribs += [[(x, y) for y in np.linspace(-0.5, 0.5, 9)] for x in (1.0, 2.04)]
        tubes([[_deck(*point) for point in rib] for rib in ribs], 0.018, LACQUER, (0, 0, -0.028), bend=0)
        sign = Drawing(200, 150)
        sign.rectangle(2, 2, 196, 146, "#f0c828", radius=14)
        sign.rectangle(32, 48, 136, 80, "#1c1c20", radius=6)
        for x, mark in (62, "+"), (138, "–"):
            sign.rectangle(x - 13, 28, 26, 22, "#1c1c20")
            sign.text(mark, x, 86, 68, "#f0c828")
        panel((0.6, 0.45), printed(sign, 0.2), (1.62, 0, 0.895), (180, 0, 90))


@prop
def car(lit=False, near_front_wheel=True):
    """Named: "hood" (opens by HOOD_OPEN), "batteryTray" with its hidden "leads", "lamps", and wheels like "frontNear".

    The near side is towards -Y. Without the `near_front_wheel` its brake drum shows.
    """
    for side, flank in (-1, "Near"), (1, "Far"):
        _side(side)
        for axle, x in AXLES.items():
            with thing(at=(x, side * 0.745, TIRE_RADIUS), turn=90 + side * 90):
                cylinder(0.16, 0.12, STEEL, (0, 0.03, 0), UPRIGHT, bevel=0.012)
                cylinder(0.045, 0.16, IRON, (0, 0.03, 0), UPRIGHT, bevel=0.008)
                for across, up in arc(0.095, steps=5):
                    cylinder(0.014, 0.16, CHROME, (across, 0.03, up), UPRIGHT)
                if near_front_wheel or axle + flank != "frontNear":
                    items.tire(name=axle + flank)
    block((TAIL + 0.1, NOSE - 0.1), (-0.58, 0.58), (0.27, 0.58), SOOT)
    block((-0.86, 0.96), (-0.78, 0.78), (0.25, 0.5), SOOT)
    block((-1.7, -0.88), (-0.6, 0.6), (0.5, 0.75), SOOT)
    tube([(-1.6, -0.45, 0.24), (-2.42, -0.45, 0.29)], 0.028, CHROME)
    _lid(TAIL, BOOT + 0.1)
    _lid(SCUTTLE - 0.1, SCUTTLE, 0)
    _glasshouse()
    _end(NOSE, 1)
    _end(TAIL, -1)
    _grille()
    with thing("lamps"):
        _lamps(lit)
    _engine_bay()
    _hood()
