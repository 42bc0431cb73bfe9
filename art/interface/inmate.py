"""The fellow inmate who gives the prompts: a bust that faces -X, its eyes lost under a cap."""

from math import cos, exp, pi, sin, tau

import numpy as np
from scipy.interpolate import PchipInterpolator

from kit.drawing import Drawing
from kit.materials import cloth, plastic, printed, stone, wood
from kit.shapes import arc, ball, cylinder, folds, limb, panel, rod, sheet, tube
from kit.stage import HERE, air, area_lamp, sky, thing

SKIN = stone("#b88464", "#9c6c50", 0.55, 0.05)
HAIR = cloth("#34281f")
TWEED = cloth("#5c6470", "#464c58", pitch=0.007, share=0.5, across="y")
JACKET = cloth("#b06828", dirt=0.8)

# A height, then how far the head reaches to the front, to the back and to each side there.
_SKULL = PchipInterpolator(
    [-0.118, -0.11, -0.092, -0.072, -0.04, -0.005, 0.018, 0.036, 0.07, 0.1],
    [
        (0.06, -0.04, 0.004),
        (0.088, -0.005, 0.036),
        (0.097, 0.035, 0.058),
        (0.091, 0.06, 0.068),
        (0.096, 0.075, 0.071),
        (0.091, 0.09, 0.077),
        (0.085, 0.097, 0.076),
        (0.095, 0.1, 0.077),
        (0.082, 0.09, 0.07),
        (0.03, 0.04, 0.03),
    ],
)
_NOSE = PchipInterpolator([-0.2, -0.038, -0.029, -0.02, 0.0, 0.022, 0.2], [0, 0, 0.024, 0.028, 0.02, 0.004, 0])


def _skin(angle, z, proud=0.0):
    """A point of the head, `angle` radians round from the nose."""
    front, back, half = _SKULL(z)
    y = (half + proud) * sin(angle)
    x = (back - front) / 2 - ((front + back) / 2 + proud) * cos(angle)

    def feature(across, height, width, tall):
        return exp(-(((abs(y) - across) / width) ** 2) - ((z - height) / tall) ** 2)

    relief = _NOSE(z) * exp(-((y / 0.013) ** 2)) - 0.011 * feature(0.033, 0.016, 0.018, 0.011)
    relief += 0.008 * feature(0.047, -0.012, 0.018, 0.015) + 0.009 * feature(0.015, -0.028, 0.007, 0.007)
    relief += 0.006 * feature(0, -0.066, 0.02, 0.005) - 0.005 * feature(0, -0.058, 0.026, 0.0025)
    return np.array((x - relief * (cos(angle) > 0), y, z))


def _head():
    sheet(lambda u, v: _skin(u * tau - pi, -0.118 + 0.218 * v), SKIN, steps=(180, 120))
    sheet(
        lambda u, v: _skin(1.3 + u * (tau - 2.6), 0.07 - v * (0.075 + 0.06 * sin(u * pi) ** 2), 0.004),
        HAIR,
        steps=(60, 12),
    )
    for side in -1, 1:
        whiskers = [(0.02, -0.043, 0.006), (0.22, -0.046, 0.0085), (0.42, -0.055, 0.006), (0.52, -0.066, 0.002)]
        limb([(*_skin(side * angle, z), radius) for angle, z, radius in whiskers], HAIR, crumple=0.0012)
        with thing(at=(0.014, side * 0.078, -0.004), turn=(90, 12, side * 18)):
            ball((0.013, 0.023, 0.005), SKIN)
            tube([(x * 0.6, y, -side * 0.004) for x, y in arc(0.023, -110, 160, 14)], 0.0036, SKIN, bend=0)
    corner = _skin(-0.3, -0.06)
    rod(corner, corner + (-0.045, -0.022, -0.008), 0.0016, wood("#f0d8a0", "#d0b070"))


def _cap():
    profile = PchipInterpolator(
        [0, 0.2, 0.42, 0.7, 1], [(0.9, 0), (0.97, 0.018), (1.08, 0.04), (0.75, 0.07), (0, 0.082)]
    )

    def crown(u, v):
        reach, z = profile(v)
        x, y = cos(u * tau) * reach, sin(u * tau) * reach
        seam = 0.004 * abs(sin(u * tau * 4)) ** 0.5 * min(1, reach) * min(1, v * 4)
        droop = 0.018 * min(0, x) * min(1, v * 3) + 0.002 * folds(x * 1.6, y * 1.6, v * 2)
        return x * (0.116 + seam) - 0.02 * min(1, v * 2.5), y * (0.094 + seam), z + seam + droop

    def peak(u, v):
        angle = (u - 0.5) * 2.7
        reach = 0.078 * v * abs(cos((u - 0.5) * pi)) ** 0.6
        return (
            -0.102 * cos(angle) - reach,
            0.084 * sin(angle),
            0.004 - reach * 0.12 - 0.03 * v * reach * 12 * (2 * u - 1) ** 2,
        )

    sheet(crown, TWEED, steps=(128, 30))
    sheet(peak, TWEED, thickness=0.006)
    ball((0.011, 0.011, 0.005), TWEED, (-0.02, 0, 0.084))


def _shoulders():
    girth = PchipInterpolator(
        [0, 0.5, 0.72, 0.88, 1],
        [(0.13, 0.19, -0.5), (0.13, 0.2, -0.28), (0.1, 0.2, -0.185), (0.08, 0.12, -0.14), (0.06, 0.06, -0.11)],
    )

    def body(u, v):
        deep, wide, z = girth(v)
        x, y = cos(u * tau), sin(u * tau)
        crease = 0.004 * folds(x * 2.5, y * 2.5, z * 7)
        return 0.03 + x * (deep + crease), y * (wide + crease), z + 0.03 * x * v**3

    def collar(u, v):
        angle = 0.45 + u * (tau - 0.9)
        radius, back = 0.072 + 0.012 * v + 0.022 * v * v * (1 + cos(angle)), (1 - cos(angle)) / 2
        return 0.025 - radius * 1.1 * cos(angle), radius * sin(angle), -0.175 + 0.06 * back + v * 0.07

    sheet(body, JACKET, steps=(90, 50))
    sheet(collar, JACKET, thickness=0.006)
    limb([(0.03, 0, -0.2, 0.062), (0.02, 0, -0.11, 0.054), (0.005, 0, -0.04, 0.056)], SKIN)
    ball((0.078, 0.07, 0.045), cloth("#d8d4c8", "#38486c", 0.014, 0.4, "z"), (0.008, 0, -0.18))
    for side in -1, 1:
        arm = [(0.035, 0.145, -0.225, 0.058), (0.035, 0.19, -0.31, 0.066), (0.02, 0.235, -0.5, 0.055)]
        limb([(x, y * side, z, radius) for x, y, z, radius in arm], JACKET, crumple=0.004)
    tube([(-0.062, 0, -0.19), (-0.1, 0, -0.26), (-0.103, 0, -0.5)], 0.008, JACKET)
    for z in -0.25, -0.32:
        cylinder(0.008, 0.006, plastic("#28201c"), (-0.11, 0, z), (0, 90, 0))
    patch = Drawing(90, 36, "#d8d0bc")
    patch.filler(8, 6, 76, 24, "#28241f", 22)
    panel((0.08, 0.032), printed(patch), (-0.089, -0.095, -0.285), (86, 0, -71))


def inmate():
    with thing("inmate"):
        with thing(turn=42):
            _shoulders()
        with thing(turn=(0, -7, 24)):
            _head()
            with thing(at=(0, 0, 0.026), turn=(4, -7, 0)):
                _cap()
    sky("#0c1018")
    air(fill="#161c2c", grime=0.8)
    area_lamp("#ffc488", 17, (-0.75, -0.1, 0.75), HERE, 0.2)
    area_lamp("#88b4ff", 26, (0.8, 0.6, 0.3), HERE, 0.5)
    area_lamp("#ffb070", 11, (-0.9, 0.25, -0.05), HERE, 0.3)
