"""The last picture's set: the car on the open road at sunrise, the prison far behind."""

import random

import numpy as np

from kit.materials import cloth, glow, plastic, stone, wood
from kit.shapes import ball, box, limb, lump, rod, shadowless, sheet, tubes
from kit.stage import air, area_lamp, sky, sun_lamp, thing
from kit.surfaces import concrete
from props.car import car
from props.hardware import sagging
from props.items.parts import vapour
from props.landscape import grass, pines, roughness, seen_at, smoothstep, sunrise, terrain

from .fortress import prison

SUN, HORIZON = (905, 280), 316
PRISON = (-104, 470)
HALF_ROAD = 2.9


def _road(y):
    """The x of the road's middle: it leaves the prison's hill, swings out and passes the camera on its right."""
    return 1.2 - 30 * np.tanh(y / 36) - 0.23 * y * smoothstep(y, 60, 200) + 16 * np.sin(y / 42) * smoothstep(y, 25, 110)


def _ground(x, y):
    hill = 15 * smoothstep(np.hypot(x - PRISON[0], (y - PRISON[1]) / 2.2), 150, 26)
    wild = smoothstep(abs(x - _road(y)), 4, 40)
    return hill + wild * (2.2 * roughness(x, y, 60) - 1.5 - 6 * smoothstep(x, 10, 120)) - 0.02


def _strip(offsets, ys, lift, material, steps):
    def point(u, v):
        y = ys[0] + (ys[1] - ys[0]) * v**2
        x = _road(y) + np.interp(u, (0, 1), offsets) * np.hypot(1, _road(y + 0.5) - _road(y - 0.5))
        return x, y, _ground(_road(y), y) + lift + max(0, y - 10) / 700

    sheet(point, material, steps=(1, steps))


def _roadside():
    pick = random.Random(6)
    verge = [(pick.uniform(-7, 22), pick.choice((-1, 1)) * (4.1 + pick.expovariate(0.3))) for _ in range(7000)]
    tufts = [(_road(y) + out, y, _ground(_road(y) + out, y), pick.uniform(0.1, 0.32)) for y, out in verge]
    grass(tufts[::2], plastic("#b09c48", 0.6))
    grass(tufts[1::2], plastic("#647c34", 0.6), 1)
    for seed, (x, y, z, size) in enumerate(tufts[:26]):
        lump((size * 3, size * 2.4, size * 1.6), stone("#8c8478", size=1), (x, y, z), seed=seed)
    timber = wood("#5c4834", "#2c2018", "z")
    tops = [np.array((_road(y) - 7, y, _ground(_road(y) - 7, y) + 5.2)) for y in (8, 30, 52, 76, 102, 130)]
    for top in tops:
        rod(top - (0, 0, 6), top + (0, 0, 0.4), 0.1, timber)
        box((1.7, 0.1, 0.12), timber, top)
    spans = [sagging(a + (x, 0, 0.1), b + (x, 0, 0.1), 0.6) for a, b in zip(tops, tops[1:]) for x in (-0.7, 0.7)]
    tubes(spans, 0.016, timber, bend=0)
    copses = [
        (x + pick.gauss(0, 13), y + pick.gauss(0, 14)) for x, y in [(-95, 190), (-10, 260), (95, 170), (130, 240)] * 16
    ]
    pines([(x, y, _ground(x, y) - 0.5, pick.uniform(5, 11)) for x, y in copses], plastic("#2c3c28", 0.9))


def _birds(camera):
    for x, y, size in (770, 246, 1), (800, 228, 0.8), (742, 226, 0.7), (826, 250, 0.6):
        wings = [(-1, 0.1), (-0.5, 0.35), (0, 0), (0.5, 0.42), (1, 0.25)]
        tubes([[(u, 0, v) for u, v in wings]], 0.07, plastic("#201818"), seen_at(camera, x, y, 110), 0, size, 0.3)


def _driver():
    limb([(-0.15, 0.35, 0.7, 0.15), (-0.14, 0.35, 0.98, 0.13)], cloth("#c4641c"), wide=1.5)
    ball((0.095, 0.08, 0.11), plastic("#8c6048", 0.6), (-0.1, 0.35, 1.17))
    ball((0.135, 0.1, 0.045), cloth("#3c424c"), (-0.075, 0.35, 1.25))
    for y in 0.18, 0.52:
        limb([(-0.12, y, 0.98, 0.055), (0.1, y, 0.92, 0.045), (0.34, y, 1.0, 0.035)], cloth("#c4641c"))


def open_road(camera):
    sunrise(camera, SUN, HORIZON).hang(900, 1.5)
    shadowless(ball(15, glow("#ffd890", 14), seen_at(camera, *SUN, 880)))
    moor = stone("#74803c", "#5c4030", 0.95, size=30)
    terrain((-420, 420), (60, 620), _ground, moor, (170, 130))
    terrain((-90, 90), (-14, 61), _ground, moor, (130, 70))
    _strip((-HALF_ROAD, HALF_ROAD), (-14, 380), 0.02, concrete("#4c4a4e", coarse=0.15, rough=0.62, wet=0), 220)
    white = plastic("#e0dcc8", 0.7, dirt=0.8, size=2)
    for side in -1, 1:
        _strip((side * 2.55, side * 2.67), (-14, 200), 0.026, white, 220)
    for y in np.arange(-12, 90, 3.6):
        _strip((-0.06, 0.06), (y, y + 1.7), 0.026, white, 3)
    prison(at=(*PRISON, 17), scale=0.92)
    car(True, at=(0.1, 0, 0), turn=-42)
    with thing(at=(0.1, 0, 0), turn=-42):
        _driver()
    for step in range(12):
        shadowless(
            ball(
                0.3 + step * 0.07, vapour("#c8946c", 0.075), (-2.2 - step * 0.42, 1.6 + step * 0.45, 0.25 + step * 0.03)
            )
        )
    _roadside()
    _birds(camera)
    sky("#f0b080", "#5c78b0", "#e8a080", strength=0.75)
    air(fill="#2c2838", fog="#b88470", fog_distance=1000, grime=0.6)
    sun_lamp("#ffb060", 7, (0.55, 0.8, 0.2), 2)
    area_lamp("#ffd0a0", 620, (7, -6, 3), (0, 0, 0.6), (6, 1.5))
