"""The title picture's set: the prison on its crag under the moon."""

import random

import numpy as np

from kit.materials import glow, plastic, stone
from kit.shapes import ball, rod, shadowless, tube, tubes
from kit.stage import air, sky, spot_lamp, sun_lamp, thing
from props.doors import razor_wire
from props.lamps import beam
from props.landscape import Backcloth, bare_tree, grass, pines, roughness, seen_at, smoothstep, terrain

from .fortress import curtain_wall, gatehouse, prison, tower

MOON, MOON_RADIUS = (300, 352), 70
WINDOW = (214, 353)
SILHOUETTE = plastic("#0a0e14", 0.7)


def _night_sky(camera):
    night = Backcloth(camera)
    night.bands({-30: "#060c1c", 200: "#0e1c38", 420: "#1c3858", 560: "#305470"})
    specks = np.random.default_rng(4).random(night.x.shape)
    night.wash("#c8d8ff", smoothstep(specks, 0.9988, 1) ** 2 * smoothstep(night.y, 480, 100) * 0.9)
    night.glow(MOON, 190, "#5888b8", 1.0)
    night.glow(MOON, 62, "#b8d8f8", 2.2)
    disc = smoothstep(night.distance(MOON), MOON_RADIUS + 1, MOON_RADIUS - 1)
    night.wash("#eef4fc", disc)
    night.wash("#8ca4c4", disc * smoothstep(night.billows(7, (40, 40)), 0.42, 0.72) * 0.6)
    calm = 0.17 * np.exp(-((night.distance((568, 190), 3.5) / 95) ** 2)) + 0.14 * np.exp(
        -((night.distance(MOON) / 95) ** 2)
    )
    night.clouds(21, (640, 210), 0.56 - calm, "#101c32", "#90b4dc", MOON, 360)
    for seed, level, colour in (2, 515, "#223c58"), (6, 548, "#182c44"):
        night.ridge(seed, level, 20, colour, "#34546e")
    night.hang(700)


def _crag(x, y):
    summit = smoothstep(np.hypot((x + 37) / 1.4, y - 2), 37, 15)
    spur = smoothstep(abs(y - 4), 34, 7) * smoothstep(x, 95, 35) * smoothstep(x, -50, -20)
    level = -16 + max(27.5 * summit, 18.5 * spur + 6 * summit)
    steep = 0.25 + 4 * summit * (1 - summit) + 2 * spur * (1 - spur)
    return level + steep * (3.0 * roughness(x, y * 0.6, 11) - 3 * abs(roughness(x + 50, y * 0.4, 6, 3)))


def _mist(camera, distance, level, depth, amount, seed):
    mist = Backcloth(camera, 0.5)
    banks = mist.billows(seed, (420, 70))
    mist.wash("#4c7094", amount * np.exp(-(((mist.y - level + (banks - 0.5) * 90) / depth) ** 2)) * (0.2 + banks * 1.5))
    mist.hang(distance)


def _searchlight(at, towards, spread):
    shadowless(ball(0.55, glow("#e0f0ff", 22), at))
    beam(at, towards, (0.35, spread), "#b0d4ff", 0.2, 0)
    beam(at, np.add(at, towards) / 2, (0.3, spread * 0.4), "#d0e4ff", 0.22, 0)


def _foreground(camera):
    """The outer fence and a dead tree, black against the mist."""
    posts = [
        seen_at(camera, x, y, depth)
        for x, y, depth in [(640, 690, 17), (830, 640, 13), (1075, 570, 9.5), (1400, 480, 7)]
    ]
    for post, following in zip(posts, posts[1:]):
        tube([np.add(post, (0, 0, -3)), post, np.add(post, (-0.2, 0, 0.3))], 0.03, SILHOUETTE)
        span = following - post
        with thing(at=(post + following) / 2, turn=np.degrees(span.to_track_quat("X", "Z").to_euler())):
            razor_wire(span.length, 0.24, SILHOUETTE, 0.006, at=(0, 0, 0.2))
        tubes(
            [[np.add(end, (0, 0, -drop)) for end in (post, following)] for drop in np.arange(0, 2, 0.22)],
            0.005,
            SILHOUETTE,
        )
    bare_tree(SILHOUETTE, 12, 5, at=seen_at(camera, 1235, 700, 26))
    pick = random.Random(2)
    banks = [(x, 680 + 26 * np.sin(x / 190 + 4.6) + pick.uniform(0, 90)) for x in np.linspace(-100, 1240, 900)]
    grass([(*seen_at(camera, x, y, 8), pick.uniform(0.1, 0.34)) for x, y in banks], SILHOUETTE)


def prison_by_night(camera):
    _night_sky(camera)
    terrain((-110, 120), (-50, 45), _crag, stone("#484e54", "#0c1414", size=22), (330, 150))
    prison(True, at=(-36, 0, 13), scale=0.8)
    curtain_wall((-14, -3, 7), (26, -4, 1), 6)
    gatehouse(at=(33, -5, 2), turn=-14)
    curtain_wall((40, -5, 1), (72, 8, -6), 6)
    tower(4.4, 11, 6, 8, at=(-13, -3, 7))
    pick = random.Random(1)
    wood = [(pick.uniform(-100, 110), pick.uniform(-50, -20)) for _ in range(420)]
    pines([(x, y, _crag(x, y) - 1, pick.uniform(5, 9)) for x, y in wood if _crag(x, y) < -2], plastic("#1c2c2c", 0.9))
    for at, towards, spread in (
        ((-48.8, -12.5, 22.4), (-92, 10, 85), 8),
        ((38, -9, 17.6), (75, 30, 105), 10),
        ((28, -7, 17.6), (-12, 60, 75), 8),
    ):
        _searchlight(at, towards, spread)
        rod(at, np.subtract(at, (0, 0, 1.5)), 0.2, SILHOUETTE)
    _mist(camera, 132, 610, 36, 0.36, 3)
    _mist(camera, 85, 665, 44, 0.5, 9)
    halo = Backcloth(camera, 0.5)
    halo.glow(WINDOW, 17, "#ffa040", 0.5)
    halo.hang(110)
    _foreground(camera)
    sky("#28405c", "#101c34")
    air(fill="#121c30", fog="#24405c", fog_distance=1500, grime=0.7, exposure=1.2)
    sun_lamp("#9cc0ff", 3.6, (-1, -0.42, 0.6), 3)
    sun_lamp("#80b0f0", 3, (0.8, 0.3, 0.6), 3)
    spot_lamp("#b0d0ff", 9000, (-24, -10, 17), (-29, 1, 23), 110, 1)
    spot_lamp("#b8d4ff", 7000, (33, -24, 0), (33, -5, 8), 60, 1)
