"""The icons of the shipped catalogue's two placeholder games, which say "more to come" without words."""

from kit.materials import glow, metal, paint, wood
from kit.palette import BRASS, IRON
from kit.paths import ROOT
from kit.shapes import arc, ball, block, cut, rounded, slab, wall
from kit.shot import photograph
from kit.stage import UPRIGHT, air, area_lamp, point_lamp, spot_lamp, thing
from kit.surfaces import masonry
from PIL import Image

# The game shows an icon at one pixel to the unit.
SIDE = 256


def _door_ajar():
    block((-3, 3), (-4, 3), (-0.1, 0), masonry("#6c6a68", "#54565a", block=(0.5, 0.5), wet=0.3), bevel=0)
    wall(6, 4, masonry("#6c7078", "#4c5058", block=(0.42, 0.2)), openings=[(0, 0, 1.1, 2)])
    for x in -0.6, 0.6:
        block((x - 0.07, x + 0.07), (-0.05, 0.1), (0, 2), IRON)
    block((-0.67, 0.67), (-0.05, 0.1), (2, 2.14), IRON)
    with thing(at=(-0.53, 0.05, 0), turn=38):
        block((0, 1.06), (0, 0.06), (0.02, 1.99), paint("#34584c", 0.6))
        for z in 0.3, 1, 1.7:
            block((0, 1.06), (-0.015, 0), (z - 0.06, z + 0.06), IRON)
            for step in range(5):
                ball(0.025, BRASS, (0.1 + step * 0.21, -0.015, z))
    block((-2, 3), (2.6, 2.7), (0, 4), glow("#ffb860", 4.5), bevel=0)
    spot_lamp("#ffc070", 1500, (0.9, 2.4, 2.1), (0, -1, 0), angle=60, radius=0.06)
    area_lamp("#94b0e8", 110, (-1.8, -2.6, 2.6), (0, 0, 1), size=1.5)
    air(fill="#242c40")


def _keyhole():
    keyhole = [*arc(0.021, -58, 238, 28, centre=(0, 0.02)), (-0.02, -0.052), (0.02, -0.052)]
    shield = [(0, 0.108), (-0.062, 0.07), (-0.062, -0.066), (0, -0.112), (0.062, -0.066), (0.062, 0.07)]
    plate = slab(
        rounded(shield, 0.025, closed=True), 0.008, metal("#c8984c", 0.36, 0.35, 0.25), (0, -0.004, 0), UPRIGHT
    )
    cut(plate, slab(keyhole, 0.05, BRASS, turn=UPRIGHT, bevel=0))
    slab(keyhole, 0.001, glow("#ffb048", 4.5), (0, -0.002, 0), UPRIGHT, bevel=0)
    for z in -0.085, 0.082:
        ball((0.008, 0.005, 0.008), IRON, (0, -0.008, z))
    planks = wood("#4c5c68", "#1c242c", along="z", size=0.15)
    for x in -0.2, -0.1, 0, 0.1, 0.2:
        block((x - 0.049, x + 0.049), (0, 0.03), (-0.3, 0.3), planks)
    point_lamp("#ffb050", 0.05, (0, -0.04, 0), radius=0.01)
    area_lamp("#d8e0f8", 4.5, (-0.28, -0.42, 0.26), (0, 0, 0), size=0.35)
    air(fill="#141a28")


def write_catalogue_icons():
    views = {
        "loadingFeature": (_door_ajar, (-0.15, -3.6, 1.25), (0, 0, 0.86), 45),
        "loading": (_keyhole, (0.07, -0.42, 0.03), (0, 0, 0), 52),
    }
    for game, (stage_set, at, towards, lens) in views.items():
        folder = ROOT / "Data" / "IconsForOtherGames" / game
        folder.mkdir(exist_ok=True)
        icon = photograph(stage_set, at, towards, (SIDE * 3 // 2,) * 2, lens)
        icon.resize((SIDE, SIDE), Image.LANCZOS).save(folder / "Icon.jpg", quality=94, subsampling=0)
