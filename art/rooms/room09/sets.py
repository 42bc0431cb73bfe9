"""The yard at the blue hour, the tower's cabin, the playground behind the wire, and the gym's storage room.

The yard runs along +Y from the viewer to the outer wall. The watchtower stands at the right with its door up on a
landing; the chain-link fence on the left has the wire door, through which lies the playground. The playground is a
set of its own, as is the cabin at the top of the tower and the brick storage room at the back of the playground.
"""

import numpy as np
from kit.materials import glow, paint, plastic, printed
from kit.palette import BRASS, IRON, ZINC
from kit.shapes import block, box, chamber, cut, cylinder, lathe, panel, rod, tube, wall
from kit.stage import air, area_lamp, point_lamp, sky, spot_lamp, sun_lamp, thing
from kit.surfaces import concrete, masonry, painted_blocks
from props import clutter, doors, emblems, furniture, hardware, items, lamps, signs, skyline

from . import pictures
from .fittings import (
    BUMPERS,
    PEG_PITCH,
    PLATE_RADII,
    STAND,
    gas_station,
    manhole,
    memory_console,
    pipe_socket,
    plate,
    sequence_panel,
    stack_at,
    storage_console,
    torch_shelf,
    weight_bench,
    weight_tree,
)

TARMAC = concrete("#2c3038", coarse=0.95, dirt=0.6, cracks=0.45, wet=0.8)
TOWER_STONE = masonry("#7c8088", "#646870", "#3c3e44", block=(0.5, 0.25), joint=0.012)
YARD_BRICK = masonry("#6c4c44", "#5a3e38", "#3c3430", block=(0.23, 0.078), wet=0.25)
CONCRETE = concrete("#6c6e70", coarse=0.4, cracks=0.5)
DAWN = "#8ca8e8"
SEARCH = "#e8f2ff"
WARM = "#ffc080"

TOWER = (4.6, 2.0)  # the middle of the tower's front face
DOOR_SILL = 3.0
DOOR = (TOWER[0] - 0.35, TOWER[1], DOOR_SILL)
CONSOLE = (TOWER[0] + 0.55, TOWER[1] - 0.012, DOOR_SILL + 1.15)
FENCE_Y = 2.6
GATE = (-3.0, 1.3, 2.4)  # x, width, height of the wire door in the fence
LADDER_FOOT = (DOOR[0], TOWER[1] - 1.6)


def _blue_hour(horizon="#5c78b8", zenith="#0c1838", stars=0.35):
    sky(horizon, zenith, clouds="#7084b8", stars=stars)
    air(fill="#24324c", grime=0.45, exposure=1.15)


def _tower():
    """A square stone shaft, its door up on a concrete landing, and the glazed cabin on top."""
    x, y = TOWER
    wall(2.6, 7.6, TOWER_STONE, (x, y, 0), thickness=0.3, openings=[(DOOR[0] - x, DOOR_SILL, 0.95, 2.05)])
    block((x - 1.3, x - 1.0), (y + 0.3, y + 2.6), (0, 7.6), TOWER_STONE, 0)
    block((x + 1.0, x + 1.3), (y + 0.3, y + 2.6), (0, 7.6), TOWER_STONE, 0)
    block((x - 1.3, x + 1.3), (y + 2.3, y + 2.6), (0, 7.6), TOWER_STONE, 0)
    # The stair room behind the door, dim and warm.
    block((x - 1.0, x + 1.0), (y + 0.3, y + 2.3), (DOOR_SILL - 0.1, DOOR_SILL), CONCRETE, 0)
    block((x - 1.0, x + 1.0), (y + 0.3, y + 2.3), (DOOR_SILL + 2.4, DOOR_SILL + 2.5), CONCRETE, 0)
    tube([(x - 0.2, y + 2.2, DOOR_SILL), (x - 0.2, y + 1.0, DOOR_SILL + 2.4)], 0.03, IRON)
    tube([(x + 0.3, y + 2.2, DOOR_SILL), (x + 0.3, y + 1.0, DOOR_SILL + 2.4)], 0.03, IRON)
    point_lamp(WARM, 25, (x - 0.3, y + 1.2, DOOR_SILL + 2.0), 0.1)
    doors.steel_door(0.95, 2.05, paint("#3c5866", 0.5), IRON, hinged=-1, name="towerDoor", at=DOOR)
    # The landing and its railing; the ladder comes up at the left, where the rail stops.
    block((x - 1.1, x + 1.3), (y - 1.0, y), (DOOR_SILL - 0.18, DOOR_SILL), CONCRETE, 0.01)
    rail = [(x - 0.35, y - 1.0, DOOR_SILL), (x - 0.35, y - 1.0, DOOR_SILL + 1.0), (x + 1.25, y - 1.0, DOOR_SILL + 1.0)]
    tube([*rail, (x + 1.25, y - 1.0, DOOR_SILL), (x + 1.25, y, DOOR_SILL)], 0.025, IRON, bend=0.04)
    tube([(x + 1.25, y - 1.0, DOOR_SILL + 1.0), (x + 1.25, y, DOOR_SILL + 1.0)], 0.025, IRON)
    for along in np.linspace(x - 0.35, x + 1.25, 6)[1:-1]:
        rod((along, y - 1.0, DOOR_SILL), (along, y - 1.0, DOOR_SILL + 1.0), 0.012, IRON)
    for along in x - 0.9, x + 1.0:
        tube([(along, y, DOOR_SILL - 1.2), (along, y - 0.9, DOOR_SILL - 0.18)], 0.04, IRON, bend=0)
    memory_console(name="console", at=CONSOLE)
    lamps.bulkhead(60, WARM, at=(DOOR[0], y - 0.01, DOOR_SILL + 2.35))
    signs.decal(emblems.alone(emblems.crest, "#c8ccd0"), 0.7, 0.5, at=(x, y - 0.001, 6.2))
    signs.stain(2.4, 2.0, "#14100c", 0.5, runs=True, seed=4, at=(x, y - 0.002, 7.5))
    # The cabin, its windows dark, and the searchlight on its roof.
    block((x - 1.6, x + 1.6), (y - 0.3, y + 2.9), (7.6, 7.9), CONCRETE, 0.01)
    block((x - 1.45, x + 1.45), (y - 0.15, y + 2.75), (7.9, 8.8), TOWER_STONE, 0)
    block((x - 1.45, x + 1.45), (y - 0.15, y + 2.75), (8.8, 9.9), glow("#3a4a66", 0.6), 0)
    for along in np.linspace(x - 1.45, x + 1.45, 5):
        rod((along, y - 0.17, 8.8), (along, y - 0.17, 9.9), 0.05, IRON)
    block((x - 1.8, x + 1.8), (y - 0.5, y + 3.1), (9.9, 10.15), paint("#2c323c", 0.2, rough=0.4), 0.02)
    lamps.floodlight(0, SEARCH, tilt=-8, name="towerLight", at=(x, y + 1.0, 10.15), turn=20, scale=1.8)


def _fence():
    """Chain-link between the left of the yard and the tower, with the wire door in it."""
    x, width, height = GATE
    left, right = -14.0, TOWER[0] - 1.3
    for start, end in (left, x - width / 2 - 0.06), (x + width / 2 + 0.06, right):
        doors.fence(end - start, 3.0, ZINC, bay=2.6, at=((start + end) / 2, FENCE_Y, 0))
    for side in -1, 1:
        cylinder(0.05, 3.2, ZINC, (x + side * (width / 2 + 0.05), FENCE_Y, 1.6), bevel=0)
    with thing("wireGate", (x - width / 2, FENCE_Y, 0)):
        with thing(at=(width / 2, 0, 0)):
            frame = [(-width / 2 + 0.05, 0, 0.08), (width / 2 - 0.03, 0, 0.08), (width / 2 - 0.03, 0, height)]
            tube([*frame, (-width / 2 + 0.05, 0, height), frame[0]], 0.024, ZINC, bend=0.05)
            rod((-width / 2 + 0.05, 0, height / 2), (width / 2 - 0.03, 0, height / 2), 0.016, ZINC)
            doors.wire_mesh(width - 0.1, height - 0.12, ZINC, at=(0.01, 0.004, 0.1))
            with thing("lock", (width / 2 - 0.04, -0.03, height / 2)):
                hardware.chain((0, 0, 0.12), (0.16, 0.05, -0.08), 0.04, 0.035)
                box((0.07, 0.03, 0.08), BRASS, (0.02, -0.01, -0.1), bevel=0.008)
    signs.enamel_sign(
        signs.sign_face(emblems.warning, "#1c1a18", "#e0b020", 1), 0.34, at=(x + 1.6, FENCE_Y - 0.03, 1.6)
    )


def _searchlights():
    """The lamps on the outer wall and the tower. The things "lights" hold what shines while they are on."""
    with thing("lights"):
        for x, towards, sweep in (-9.5, (-5, 9, 0), (-30, 26, 24)), (10.5, (9, 10, 0), (34, 20, 26)):
            spot_lamp(SEARCH, 2500, (x, 15.0, 8.2), towards, 18, 0.4, 0.6)
            lamps.beam((x, 15.2, 8.3), sweep, (0.3, 3.2), SEARCH, 0.3)
        spot_lamp(SEARCH, 2500, (TOWER[0], TOWER[1] + 0.4, 10.5), (-5, 6, 0), 16, 0.4, 0.6)
        lamps.beam((TOWER[0] - 0.3, TOWER[1] + 0.8, 10.6), (-20, 16, 15), (0.3, 3.0), SEARCH, 0.32)
    for x in -9.5, 10.5:
        box((0.5, 0.5, 0.1), IRON, (x, 15.5, 7.85))
        lamps.floodlight(0, SEARCH, tilt=-20, name=f"wallLight{'Left' if x < 0 else 'Right'}", at=(x, 15.3, 7.9),
                         turn=180 if x < 0 else 160, scale=1.6)  # fmt: skip


LIGHTS_ON = ("lights", "towerLight/light", "wallLightLeft/light", "wallLightRight/light")


def yard():
    _blue_hour()
    block((-40, 40), (-30, 60), (-0.2, 0), TARMAC, 0)
    block((-1.5, 1.5), (-30, FENCE_Y), (-0.19, 0.004), concrete("#3a3c42", coarse=0.8, wet=0.9), 0)
    skyline.prison_wall(70, 6.5, at=(0, 16, 0))
    skyline.cell_block(30, 3, at=(-16, 22, 0), lit=0.1)
    skyline.cell_block(24, 4, at=(18, 23, 0), lit=0.08, seed=3)
    _tower()
    _fence()
    _searchlights()
    items.ladder(3.4, name="ladder", at=(-0.3, -4.3, 0.045), turn=(90, 0, 66))
    items.ladder(3.4, name="ladderUp", at=(LADDER_FOOT[0] - 0.05, LADDER_FOOT[1], 0), turn=(-16, 0, 0), hidden=True)
    # What lies about: drums by the fence, a barrow, the drain, the guard's bench.
    for index, at in enumerate([(-7.5, 1.8, 0), (-6.8, 1.9, 0), (-7.2, 1.0, 0)]):
        clutter.oil_drum(paint(("#3c5a44", "#6c3c2c", "#3c4c5c")[index], 0.7, "#5c3420", size=0.5), at=at)
    furniture.bench(1.8, at=(-5.5, -1.0, 0), turn=8)
    hardware.floor_drain(0.2, at=(1.4, -2.5, 0.002))
    clutter.litter(6, 4, 60, 6, at=(0, -3, 0), size=0.05)
    # The playground seen through the wire: the storage block and the dark shapes of the gym.
    block((-9, 0), (9, 12), (0, 3.4), YARD_BRICK, 0.01)
    lamps.bulkhead(30, WARM, at=(-3.5, 8.99, 2.6))
    for x in -6, -1:
        tube([(x, 5.5, 0), (x, 5.5, 2.4), (x + 1.4, 5.5, 2.4), (x + 1.4, 5.5, 0)], 0.04, paint("#8c2c24", 0.5))
    # The dawn is still behind the outer wall: the sky lights the yard from high up, and the wet tarmac mirrors it.
    sun_lamp(DAWN, 1.6, (-0.3, 0.6, 1), 4)
    area_lamp("#6c88c8", 1400, (0, -22, 16), (0, 0, 2), 14)


PANEL = (-1.4, -0.8, 1.2)  # on the cabin's left wall
SOCKET = (1.4, -0.8, 1.15)  # on its right wall


def cabin():
    """The top of the tower: the panel on the left wall, the pipe socket on the right, and the patrol's plan."""
    _blue_hour("#5c78b8", "#14204a", stars=0.2)
    walls = painted_blocks("#6c7c74", dado="#34403c", dado_height=1.0, peel=0.5)
    windows = [(side * 1.06, 1.1, 0.56, 0.9) for side in (-1, 1)]
    chamber(2.8, 3.4, 2.6, walls, concrete("#4c4e50", coarse=0.5), concrete("#5c5e5c"), back=windows)
    for side in -1, 1:
        doors.barred_window(0.56, 0.9, IRON, at=(side * 1.06, 0, 1.1), glazed=True)
    skyline.prison_wall(60, 6.5, at=(0, 18, -3.5))
    skyline.cell_block(30, 3, at=(6, 30, -3.5), lit=0.1)
    signs.pinned_paper(pictures.yard_plan(), 1.3, "#c83c24", at=(0, 0, 1.45), curl=0.01)
    sequence_panel(name="panel", at=PANEL, turn=90)
    pipe_socket(name="socket", at=SOCKET, turn=-90)
    furniture.table(0.7, 0.45, 0.76, at=(0.9, -2.0, 0), turn=90)
    clutter.mug(at=(0.85, -2.1, 0.76))
    furniture.chair(at=(0.3, -1.9, 0), turn=-70)
    hardware.conduit([(-1.2, 2.35), (1.2, 2.35)], [(0, 2.35)])
    lamps.pendant(60, WARM, at=(0, -1.5, 2.6), drop=0.5)
    sun_lamp(DAWN, 2.0, (0.2, 1, 0.3), 2)
    area_lamp("#7c98d8", 30, (0, -3.2, 1.8), (0, 0, 1.2), 2)


COURT = concrete("#343840", coarse=0.9, dirt=0.6, cracks=0.5, wet=0.55)
STORE = (1.2, 7.0)  # the middle of the storage room's door, in its front wall
STORE_DOOR = (1.2, 1.0, 2.1)
STORE_CONSOLE = (2.2, 6.99, 1.25)
RACK = (-2.6, 4.6)
BENCH = (2.0, 2.4)
BENCH_MOVED = (1.2, 0.3, 0)
PLATES = ("large", "middle", "small")


def playground():
    """The yard behind the wire: tarmac with faded lines, the weight tree and bench, and the storage block."""
    _blue_hour("#7088c0", "#142450", stars=0.15)
    ground = block((-30, 30), (-20, 40), (-0.2, 0), COURT, 0)
    cut(ground, cylinder(0.335, 0.6, plastic("#1c1e1c", 0.9), (BENCH[0] + 0.05, BENCH[1] - 0.1, -0.1), bevel=0))
    panel((9, 9), printed(pictures.court_lines(), 0.1, 0.5, worn=0.3), (0, 2.5, 0.003))
    for x in -5.5, 5.5:
        doors.fence(12, 3.0, ZINC, at=(x, -1.5, 0), turn=90 if x < 0 else -90)
    # The storage block: brick under a concrete lintel, its door and console.
    x, width, height = STORE_DOOR
    wall(12, 3.4, YARD_BRICK, (0, STORE[1], 0), thickness=0.3, openings=[(x, 0, width, height)])
    # The block is solid but for the storage room behind the door, seen when it stands open.
    for left, right in (-6, x - 0.65), (x + 0.65, 6):
        block((left, right), (STORE[1] + 0.3, STORE[1] + 4), (0, 3.4), YARD_BRICK, 0)
    block((x - 0.65, x + 0.65), (STORE[1] + 0.3, STORE[1] + 4), (2.5, 3.4), YARD_BRICK, 0)
    block((-6.1, 6.1), (STORE[1] - 0.15, STORE[1] + 0.4), (3.4, 3.6), CONCRETE, 0.01)
    doors.steel_door(width, height, paint("#6c5a3c", 0.55), IRON, hinged=1, name="storeDoor", at=(x, STORE[1], 0))
    block((x - 0.6, x + 0.6), (STORE[1], STORE[1] + 3), (-0.01, 0.002), CONCRETE, 0)
    with thing("storeInside"):
        block((x - 0.6, x + 0.6), (STORE[1] + 0.3, STORE[1] + 3), (0, 0.01), concrete("#5a5650"), 0)
        block((x - 0.6, x + 0.6), (STORE[1] + 2.6, STORE[1] + 2.7), (0, 2.4), concrete("#7a7466"), 0)
        furniture.shelving(1.0, 0.4, at=(x - 0.1, STORE[1] + 2.3, 0))
        point_lamp(WARM, 40, (x, STORE[1] + 1.5, 2.2), 0.1)
    storage_console(name="storeConsole", at=STORE_CONSOLE)
    hardware.conduit([(STORE_CONSOLE[0], 1.45), (STORE_CONSOLE[0], 3.2)], [])
    lamps.bulkhead(45, WARM, at=(x, STORE[1] - 0.01, 2.75))
    signs.decal(emblems.alone(emblems.crest, "#c8c4b8"), 0.5, 0.5, at=(-2.2, STORE[1] - 0.01, 2.6))
    lamps.bulkhead(30, WARM, at=(RACK[0], STORE[1] - 0.01, 2.5))
    # The weight tree by the wall, under its faded sign.
    with thing("rack", (RACK[0], RACK[1], 0)):
        weight_tree()
        for number, x in enumerate((-PEG_PITCH, 0, PEG_PITCH), 1):
            with thing(f"stack{number}", hidden=number > 1):
                stack_at(x)
        # The plates of the puzzle's close-up, one at a time, on the right peg's foot; the scene lifts them.
        for name, radius, material in zip(PLATES, PLATE_RADII, BUMPERS):
            with thing(name, (PEG_PITCH, 0, STAND + 0.08), hidden=True):
                plate(radius, material)
    signs.enamel_sign(pictures.hanoi_sign(), 0.42, at=(RACK[0] - 0.35, STORE[1] - 0.01, 1.3))
    spot_lamp("#e0e8ff", 260, (RACK[0] + 0.6, RACK[1] - 2.2, 2.6), (RACK[0], RACK[1], 0.6), 45, 0.8, 0.3)
    # The bench over the sewer lid.
    manhole(name="manhole", at=(BENCH[0] + 0.05, BENCH[1] - 0.1, 0))
    with thing("bench", (BENCH[0], BENCH[1], 0)):
        weight_bench()
        with thing("bar", (0, 0.43, 1.03)):
            items.big_pipe(1.3, at=(0.05, 0, -0.05))
        with thing("weight", (-0.52, 0.43, 1.03)):
            plate(0.2, BUMPERS[0], at=(0, 0, 0), turn=(0, 90, 0))
    with thing("weightDown", (BENCH[0] - 1.8, BENCH[1] + 0.3, 0), hidden=True):
        plate(0.2, BUMPERS[0], at=(0, 0, 0.002), turn=(0, 0, 30))
    items.bottles_torch(name="bottles", at=(BENCH[0] - 0.55, BENCH[1] - 0.45, 0), turn=20, hidden=True)
    with thing("puddle", hidden=True):
        signs.stain(1.2, 0.8, "#101418", 0.6, rough=0.1, seed=7, at=(-0.6, 0.6, 0.006), turn=(-90, 0, 0))
    # Clutter of the playground: a basketball pole, a ball, cones.
    tube([(-4.6, 6.5, 0), (-4.6, 6.5, 3.1), (-4.6, 6.0, 3.3)], 0.06, paint("#3c4c6c", 0.6))
    box((1.2, 0.05, 0.8), plastic("#d8d4c8", 0.5), (-4.6, 5.9, 3.4))
    cylinder(0.23, 0.02, paint("#c85020", 0.4), (-4.6, 5.6, 3.05), bevel=0)
    for x, y in (-1.4, 0.2), (-0.9, 1.4):
        lathe([(0.16, 0), (0.16, 0.03), (0.11, 0.03), (0.03, 0.42), (0, 0.42)], plastic("#e86020", 0.5), at=(x, y, 0))
    lamps.floodlight(0, SEARCH, lit=False, tilt=30, at=(5.4, 6.8, 3.4), turn=200)
    # The outer wall closes the playground, and the tower looks over it from the yard.
    skyline.prison_wall(60, 6.5, at=(0, 14, 0))
    for x in -13, 13:
        skyline.prison_wall(40, 6.5, at=(x, 0, 0), turn=90 if x > 0 else -90)
    skyline.watchtower(8, at=(-9, 11, 0), lit=False)
    spot_lamp("#d8e4ff", 600, (4.5, 0.0, 4.5), (BENCH[0], BENCH[1], 0.4), 40, 0.8, 0.3)
    sun_lamp(DAWN, 2.4, (-0.4, 1, 0.3), 2)
    area_lamp("#7c98d8", 700, (0, -14, 6), (0, 4, 1), 8)


def storage():
    """The gym's storage room: the table with the empty bottles, the torch's shelf, the clock and the gas station."""
    air(fill="#3a3428", grime=0.6, exposure=1.1)
    walls = painted_blocks("#a89c84", dado="#5c4c3c", dado_height=1.1, peel=0.6)
    chamber(4.2, 3.6, 2.7, walls, concrete("#5a5650", coarse=0.5, dirt=0.9), concrete("#6c6a62"))
    with thing("table", (-1.1, -0.45, 0)):
        furniture.table(1.3, 0.65, 0.8, shelf=True, at=(0, 0, 0))
        clutter.carton(at=(-0.4, 0.05, 0.22))
        items.bottles_collect(name="bottles", at=(0.1, -0.05, 0.8), turn=-10)
        clutter.tin(at=(0.5, 0.17, 0.8))
    torch_shelf(name="shelf", at=(-1.1, -0.02, 1.62))
    with thing("torchDown", (-1.45, -0.35, 0.8), hidden=True):
        items.torch(turn=-25)
    furniture.shelving(1.1, 0.4, at=(0.2, -0.22, 0))
    for index, at in enumerate([(-0.1, -0.25, 0.6), (0.35, -0.25, 1.05), (0.0, -0.25, 1.5)]):
        clutter.carton((0.35, 0.3, 0.25), at=at)
    clutter.sack(at=(0.5, -0.3, 0.12), height=0.45)
    with thing("station", (1.55, -0.02, 0)):
        gas_station()
    with thing("cylinders", (1.55, -0.17, 0.03), hidden=True):
        items.bottles_collect(at=(0, -0.01, 0))
    clutter.clock(10, 15, 0.24, face=pictures.gas_clock_face(), at=(0.2, -0.005, 2.2))
    for x in -1.9, 1.95:
        hardware.pipe_run([(x, -0.08, 0.05), (x, -0.08, 2.65)], 0.03, IRON, 0)
    clutter.extinguisher(at=(-1.9, -1.0, 0))
    lamps.pendant(120, WARM, at=(0.0, -1.4, 2.7), drop=0.45, caged=True)
    area_lamp("#a0b0d0", 30, (0, -3.4, 1.6), (0, 0, 1.2), 1.5)
    point_lamp("#ffd8a8", 10, (-0.6, -2.5, 1.8), 0.2)
