"""The second main hallway, and the crossing behind its blocked door with the two ways that branch off it.

One set. The main hallway runs along +Y from y = -9 to its end wall at y = 0, where the blocked door stands. Behind
that wall lies the crossing, up to y = 4.4; its side gates open at y = 2.6 into the left way (to the garage, along -X)
and the right way (to the chair room, along +X). The sun is rising behind the crossing's far wall.
"""

from kit.materials import metal, paint, plastic, printed, wood
from kit.palette import IRON, RUST
from kit.shapes import block, box, chamber, panel, rod, wall
from kit.stage import UPRIGHT, air, area_lamp, point_lamp, sky, sun_lamp, thing
from kit.surfaces import concrete, painted_blocks, tiles
from props import clutter, doors, furniture, hardware, items, lamps, plumbing, signs, skyline
from props.locks import drums

from . import pictures

WIDTH, LENGTH, HEIGHT = 2.8, 7.6, 3.0
WALLS = painted_blocks("#cdc2a8", dado="#7c201c", dado_height=1.15, peel=0.5)
FLOOR = tiles("#8a7c6a", "#7a6c5c", size=(0.4, 0.4), grout="#4a4038", rough=0.2, dirt=0.7, cracks=0.3)
CEILING = concrete("#a09a8c", coarse=0.2)
DAWN = "#ffc89a"
ARMORY_PAINT = paint("#56603a", 0.45, "#2c2a20", rough=0.4, metal=0.3)
SEALED_PAINT = paint("#6c5a4c", 0.7, "#3a2418", rough=0.5, metal=0.4)
# The openings: which wall, how far along, and how wide.
HOSPITAL_DOOR, ARMORY_DOOR = (-1, -4.7, 1.0), (1, -2.7, 1.1)
CONSOLE = (WIDTH / 2, -3.85, 1.38)
CONSOLE_PITCH = 0.05
CROSS_WIDTH, CROSS_END = 2.7, 4.4
GATE_Y, GATE_WIDTH, GATE_HEIGHT = 2.6, 1.5, 2.35
WAY_LENGTH = 4.2


def _side_door(door, build, **options):
    side, y, _ = door
    with thing(at=(side * WIDTH / 2, y, 0), turn=-side * 90):
        return build(**options)


def _room_beyond(door, depth, walls, floor, lamp):
    """A room behind a side door of the main hallway, just deep enough to be seen into, with its own light."""
    side, y, _ = door
    near = side * (WIDTH / 2 + 0.24)
    far = near + side * depth
    xs = sorted((near, far))
    block(xs, (y - 1.4, y + 1.4), (-0.1, 0), floor, bevel=0)
    block(xs, (y - 1.4, y + 1.4), (2.7, 2.8), CEILING, bevel=0)
    block(sorted((far, far + side * 0.1)), (y - 1.4, y + 1.4), (0, 2.7), walls, bevel=0)
    for end in -1, 1:
        block(xs, sorted((y + end * 1.4, y + end * 1.5)), (0, 2.7), walls, bevel=0)
    # Just inside the doorway, so that its light spills out over the hallway's floor.
    point_lamp(*lamp, (near + side * 0.7, y, 2.2), 0.15)


def _hospital():
    side, y, width = HOSPITAL_DOOR
    glass = plastic("#cfe4dc", 0.15, dirt=0.3)
    _side_door(HOSPITAL_DOOR, doors.wooden_door, width=width, hinged=-1, opened=-80, pane=glass, name="hospitalDoor")
    _room_beyond(HOSPITAL_DOOR, 2.4, tiles("#a8d4c0", size=(0.15, 0.15)), tiles("#cfd6cc"), ("#d8fff0", 90))
    with thing(at=(side * WIDTH / 2 - 1.2, y + 0.9, 0), turn=90):
        furniture.locker(plastic("#e8ece4", 0.3), width=0.5, height=1.8)
    signs.enamel_sign(pictures.hospital_sign(), 0.26, at=(-WIDTH / 2 + 0.003, y, 2.35), turn=90)


def _armory():
    side, y, width = ARMORY_DOOR
    _side_door(ARMORY_DOOR, doors.steel_door, width=width, height=2.15, material=ARMORY_PAINT, name="armoryDoor")
    olive = painted_blocks("#6a7048", dado="#3a4028", dado_height=1.0)
    _room_beyond(ARMORY_DOOR, 2.6, olive, concrete("#6c6c64"), ("#f4f8ff", 120))
    # A glimpse of the racks, seen only when the door stands open.
    with thing(at=(WIDTH / 2 + 2.7, y, 0), turn=90):
        doors.wire_mesh(2.0, 2.0, at=(0, 0.05, 0.3))
        for x in -0.7, -0.35, 0, 0.35, 0.7:
            rod((x, 0.12, 0.5), (x + 0.02, 0.1, 1.6), 0.02, IRON)
    signs.enamel_sign(pictures.armory_sign(), 0.24, at=(WIDTH / 2 - 0.003, y, 2.4), turn=-90)
    # A lamp of its own between the door and its console, so that the lock is the brightest thing on that wall.
    lamps.bulkhead(9, at=(WIDTH / 2, y - 0.92, 2.2), turn=-90)
    with thing(at=CONSOLE, turn=-90):
        box((0.38, 0.02, 0.36), IRON, (0, -0.01, 0.03), bevel=0.006)
        drums(5, 9, None, CONSOLE_PITCH, metal("#9c9478", 0.35), headroom=0.065, at=(0, -0.02, 0))
        top = 0.95 * CONSOLE_PITCH + 0.033
        signs.decal(pictures.console_signs(), 0.295, 0, at=(0, -0.02 - 0.22 * CONSOLE_PITCH - 0.0005, top))
        hardware.conduit([(0.0, 0.2), (0.0, 1.6)], at=(0, 0, 0))


def _sealed_door():
    """The door at the hallway's end: welded shut and barred, so that only a blast will open it."""
    doors.door_frame(1.0, 2.1, IRON, at=(0, 0, 0))
    with thing("sealedDoor"):
        doors.steel_door(1.0, 2.1, SEALED_PAINT, IRON, lock=False)
        for z in 0.55, 1.55:
            box((1.34, 0.07, 0.14), RUST, (0, -0.07, z), bevel=0.006)
            for x in -0.62, 0.62:
                hardware.bolt(0.018, at=(x, -0.105, z))
        signs.enamel_sign(pictures.no_entry(), 0.26, at=(0, -0.035, 1.05))
        hardware.chain((-0.45, -0.11, 1.0), (0.45, -0.11, 1.0), 0.18)
    items.bomb(name="bomb", at=(0.12, -0.2, 0), turn=-25, scale=1.5, hidden=True)
    with thing("blast", hidden=True):
        # The leaf is thrown into the crossing, and the wall round the doorway is scorched.
        with thing(at=(-0.6, 0.95, 0.06), turn=(-84, 0, 34)):
            box((0.98, 0.06, 2.0), SEALED_PAINT, (0, 0, 1.0), bevel=0.01)
        box((1.3, 0.07, 0.14), RUST, (-0.7, 0.8, 0.07), 38)
        box((1.3, 0.07, 0.14), RUST, (0.9, -1.2, 0.07), -62)
        soot = printed(pictures.soot(2.8, 2.9, (-0.5, 0, 0.5, 2.1)), age=0, rough=0.9)
        panel((2.8, 2.9), soot, (0, -0.003, 1.45), UPRIGHT)
        with thing(at=(0, -0.6, 0.001), turn=(-90, 0, 0)):
            signs.stain(1.6, 1.4, "#100a06", 0.7, seed=7)
        for x, y, seed in (-0.5, -0.5, 1), (0.4, -0.9, 2), (0.1, 0.6, 3), (-0.3, 1.1, 4), (0.7, -0.3, 5):
            items.brick(seed=seed, at=(x, y, 0.033), turn=seed * 47)
        clutter.litter(1.4, 1.2, 60, seed=3, at=(0, -0.4, 0), colour="#5a5048", size=0.04)


def _main_hallway():
    windows = [(y, 2.05, 0.9, 0.65) for y in (-6.3, -1.7)]
    chamber(
        WIDTH,
        LENGTH,
        HEIGHT,
        WALLS,
        FLOOR,
        CEILING,
        back=[(0, 0, 1.0, 2.1)],
        left=[(HOSPITAL_DOOR[1], 0, 1.0, 2.05), *windows],
        right=[(ARMORY_DOOR[1], 0, 1.1, 2.15)],
    )
    for y, *_ in windows:
        doors.barred_window(0.9, 0.65, at=(-WIDTH / 2, y, 2.05), turn=90)
    _hospital()
    _armory()
    _sealed_door()
    for y in -5.6, -1.6:
        lamps.bulkhead(28, at=(0, y, HEIGHT - 0.002), turn=(90, 0, 0))
    hardware.pipe_run([(-1.3, -LENGTH - 0.3, 2.82), (-1.3, 0.1, 2.82)], 0.05, IRON, 1.4)
    hardware.pipe_run(
        [(1.32, -LENGTH - 0.3, 2.7), (1.32, -0.05, 2.7), (1.32, -0.05, 0.06)], 0.025, paint("#8c2420", 0.5)
    )
    furniture.bench(1.4, at=(WIDTH / 2 - 0.25, -5.9, 0), turn=-90)
    clutter.extinguisher(at=(-WIDTH / 2 + 0.12, -1.1, 0.5), turn=90)
    plumbing.radiator(7, at=(-WIDTH / 2, -3.1, 0.12), turn=90)
    clutter.bucket(at=(0.95, -0.6, 0), contents="#3a3024")
    clutter.mop(at=(1.15, -0.35, 0), turn=-20)
    signs.pinned_paper(signs.notice(3), 0.3, at=(-WIDTH / 2, -3.2, 1.6), turn=90)
    hardware.floor_drain(at=(0.1, -3.4, 0))


def _gate(side):
    """An open barred gate in a side wall of the crossing."""
    with thing(at=(side * CROSS_WIDTH / 2, GATE_Y, 0), turn=-side * 90):
        doors.door_frame(GATE_WIDTH, GATE_HEIGHT, IRON, 0.07, 0.34)
        doors.barred_gate(GATE_WIDTH - 0.14, GATE_HEIGHT - 0.07, hinged=-1, opened=-90, lock=False)


def _way(side, end):
    """A hallway off the crossing, `WAY_LENGTH` long, towards its end wall's `end` door."""
    near, far = side * CROSS_WIDTH / 2, side * (CROSS_WIDTH / 2 + WAY_LENGTH)
    xs = sorted((near, far))
    ys = GATE_Y - GATE_WIDTH / 2 - 0.1, GATE_Y + GATE_WIDTH / 2 + 0.1
    block(xs, ys, (-0.1, 0), FLOOR, bevel=0)
    block(xs, ys, (2.6, 2.7), CEILING, bevel=0)
    middle = (near + far) / 2
    wall(WAY_LENGTH, 2.6, WALLS, (middle, ys[0], 0), 180)
    wall(WAY_LENGTH, 2.6, WALLS, (middle, ys[1], 0))
    with thing(at=(far, GATE_Y, 0), turn=-side * 90):
        wall(ys[1] - ys[0] + 0.48, 2.6, WALLS, openings=end)
    lamps.bulkhead(16, at=(middle, GATE_Y, 2.598), turn=(90, 0, 0))
    hardware.pipe_run([(near, ys[1] - 0.08, 2.45), (far, ys[1] - 0.08, 2.45)], 0.035, IRON, 1.2)


def _garage_end():
    """The left way ends at the garage's shutter, half up, with the sunrise under it."""
    far = -(CROSS_WIDTH / 2 + WAY_LENGTH)
    _way(-1, [(0, 0, 1.5, 2.2)])
    with thing(at=(far, GATE_Y, 0), turn=90):
        doors.door_frame(1.5, 2.2, paint("#d8a020", 0.6), 0.1)
        with thing("shutter"):
            for z in [1.1 + 0.1 * slat for slat in range(11)]:
                box((1.5, 0.04, 0.095), paint("#8c9094", 0.5, metal=0.5), (0, 0.06, z + 0.05), bevel=0.006)
        box((1.5, 0.06, 0.05), IRON, (0, 0.04, 1.1))
        signs.enamel_sign(pictures.garage_sign(), 0.32, at=(0, -0.003, 2.35))
    # The garage beyond, lit by the sun under its open gate.
    block((far - 5, far - 0.24), (GATE_Y - 2.5, GATE_Y + 2.5), (-0.1, 0), concrete("#6c6860", wet=0.3), bevel=0)
    block((far - 5, far - 0.24), (GATE_Y - 2.5, GATE_Y + 2.5), (3.5, 3.6), CEILING, bevel=0)
    block((far - 5.1, far - 5), (GATE_Y - 2.5, GATE_Y + 2.5), (0, 3.5), concrete("#8c8478"), bevel=0)
    clutter.oil_drum(at=(far - 1.2, GATE_Y - 0.6, 0))
    area_lamp("#ff9a50", 260, (far - 4.6, GATE_Y, 0.6), (far, GATE_Y, 0.3), 1.6)
    clutter.crate(at=(far + 1.5, GATE_Y - 0.5, 0), turn=84)
    with thing(at=(far + 1.2, GATE_Y - 0.6, 0), turn=(0, 0, 10)):
        signs.stain(0.6, 0.5, "#0c0a08", 0.7, seed=9, rough=0.1, turn=(-90, 0, 0), at=(0, 0, 0.001))


def _chair_end():
    """The right way ends at the chair room's oak door, ajar on its one lamp."""
    far = CROSS_WIDTH / 2 + WAY_LENGTH
    _way(1, [(0, 0, 1.0, 2.1)])
    with thing(at=(far, GATE_Y, 0), turn=-90):
        doors.wooden_door(1.0, 2.1, wood("#6a4424", "#34200e", "z", 0.3), hinged=1, opened=-58, name="chairDoor")
        signs.enamel_sign(pictures.chair_sign(), 0.22, at=(0, -0.003, 2.33))
    block((far + 0.24, far + 4), (GATE_Y - 2, GATE_Y + 2), (-0.1, 0), wood("#5a3c22", "#2c1c0e"), bevel=0)
    block((far + 0.24, far + 4), (GATE_Y - 2, GATE_Y + 2), (2.8, 2.9), CEILING, bevel=0)
    block((far + 4, far + 4.1), (GATE_Y - 2, GATE_Y + 2), (0, 2.8), painted_blocks("#6c5c48"), bevel=0)
    lamps.pendant(60, at=(far + 1.6, GATE_Y + 0.3, 2.8), drop=0.9, angle=120)
    furniture.bench(1.3, at=(far - 1.6, GATE_Y - 0.72, 0), turn=180)
    clutter.bucket(at=(far - 0.6, GATE_Y + 0.7, 0), contents="#a08860")


def _crossing():
    y0 = 0.24
    depth = CROSS_END - y0
    middle = (y0 + CROSS_END) / 2
    block((-CROSS_WIDTH / 2, CROSS_WIDTH / 2), (y0 - 0.1, CROSS_END), (-0.1, 0), FLOOR, bevel=0)
    block((-CROSS_WIDTH / 2, CROSS_WIDTH / 2), (y0 - 0.1, CROSS_END), (HEIGHT, HEIGHT + 0.1), CEILING, bevel=0)
    wall(CROSS_WIDTH + 0.48, HEIGHT, WALLS, (0, CROSS_END, 0), openings=[(0, 0.8, 1.5, 1.6)])
    for side in -1, 1:
        along = [(-side * (GATE_Y - middle), 0, GATE_WIDTH, GATE_HEIGHT)]
        wall(depth, HEIGHT, WALLS, (side * CROSS_WIDTH / 2, middle, 0), -side * 90, openings=along)
        _gate(side)
    doors.barred_window(1.5, 1.6, at=(0, CROSS_END, 0.8))
    # Either side of the window, a sign that points to where each gate leads.
    signs.enamel_sign(pictures.garage_sign(-1), 0.3, at=(-1.03, CROSS_END - 0.003, 1.85))
    signs.enamel_sign(pictures.chair_sign(1), 0.24, at=(1.03, CROSS_END - 0.003, 1.85))
    skyline.prison_wall(at=(0, 26, -4.5))
    skyline.watchtower(8, lit=False, at=(5, 30, -4.5))
    # The battery, set down where the first sun falls through the window.
    items.accumulator(name="carBattery", at=(0.45, 2.85, 0), turn=-16, scale=1.15)
    clutter.crate(at=(-0.8, CROSS_END - 0.4, 0), turn=-8)
    clutter.carton(at=(-0.9, CROSS_END - 0.5, 0.45), turn=14, opened=True)
    hardware.pipe_run(
        [(0.1 - CROSS_WIDTH / 2, 0.3, 2.8), (0.1 - CROSS_WIDTH / 2, CROSS_END - 0.1, 2.8)], 0.04, IRON, 1.2
    )
    point_lamp("#ffd8b0", 18, (0, 1.2, 2.6), 0.2)


def _dawn():
    sky("#ffc890", "#7088bc", clouds="#f4a07c")
    air(fill="#3e3a40", grime=0.6, exposure=1.2)
    sun_lamp(DAWN, 10, (-0.5, 1, 0.85), 1.2)
    area_lamp("#a4b0cc", 26, (0.4, -LENGTH - 0.5, 1.8), (0, -3, 1.2), 2)


def hallways():
    _dawn()
    _main_hallway()
    _crossing()
    _garage_end()
    _chair_end()
