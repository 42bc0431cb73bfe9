"""The kitchen, with the fire escape and the storage beyond its doors; the storage itself; the gas manifold."""

import numpy as np
from kit.materials import metal, paint, plastic
from kit.palette import BRASS, CARDBOARD, ENAMEL, IRON, PINE, STEEL
from kit.shapes import block, box, chamber, cylinder, lathe, rod, tube
from kit.stage import air, area_lamp, hide, point_lamp, prop, sky, sun_lamp, thing
from kit.surfaces import concrete, painted_blocks, tiles
from props import clutter, doors, furniture, hardware, items, lamps, signs, skyline
from props.items.parts import YELLOW

from . import pictures
from .fittings import (
    STAINLESS,
    card_reader,
    fire_door,
    fridge,
    fryer,
    gas_range,
    hood,
    pipe_tile,
    prep_table,
    sink_unit,
    smoke_detector,
)

WALLS = tiles("#cfc49a", size=(0.15, 0.15), grout="#8c8470", dado="#6c2620", dado_height=0.16, dirt=0.7, cracks=0.4)
FLOOR = tiles("#d6d0bc", "#1c1e22", size=(0.3, 0.3), grout="#4c4a44", rough=0.3, dirt=0.7, cracks=0.3)
CEILING = concrete("#8a8a82", coarse=0.2)
STORAGE_WALLS = painted_blocks("#9aa4a0", dado="#4c5458", dado_height=1.0, peel=0.6)
NIGHT = "#7c9ce0"

# Where things stand in the kitchen: the cooking line runs along the back wall, from the fire door at the left.
RANGE, FRYER, SINK, FRIDGE = (-1.9, 0, 0), (-1.15, 0, 0), (0.8, 0, 0), (2.02, 0, 0)
FIRE_DOOR, STORAGE_DOOR = (-3.5, -1.6, 0), (3.5, -2.2, 0)
TABLE = (0.1, -3.7, 0)
POT = (0.22, -0.2)


def _counter(left, right):
    block((left, right), (-0.66, 0), (0.86, 0.9), STAINLESS, 0.006)
    block((left + 0.02, right - 0.02), (-0.6, -0.02), (0.1, 0.86), STAINLESS, 0.008)
    block((left + 0.03, right - 0.03), (-0.58, -0.04), (0, 0.1), plastic("#141416"))


def _cooking_line():
    gas_range(name="range", at=RANGE)
    hood(1.2, at=(RANGE[0], 0, 1.9))
    fryer(name="fryer", at=FRYER)
    _counter(-0.9, 0.25)
    sink_unit(name="sink", at=SINK)
    _counter(1.35, 1.61)
    fridge(name="fridge", at=FRIDGE)
    with thing(at=(RANGE[0] + POT[0], POT[1], 0.96)):
        items.cooking_pot(name="pot", turn=200)
        items.pot(name="meltedPot", turn=200, hidden=True)
    items.oven_paper_smoke(name="smoulder", at=(RANGE[0] - 0.2, -0.5, 0.955), turn=(0, 0, -25), hidden=True)
    with thing(at=(FRIDGE[0] - 0.06, -0.46, 0.953)):
        cylinder(0.15, 0.012, ENAMEL, (0, 0, 0.006), bevel=0.004)
        items.hotdog(name="hotdog", at=(0, 0, 0.012), turn=12, scale=1.3)
        clutter.jar("#c8c0a0", 0.05, 0.12, at=(0.22, 0.2, 0))
    clutter.bottle("#e8e8e0", "#3c64a8", 0.26, 0.036, at=(FRIDGE[0] + 0.2, -0.25, 1.353))
    clutter.tin("#c8a040", 0.05, 0.1, at=(FRIDGE[0] - 0.2, -0.3, 0.553))
    items.wire_brush(name="wireBrush", at=(1.12, -0.3, 0.906), turn=104)
    items.storage_card_dirty(name="card", at=(FRYER[0] + 0.03, -0.34, 0.722), turn=(0, 4, 23))
    # What the day shift left out.
    with thing(at=(-0.35, -0.3, 0.9)):
        block((-0.22, 0.22), (-0.15, 0.15), (0, 0.03), PINE, 0.006)
        clutter.jar("#d8c898", at=(0.36, 0.12, 0))
        clutter.tin("#2c6c4c", 0.05, 0.16, at=(0.5, 0.15, 0))
    clutter.bottle("#4c3418", "#c89c30", at=(1.42, -0.2, 0.9))
    clutter.mug(at=(1.52, -0.35, 0.9), turn=40)
    for z, count in (1.55, 5), (1.95, 4):
        furniture.wall_shelf(1.4, 0.28, STAINLESS, at=(0.35, 0, z))
        for index in range(count):
            clutter.tin(("#8c2c20", "#3c5c8c", "#c8a040")[index % 3], 0.06, 0.14, at=(-0.2 + index * 0.26, -0.12, z))


def _walls_and_signs():
    signs.stain(1.3, 0.9, "#1a140c", 0.6, runs=True, seed=4, at=(RANGE[0], 0, 2.4))
    signs.stain(0.6, 0.5, "#2c2010", 0.45, runs=True, seed=6, at=(FRYER[0], 0, 1.4))
    signs.pinned_paper(pictures.menu_board(), 0.6, None, at=(-0.4, 0, 1.3), curl=0.004)
    signs.pinned_paper(pictures.duty_rota(), 0.2, at=(1.45, 0, 1.35))
    clutter.clock(11.7, 42, 0.15, at=(0.35, 0, 2.45))
    hardware.pipe_run([(-3.3, -0.08, 3.1), (-3.3, -0.08, 2.75), (3.3, -0.08, 2.75), (3.3, -0.08, 3.1)], 0.04, IRON, 1.4)
    hardware.pipe_run([(2.95, -0.06, 0), (2.95, -0.06, 2.6), (2.95, -1, 2.6)], 0.018, BRASS, 0)
    hardware.conduit([(-3.2, 2.55), (-2.7, 2.55), (-2.7, 1.4)], [(-2.7, 1.4)])
    signs.stain(1.4, 1.4, "#201810", 0.4, seed=9, at=(3.5, -4.4, 1.2), turn=-90)


def _fire_escape():
    """Beyond the fire door: a steel landing, stairs going down, the night."""
    fire_door(name="fireDoor", at=FIRE_DOOR, turn=90)
    smoke_detector(name="detector", at=(FIRE_DOOR[0], FIRE_DOOR[1] + 0.2, 2.3), turn=90, scale=1.3)
    signs.enamel_sign(pictures.way_out(), 0.26, at=(FIRE_DOOR[0], FIRE_DOOR[1] - 0.85, 1.75), turn=90)
    grating = paint("#3c4046", 0.5, "#5a3420", rough=0.5, metal=0.5)
    with thing(at=(-3.74, FIRE_DOOR[1], 0)):
        block((-1.6, 0), (-1.1, 1.1), (-0.05, 0), grating, 0.004)
        for x in np.linspace(-1.55, -0.05, 16):
            box((0.012, 2.2, 0.03), IRON, (x, 0, 0.01), bevel=0.002)
        for y in -1.1, 1.1:
            tube([(0, y, 1.05), (-1.6, y, 1.05), (-1.6, y, 0)], 0.022, grating, bend=0.04)
            for x in np.linspace(-1.5, -0.1, 6):
                rod((x, y, 0), (x, y, 1.05), 0.01, grating)
        for step in range(8):
            box((0.9, 0.28, 0.03), grating, (-1.05, -1.4 - step * 0.26, -0.2 - step * 0.2), bevel=0.003)
    block((-9, -3.74), (-8, 8), (-0.1, -0.05), concrete("#2c3038", wet=0.6))
    skyline.prison_wall(at=(-14, 0, -6), turn=90)
    skyline.watchtower(7, at=(-16, -6, -6))
    skyline.moon(1.6, towards=(-60, 25, 18))
    with thing("nightSky"):
        sun_lamp(NIGHT, 4, (-1, -0.25, 0.7), 0.8)


def _storage_glimpse():
    """What shows through the open storage door: shelves of crates under a warm bulb."""
    doors.steel_door(1.0, 2.05, paint("#6c7a7e", 0.5), name="storageDoor", at=STORAGE_DOOR, turn=-90, hinged=1)
    card_reader(name="reader", at=(3.5, -1.42, 1.25), turn=-90)
    block((3.74, 7), (-5, 0.5), (-0.1, 0), concrete("#6c675e"))
    block((3.74, 7), (-5, 0.5), (2.7, 2.8), concrete("#6c675e"))
    block((6.5, 6.7), (-5, 0.5), (0, 2.8), STORAGE_WALLS)
    for y in -4.5, 0.3:
        block((3.74, 7), (y - 0.1, y + 0.1), (0, 2.8), STORAGE_WALLS)
    furniture.shelving(2.4, 0.5, (0.1, 0.7, 1.3, 1.9), at=(6.48, -2.2, 0), turn=-90)
    for index, y in enumerate(np.linspace(-3.1, -1.3, 4)):
        clutter.crate((0.45, 0.4, 0.35), at=(6.2, y, 0.12 if index % 2 else 0.72), turn=-90)
    clutter.carton(at=(5.2, -2.6, 0), turn=-80)
    with thing("storageBulb"):
        point_lamp("#ffc080", 40, (5.2, -2.2, 2.4), 0.1)


def _right_wall():
    """Racks of pans and trays between the storage door and the entrance."""
    with thing(at=(3.5, -4.2, 0), turn=-90):
        furniture.shelving(1.6, 0.5, (0.15, 0.7, 1.25, 1.8), STAINLESS, STAINLESS)
        for level, z in enumerate((0.15, 0.7, 1.25)):
            for index in range(4):
                x = -0.6 + index * 0.4
                if (level + index) % 2:
                    for layer in range(5):
                        box((0.34, 0.3, 0.01), STEEL, (x, -0.25, z + 0.006 + layer * 0.014), layer * 2, bevel=0.003)
                else:
                    _pan(at=(x, -0.25, z), turn=index * 50)
        for index in range(3):
            clutter.sack(at=(-0.5 + index * 0.5, -0.26, 1.8), height=0.35, radius=0.16, seed=index + 4)


@prop
def _pan(radius=0.16):
    """A dented aluminium pan, hung up or stacked, its handle a strap of steel."""
    aluminium = metal("#b0b4b4", 0.45, size=0.3)
    lathe(
        [(0, 0), (radius, 0), (radius + 0.01, radius * 0.5), (radius + 0.004, radius * 0.5), (0, 0.006)],
        aluminium,
        bend=0.01,
    )
    box((0.26, 0.03, 0.006), STEEL, (radius + 0.12, 0, radius * 0.45), bevel=0.002)


def kitchen():
    chamber(
        7,
        6,
        3.0,
        WALLS,
        FLOOR,
        CEILING,
        left=[(FIRE_DOOR[1], 0, 1.0, 2.1)],
        right=[(STORAGE_DOOR[1], 0, 1.0, 2.05)],
        front=[(-1.2, 0, 1.0, 2.1)],
    )
    sky("#203058", "#0a1230", clouds="#3c4c78", stars=1)
    air(fill="#2c3848", grime=0.55, exposure=1.3)
    _cooking_line()
    _walls_and_signs()
    _fire_escape()
    _storage_glimpse()
    prep_table(at=TABLE)
    with thing(at=(TABLE[0], TABLE[1], 0.9)):
        items.paper2(name="paper", at=(-0.5, -0.2, 0), turn=-14, scale=1.5)
        for level in range(4):
            box((0.46, 0.34, 0.012), STEEL, (0.45, 0.05, 0.006 + level * 0.014), 3 * level, bevel=0.004)
        block((0.1, 0.3), (-0.3, -0.1), (0, 0.01), PINE, 0.003)
        clutter.jar("#a84c20", at=(-0.7, 0.2, 0))
    for y in -1.0, -4.2:
        clutter.sack(at=(3.15, y, 0), height=0.55, seed=int(-y))
    clutter.bucket(at=(-3.05, -3.4, 0), contents="#3c3424")
    clutter.mop(at=(-3.25, -3.7, 0), turn=30)
    clutter.oil_drum(metal("#566068", 0.5, rust=0.4), at=(-2.95, -4.8, 0), scale=0.8)
    hardware.floor_drain(at=(-0.5, -2.0, 0))
    for name, watts, x, y in (
        ("rangeTubes", 150, -1.3, -1.1),
        ("sinkTubes", 130, 1.5, -1.2),
        ("tableTubes", 70, 0.4, -3.3),
    ):
        lamps.fluorescent(length=1.4, drop=0.35, at=(x, y, 3.0))
        with thing(name):
            area_lamp(lamps.COLD, watts, (x, y, 2.54), (x, y, 0), (1.4, 0.12))
    with thing("entranceFill"):
        area_lamp("#a8c0ff", 40, (0, -5.6, 2.0), (0, -1, 0.9), 2.5)
    _right_wall()


# Each ray tries one lamp, so each view of the kitchen lights only what it can see: the rest is only noise there.
LAMPS = ("rangeTubes", "sinkTubes", "tableTubes", "entranceFill", "nightSky", "storageBulb")


def lit_by(*lamps):
    """The changes that leave on only these `lamps` of the kitchen."""
    return hide(*(lamp for lamp in LAMPS if lamp not in lamps))


def _bottle_corner():
    # The crates that hem the bottle in against the back wall.
    for index, (x, z) in enumerate(((0.55, 0), (0.55, 0.46), (0.25, 0))):
        clutter.crate((0.6, 0.5, 0.45), at=(x, -0.35, z), turn=3 - 4 * index)


def storage():
    chamber(4.4, 4.2, 2.6, STORAGE_WALLS, concrete("#7c766c"), concrete("#8c887e"), front=[(1.5, 0, 1.0, 2.05)])
    air(fill="#30343c", grime=0.7, exposure=1.1)
    sky("#101418")
    furniture.shelving(2.0, 0.5, (0.1, 0.6, 1.1, 1.6, 2.05), at=(-0.9, 0, 0))
    for level, z in enumerate((0.1, 0.6, 1.1, 1.6)):
        for index in range(3):
            x = -1.6 + index * 0.62
            if (level + index) % 3 == 2:
                clutter.carton((0.44, 0.36, 0.3), at=(x + 0.1, -0.25, z), turn=4 * index - 3)
            else:
                clutter.crate((0.5, 0.4, 0.34), at=(x + 0.1, -0.25, z), turn=2 - index)
    with thing(at=(0.35, 0, 0)):
        _bottle_corner()
    clutter.crate((0.6, 0.5, 0.45), at=(1.8, -2.25, 0), turn=88)
    for y, seed in (-3.0, 1), (-3.5, 2):
        clutter.sack(at=(1.85, y, 0), height=0.6, seed=seed)
    items.gas_bottle(name="bottleCorner", at=(1.6, -0.45, 0), turn=-20, hidden=True)
    items.gas_bottle(name="bottleOut", at=(0.7, -1.75, 0), turn=-30, hidden=True)
    items.lpg_on_trolley(name="loaded", at=(0.7, -1.6, 0), turn=-12, hidden=True)
    _storage_left()
    hardware.pipe_run([(-2.1, -0.1, 2.35), (2.1, -0.1, 2.35)], 0.03, IRON, 1.5)
    signs.stain(1.2, 1.0, "#201a12", 0.5, runs=True, seed=3, at=(0.4, 0, 2.0))
    lamps.pendant(0, at=(0.2, -1.7, 2.6), drop=0.5, caged=True)
    point_lamp("#ffbc78", 60, (0.2, -1.7, 2.0), 0.12)
    area_lamp("#8ca8e0", 14, (0.6, -4.0, 1.6), (0, -1, 0.8), 2)
    point_lamp("#7090d0", 8, (1.5, -4.4, 1.0), 0.2)


def _storage_left():
    """By the left wall: cartons stacked on the wheel that came off the trolley, and the trolley on its side."""
    with thing("boxes", (-1.7, -1.55, 0)):
        clutter.carton((0.5, 0.42, 0.4), at=(0, 0, 0), turn=84)
        clutter.carton((0.46, 0.4, 0.36), at=(0.02, 0.02, 0.4), turn=97)
        clutter.carton((0.4, 0.34, 0.3), at=(-0.01, 0, 0.76), turn=80, opened=True)
    items.trolley_wheel(name="wheel", at=(-1.72, -1.58, 0), turn=(0, 0, 20), hidden=True)
    # Without its right wheel the trolley sits down on the bare end of its axle.
    with thing("broken", (-1.35, -2.75, 0), turn=(0, 0, 72)), thing(at=(0, 0, -0.055), turn=(0, 14, 0)):
        items.trolley()
    items.trolley_wheel(name="looseWheel", at=(-0.95, -2.55, 0), turn=(0, 0, 30), hidden=True)
    items.trolley(name="mended", at=(-1.35, -2.75, 0), turn=72, hidden=True)
    furniture.wall_shelf(1.2, 0.3, PINE, at=(-2.2, -0.9, 1.5), turn=90)
    for index, y in enumerate((-1.3, -0.9, -0.5)):
        clutter.tin(("#b03020", "#2c5480", "#c8a040")[index], 0.06, 0.15, at=(-2.05, y, 1.5))
    clutter.carton((0.5, 0.4, 0.35), CARDBOARD, at=(-1.75, -3.6, 0), turn=95)


def manifold():
    """The stove's gas manifold, lying face up: twenty tiles in their wells, the bottle's pipe in, the burners' out."""
    tray = paint("#1c2026", 0.2, "#3a2a20", rough=0.55, metal=0.4, size=0.08)
    # Machine-grey paint over steel, barely worn: a quiet backdrop that leaves the pipes to be read.
    block(
        (-0.52, 0.52),
        (-0.36, 0.36),
        (-0.04, 0),
        paint("#5a625c", 0.05, "#3a2a20", rough=0.75, dirt=0.25, size=0.25),
        0.01,
    )
    block((-0.3, 0.3), (-0.25, 0.25), (-0.002, 0.001), tray, 0)
    for x, y in _tile_centres():
        block((x - 0.054, x + 0.054), (y - 0.054, y + 0.054), (0.0008, 0.0016), plastic("#101214", 0.8), 0)
    inlet_y, outlet_y = _tile_centres()[5][1], _tile_centres()[14][1]
    left, right = _tile_centres()[0][0] - 0.0555, _tile_centres()[4][0] + 0.0555
    rod((-0.52, inlet_y, 0.02), (left, inlet_y, 0.02), 0.0125, YELLOW)
    rod((right, outlet_y, 0.02), (0.52, outlet_y, 0.02), 0.0125, YELLOW)
    for x, y in (left - 0.012, inlet_y), (right + 0.012, outlet_y):
        cylinder(0.017, 0.014, BRASS, (x, y, 0.02), (0, 90, 0), sides=6)
    signs.decal(pictures.flame_mark(), 0.09, at=(-0.42, inlet_y - 0.08, 0.001), turn=(-90, 0, 0))
    signs.decal(pictures.burner_mark(), 0.09, at=(0.42, outlet_y + 0.09, 0.001), turn=(-90, 0, 0))
    for x in -0.49, 0.49:
        for y in -0.33, 0.33:
            hardware.screw(0.008, STEEL, at=(x, y, 0.001), turn=(0, 0, 30))
    # Beside the outlet, the enamel plate that shows what the manifold wants.
    with thing(at=(0.355, -0.18, 0.0), turn=(-90, 0, 0)):
        box((0.136, 0.003, 0.155), ENAMEL, (0, -0.0015, 0), bevel=0.001)
        signs.decal(pictures.pipe_rule(), 0.13, worn=0, rough=0.75, at=(0, -0.003, 0))
        hardware.corner_screws(0.136, 0.155, 0.008, 0.004, at=(0, -0.003, 0))
    for index, sides in enumerate(TILES):
        x, y = _tile_centres()[index]
        pipe_tile(sides, len(sides) == 1, name=f"tile{index}", at=(x, y, 0.002))
    sun_lamp("#f0f4ff", 1.3, (0, 0, 1), 2)
    air(fill="#44484a", grime=0.3)
    sky("#1c2230")


# The open sides of each tile as drawn, which is also how it must stand: gas enters tile 5 from the left and
# leaves tile 14 at the right, and each single opening ends in a gauge.
TILES = ["E", "SW", "ES", "SW", "S", "SW", "NE", "NSW", "NE", "NW", "NES", "SW", "NES", "SW", "ES"]
TILES += ["N", "NE", "NW", "NE", "NW"]
PITCH = 0.111
# The grid's top left corner in the document, whose scene is a metre wide to 1036 units and centred on the origin.
GRID = (240.5, 160)


def tile_centre_in_document(index):
    row, column = divmod(index, 5)
    return GRID[0] + (column + 0.5) * 111, GRID[1] + (row + 0.5) * 111


def _tile_centres():
    return [((x - 518) / 1000, (360 - y) / 1000) for x, y in map(tile_centre_in_document, range(20))]
