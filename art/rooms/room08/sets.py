"""The boss's office, the fire escape outside its back door, the staff toilet, and the torn note held up close."""

from kit.materials import metal, paint, plastic, printed
from kit.palette import BRASS, CHROME, COPPER, IRON
from kit.shapes import block, box, chamber, cylinder, panel, rod, tube, tubes, wall
from kit.stage import HERE, UPRIGHT, air, area_lamp, point_lamp, prop, sky, sun_lamp, thing
from kit.surfaces import concrete, masonry, tiles
from props import clutter, doors, emblems, furniture, hardware, items, lamps, plumbing, signs, skyline

from . import pictures
from .furnishings import (
    WALNUT,
    WALNUT_UP,
    bankers_lamp,
    coat_stand,
    office_door,
    painting,
    rug,
    sideboard,
    wainscot,
    wall_safe,
)

PLASTER = concrete("#5c7c76", coarse=0.12, dirt=0.6, cracks=0.25)
BOARDS = masonry("#6e4426", "#4c2c16", "#24140a", block=(1.3, 0.13), joint=0.003)
CEILING = concrete("#b8ae98", coarse=0.1)
LEATHER = plastic("#5c1c14", 0.45, dirt=0.5)
MOONLIGHT = "#86a8f0"

WIDTH, DEPTH = 4.6, 4.6
WINDOW = (-1.4, 1.2, 1.0, 1.15)
SAFE_AT = (WIDTH / 2, -1.35, 1.36)
DESK_AT = (0.5, -1.5, 0)
SIDEBOARD_AT = (-1.4, -0.05, 0)
# Where the desk's top right drawer and the key in it stand, and how far the drawer pulls out.
DRAWER, KEY_AT, PULLED = "rightDrawer1", (1.07, -1.55, 0.533), (0, -0.3, 0)
DRAWER_FRONT = [(DESK_AT[0] + 0.57 + x, DESK_AT[1] - 0.39, 0.614 + z) for x in (-0.19, 0.19) for z in (-0.1, 0.1)]


def _night():
    sky("#40609c", "#101c40", clouds="#6c84b8", stars=1)


@prop
def _bookcase(width=1.3, height=2.05):
    furniture.carcass(width, 0.34, (0, height), WALNUT_UP)
    for index, z in enumerate((0.45, 0.9, 1.35, 1.8)):
        block((-width / 2, width / 2), (-0.34, -0.012), (z - 0.02, z), WALNUT, 0.003)
        clutter.books(round(width / 0.04) - 4 - index * 3, seed=20 + index, at=(-width / 2 + 0.03, -0.3, z))
    block((-width / 2 - 0.02, width / 2 + 0.02), (-0.36, 0), (height, height + 0.05), WALNUT, 0.01)


def _desk():
    with thing(at=DESK_AT):
        inlay = plastic("#1e3c2c", 0.9, dirt=0.4)
        furniture.desk(1.6, 0.8, 0.76, WALNUT, WALNUT_UP, BRASS, pedestals=(-1, 1), inlay=inlay, name="desk")
        with thing(at=(0, 0, 0.762)):
            bankers_lamp(at=(-0.38, 0.16, 0), turn=-12)
            items.paper_strip(2, name="piece3", at=(0.05, -0.14, 0.001), turn=-9, scale=1.25)
            clutter.books(3, seed=4, stacked=True, at=(0.55, 0.18, 0))
            box((0.32, 0.24, 0.016), plastic("#5c1c18", 0.5), (0.45, -0.04, 0.008), 14, bevel=0.004)
            cylinder(0.03, 0.05, plastic("#141418", 0.2), (-0.1, 0.22, 0.025))
            rod((-0.1, 0.22, 0.05), (-0.06, 0.25, 0.14), 0.003, BRASS)
    items.toilet_key(name="toiletKey", at=KEY_AT, turn=-20, scale=1.3)
    furniture.swivel_chair(LEATHER, BRASS, at=(0.6, -0.75, 0), turn=168)


def _right_wall():
    def gun():
        items.gun(name="gun", at=(0, 0.02, 0.08), turn=(90, 0, 0), hidden=True)

    wall_safe(gun, name="safe", at=SAFE_AT, turn=-90)
    painting(name="painting", at=(WIDTH / 2, SAFE_AT[1], SAFE_AT[2] + 0.3), turn=-90, hidden=True)
    wainscot(DEPTH, at=(WIDTH / 2, -DEPTH / 2, 0), turn=-90)


def office():
    safe_hole = [(SAFE_AT[1], SAFE_AT[2] - 0.25, 0.5, 0.5)]
    chamber(WIDTH, DEPTH, 2.9, PLASTER, BOARDS, CEILING, back=[WINDOW], right=safe_hole)
    _night()
    air(fill="#303844", grime=0.5, exposure=1.45)
    wainscot(WIDTH, at=(0, 0, 0))
    wainscot(DEPTH, at=(-WIDTH / 2, -DEPTH / 2, 0), turn=90)
    doors.barred_window(WINDOW[2], WINDOW[3], glazed=True, at=(WINDOW[0], 0, WINDOW[1]))
    skyline.prison_wall(at=(0, 26, -6))
    skyline.watchtower(8, at=(-9, 34, -6))
    skyline.moon(1.4, towards=(-30, 60, 18))
    with thing(at=SIDEBOARD_AT):
        sideboard(name="closet")
        with thing(at=(0, 0, 0.82)):
            items.paper_strip(0, name="piece1", at=(0.28, -0.25, 0.001), turn=7, scale=1.25)
            clutter.bottle("#6c3c14", "#d8c8a0", 0.26, 0.04, BRASS, at=(-0.36, -0.18, 0))
            clutter.jar("#20140c", 0.05, 0.12, at=(-0.22, -0.12, 0))
        # Tucked in front of the files, leaning back against them.
        items.paper_strip(1, name="piece2", at=(-0.36, -0.34, 0.158), turn=(76, 0, 4), scale=1.25)
    _bookcase(at=(0.55, 0, 0))
    _desk()
    _right_wall()
    rug(at=(0.3, -2.2, 0), turn=4)
    signs.framed(pictures.prison_on_the_hill(), 0.42, WALNUT, 0.03, at=(-2.3, -2.1, 1.6), turn=90)
    coat_stand(at=(-1.75, -2.75, 0), turn=30)
    with thing(at=(2.27, -2.75, 0), turn=-90):
        furniture.filing_cabinet(paint("#4c5448", 0.4))
        clutter.books(3, seed=9, stacked=True, at=(0.02, -0.3, 1.33))
    lamps.pendant(0, "#ffd2a0", True, 0.6, paint("#2c5444", 0.3), 0.22, at=(0, -2.2, 2.9))
    point_lamp("#ffc890", 24, (0, -2.2, 2.15), 0.15)
    # Steep enough to fall on the sideboard under the window, and not to glare off the desk.
    sun_lamp(MOONLIGHT, 5, (-0.25, 1, 1.0), 1.5)
    lamps.beam((WINDOW[0], 0.1, 1.8), (-1.2, -1.4, 0.2), (0.3, 0.5), MOONLIGHT, 0.06)
    area_lamp("#ffe0b8", 60, (-1.7, -3.9, 2.6), (0.2, -1.2, 0.6), 1.5)
    # Once it is off its nail, the painting leans against the panelling beside the safe.
    with thing("leaning", (WIDTH / 2 - 0.03, SAFE_AT[1] - 0.55, 0), -90, hidden=True):
        with thing(at=(0, -0.15, 0.275), turn=(-12, 0, 0)):
            signs.framed(pictures.moorland(), 0.76, metal("#b8903c", 0.4), 0.05)


def _landing():
    """An iron grid 3.2 by 1.3 with its back against the wall, its top at z = 0, railed where it meets the air."""
    grid = paint("#2a2d30", 0.5, "#6c3c1c", rough=0.5, metal=0.5, size=0.4)
    for index in range(30):
        y = -1.28 + index * 0.044
        box((3.2, 0.026, 0.03), grid, (0, y, -0.015), bevel=0.003)
    for x in -1.58, 0, 1.58:
        box((0.04, 1.32, 0.12), grid, (x, -0.65, -0.07), bevel=0.004)
    box((3.24, 0.05, 0.14), grid, (0, -1.3, -0.07), bevel=0.004)
    posts = [(x, -1.3) for x in (-0.9, -0.2, 0.5, 1.2, 1.58)] + [(1.58, y) for y in (-0.85, -0.4)]
    tubes([[(x, y, 0), (x, y, 1.0)] for x, y in posts], 0.018, IRON, bend=0)
    for z in 0.5, 1.0:
        tube([(-0.9, -1.3, z), (1.58, -1.3, z), (1.58, -0.05, z)], 0.02, IRON, bend=0.04)
    # The stair runs down towards the viewer from the landing's left end.
    for step in range(1, 12):
        y, z = -1.3 - step * 0.26, -step * 0.2
        box((0.62, 0.26, 0.03), grid, (-1.26, y + 0.13, z - 0.015), bevel=0.003)
    for x in -1.58, -0.94:
        rod((x, -1.3, 0), (x, -4.4, -2.4), 0.03, grid)
    tube([(-0.9, -1.3, 1.0), (-0.94, -1.34, 1.0), (-0.94, -4.4, -1.4)], 0.02, IRON, bend=0.05)


def _beyond_the_door():
    """A glimpse of the office: its panelling and the glow of the green lamp."""
    block((-1.2, 1.6), (0.24, 3), (-0.1, 0), BOARDS, 0)
    block((-1.2, 1.6), (2.6, 2.8), (0, 2.6), PLASTER, 0)
    block((-1.2, -0.9), (0.24, 2.6), (0, 2.6), PLASTER, 0)
    block((1.3, 1.6), (0.24, 2.6), (0, 2.6), PLASTER, 0)
    block((-1.2, 1.6), (0.24, 2.6), (2.6, 2.7), CEILING, 0)
    wainscot(2.8, at=(0.2, 2.6, 0))
    _bookcase(at=(-0.2, 2.6, 0))
    point_lamp("#ffcc88", 70, (0.5, 1.5, 1.3), 0.2)


def fire_escape():
    bricks = masonry("#7c4232", "#5a2e22", "#8a8274", block=(0.23, 0.078), joint=0.009)
    wall(5.6, 4, bricks, (0.9, 0, -0.6), openings=[(-0.7, 0.6, 0.9, 2.05)])
    block((-1.9, 3.7), (0, 0.24), (-9, -0.6), bricks, 0)
    block((-1.9, -1.66), (0.24, 8), (-9, 3.4), bricks, 0)
    _night()
    air(fill="#2a3a5c", grime=0.4, exposure=1.25)
    office_door(name="door", at=(0.2, 0, 0))
    _beyond_the_door()
    _landing()
    # The brick has worked loose from the wall beside the door, and left crumbs of mortar under it.
    box((0.225, 0.01, 0.072), plastic("#0c0a08", 1), (1.0, -0.002, 0.934), bevel=0)
    items.brick_boss(name="brick", at=(1.0, -0.035, 0.9), turn=(0, 0, 7))
    clutter.litter(0.3, 0.12, 14, at=(1.0, -0.08, 0.001), colour="#9c9080", size=0.012)
    with thing("shards", hidden=True):
        for index, (x, y, size) in enumerate(
            [(0.1, -0.3, 0.09), (0.35, -0.5, 0.06), (-0.05, -0.62, 0.05), (0.5, -0.22, 0.07)]
        ):
            box((size, size * 0.7, 0.004), plastic("#d0e4ec", 0.05, dirt=0.1), (x, y, 0.004), index * 47, bevel=0)
    lamps.bulkhead(0, at=(0.2, 0, 2.45), turn=0)
    point_lamp("#ffcc8c", 16, (0.2, -0.3, 2.3), 0.05)
    hardware.pipe_run([(-1.4, -0.06, 3.4), (-1.4, -0.06, -3)], 0.04, IRON, 1.2)
    skyline.prison_wall(at=(-26, 14, -8), turn=-60)
    skyline.watchtower(9, at=(-30, 24, -8), searching=(-14, 8, -8))
    skyline.moon(2.5, towards=(-60, 70, 30))
    block((-60, 60), (-80, 10), (-8.2, -8), concrete("#2c3034", coarse=0.9, wet=0.6), 0)
    sun_lamp(MOONLIGHT, 10, (-0.7, -1, 0.6), 0.8)
    area_lamp("#6c8ccc", 30, (-1, -4, 2.5), (0.3, 0, 0.8), 3)


def staff_toilet():
    glaze = tiles("#d4ccae", size=(0.15, 0.15), dado="#a07c3c", dado_height=1.2, cracks=0.8, dirt=0.75)
    floor = tiles("#8c4c34", size=(0.2, 0.2), cracks=0.6, dirt=0.8, rough=0.4)
    chamber(2.2, 2.6, 2.6, glaze, floor, concrete("#c8c0aa", coarse=0.1), back=[(0.55, 1.85, 0.5, 0.4)])
    sky("#3c5c98", "#142450", stars=0.5)
    air(fill="#303c44", grime=0.65, exposure=1.2)
    doors.barred_window(0.5, 0.4, glazed=True, at=(0.55, 0, 1.85))
    with thing(at=(-0.4, 0, 0)):
        plumbing.sink(height=0.84, width=0.54, name="sink")
        box((0.5, 0.03, 0.62), paint("#3c2c20", 0.4), (0, -0.015, 1.5), bevel=0.01)
        panel((0.44, 0.56), metal("#c8d0d4", 0.06), (0, -0.031, 1.5), UPRIGHT)
        signs.decal(pictures.cracks(8, 200, 260, "#f4f4f0c0"), 0.3, 0, at=(0.1, -0.032, 1.52))
        furniture.wall_shelf(0.46, 0.11, paint("#d8d8cc", 0.2), CHROME, at=(0, 0, 1.12))
        items.toothbrush(name="toothbrush", at=(-0.08, -0.06, 1.121), turn=8)
        clutter.mug(plastic("#c8d8d0", 0.2), "#102018", at=(0.15, -0.06, 1.12))
        items.soap(name="soap", at=(0.2, -0.06, 0.842), turn=-12)
        lamps.bulkhead(0, at=(0, 0, 1.98))
    plumbing.toilet(at=(0.55, 0, 0))
    plumbing.toilet_roll(at=(0.92, -0.07, 0.7), turn=(0, 90, 0))
    for seed, at in (5, (-0.95, 0.62)), (6, (0.1, 1.3)), (7, (0.85, 1.9)):
        signs.decal(pictures.cracks(seed), 0.45, 0, at=(at[0], -0.002, at[1]))
    signs.stain(0.5, 0.7, "#4c3418", 0.5, runs=True, seed=4, at=(0.55, -0.003, 1.6))
    hardware.pipe_run([(1.0, -0.06, 2.6), (1.0, -0.06, 1.2), (0.75, -0.06, 1.2)], 0.02, COPPER, 0.8)
    signs.decal(emblems.alone(emblems.drop, "#2c4c8c", "#e8e4d8"), 0.12, 0.2, at=(-0.95, -0.002, 1.45))
    clutter.bucket(at=(-0.95, -0.3, 0), contents="#203028")
    point_lamp("#ffe0b0", 10, (-0.4, -0.25, 1.9), 0.1)
    sun_lamp("#88a8e8", 6, (0.3, 1, 0.7), 1)
    area_lamp("#c8d8ff", 14, (0.4, -2.5, 1.8), (0, 0, 1), 1.2)


def note_in_hand():
    """The three strips held up side by side, the torn edges a little apart, with some of the cell's light."""
    width, height = pictures.NOTE[0] / 1000, pictures.NOTE[1] / 1000
    for index, (x, z, turn) in enumerate([(-0.002, 0.004, 0.6), (0.003, 0, -0.4), (-0.001, -0.004, 0.3)]):
        with thing(f"strip{index + 1}", (x, -0.0006 * index, z), (90, turn, 0)):
            panel((width, height), printed(pictures.note_strip(index), 0.35))
    sky("#505058", "#a09888")
    air(fill="#303848", grime=0.3)
    area_lamp("#ffe8c8", 16, (-0.5, -0.8, 0.6), HERE, 0.6)
    area_lamp(MOONLIGHT, 6, (0.8, -0.4, 0.3), HERE, 0.6)
