"""The works at the front of the prison, and the forecourt outside its door.

The works are one set: the generator hall, the hub, with the generator's room behind its yellow door on the left and
the marble lobby behind the door on the right, whose far end is the prison's front door. Each part has its own lamps,
which the scenes of the others switch off, so that no ray is spent on a lamp behind a wall.
"""

from math import cos, sin

import numpy as np
from kit.materials import glass, glow, haze, metal, paint, plastic, printed
from kit.palette import IRON, OAK, RUBBER, ZINC
from kit.shapes import ball, block, box, chamber, cylinder, panel, shadowless, tube
from kit.stage import UPRIGHT, air, area_lamp, point_lamp, sky, spot_lamp, sun_lamp, thing
from kit.surfaces import concrete, marble, masonry
from props import clutter, doors, emblems, furniture, hardware, items, lamps, landscape, signs, skyline

from . import pictures
from .dogs import sleeping_dog, snores, standing_dog
from .machinery import (
    CABINET,
    HAZARD,
    cable_path,
    console,
    fuse_box,
    generator,
    industrial_plug,
    inspection_lamp,
    lock_plate,
)

HALL_WALLS = concrete("#858377", dado="#34383a", dado_height=1.05, coarse=0.35, cracks=0.6)
HALL_FLOOR = concrete("#5a5a54", coarse=0.6, dirt=0.9, cracks=0.4)
HALL_CEILING = concrete("#6c6a62", coarse=0.3)
ENGINE_WALLS = masonry("#8c8676", "#a09a88", "#5c5850", block=(0.45, 0.225), joint=0.008)
LOBBY_WALLS = concrete("#c2b496", dado="#7c5a44", dado_height=1.25, coarse=0.1, dirt=0.5, cracks=0.3)
LOBBY_FLOOR = marble("#dcd6c8", "#7c766c", slab=(0.6, 0.6))
NIGHT = "#7a9cdc"
FLOOD = "#e4f0ff"

GENERATOR_DOOR = (-1.0, 1.3, 2.3)  # x, width, height in the hall's back wall
LOBBY_DOOR = (1.4, 1.2, 2.4)
LOCKS = (0.22, -0.02, 1.25)
CONSOLE = (-2.75, -0.02, 0)
ENGINE = (-2.375, 4.8)  # the middle of the generator room's back wall
ENGINE_SIZE = (4.25, 4.5, 3.2)
LOBBY = (2.2, 9.3)
LOBBY_SIZE = (4.4, 9.0, 4.4)
EXIT = (2.2, 1.8, 2.8)  # x, width, height of the front door in the lobby's back wall
FUSE_BOX = (-0.8, 4.8, 1.35)  # on the generator room's back wall
CABLE_OUTLET = (-0.6, 4.55, 0.35)
SOCKET = (-1.8, 3.13, 0.4)
PLUG_BOARD = (-2.75, -0.43, 0.39)


def _hall_walls():
    """Riveted iron plates to shoulder height, hazard stripes where the doors are, and the iron roof's girders."""
    pieces = [(-3.5, -1.74), (-0.26, 0.71), (2.09, 3.5)]
    for left, right in pieces:
        box((right - left, 0.012, 1.02), CABINET, ((left + right) / 2, -0.006, 0.53), bevel=0.004)
        hardware.riveted_border(right - left - 0.06, 0.96, 0.16, 0.008, IRON, at=((left + right) / 2, -0.013, 0.53))
    for x, width, height in GENERATOR_DOOR, LOBBY_DOOR:
        for side in -1, 1:
            _stripes(0.1, height + 0.1, (x + side * (width / 2 + 0.14), -0.035, (height + 0.1) / 2), seed=side + 7)
        _stripes(width + 0.38, 0.1, (x, -0.045, height + 0.16), seed=9)
        panel((width + 0.3, 0.28), printed(pictures.hazard(800, 160, 110, 0.55, 4), 0.3, 0.6), (x, -0.14, 0.002))
    for y in -0.6, -2.4, -4.2:
        box((7.0, 0.14, 0.26), IRON, (0, y, 3.27), bevel=0.008)
        box((7.0, 0.02, 0.26), IRON, (0, y, 3.27), bevel=0)
    for x in -3.46, 3.46:
        hardware.pipe_run([(x, -0.2, 3.0), (x, -4.9, 3.0)], 0.05, paint("#b8901c", 0.5, rough=0.4), 1.4)
    hardware.conduit([(-3.3, 2.6), (0.8, 2.6), (0.8, 2.7)], [(-2.2, 2.6), (0.3, 2.6)])
    for x in -1.75, 2.2:
        panel((0.1, 4.6), printed(pictures.floor_line(), 0.2, 0.5), (x, -2.6, 0.002))


def _stripes(width, height, at, turn=UPRIGHT, seed=1):
    d = pictures.hazard(round(width * 1000), round(height * 1000), 80, 0.35, seed)
    panel((width, height), printed(d, 0.2, 0.5), at, turn)


def _hall():
    openings = [(x, 0, width, height) for x, width, height in (GENERATOR_DOOR, LOBBY_DOOR)]
    chamber(7.0, 5.0, 3.4, HALL_WALLS, HALL_FLOOR, HALL_CEILING, back=openings)
    _hall_walls()
    x, width, height = GENERATOR_DOOR
    doors.steel_door(
        width, height, paint("#4c5458", 0.5), IRON, hinged=1, lock=False, name="generatorDoor", at=(x, 0, 0)
    )
    lock_plate(name="locks", at=LOCKS)
    for name, key, x in ("soapKey", items.soap_key, -0.14), ("toiletKey", items.toilet_key, 0.14):
        # Turned into the wall, tip first, with its bow upright.
        with thing(name, (LOCKS[0] + x, LOCKS[1] - 0.06, LOCKS[2]), 90, hidden=True), thing(turn=(90, 0, 0)):
            key(at=(0.0, 0, -0.01), scale=1.5)
    x, width, height = LOBBY_DOOR
    doors.steel_door(width, height, paint("#5c4a3e", 0.45), IRON, hinged=1, port=True, name="lobbyDoor", at=(x, 0, 0))
    console(name="console", at=CONSOLE)
    signs.enamel_sign(signs.sign_face(emblems.bolt, lines=1), 0.26, at=(-1.0, -0.02, 2.75))
    signs.enamel_sign(signs.sign_face(emblems.gate, lines=1), 0.22, at=(1.4, -0.02, 2.75))
    signs.stencilled("7", 0.36, "#1c1a18", at=(2.8, 0, 2.1))
    clutter.oil_drum(paint("#a8321c", 0.6), at=(3.0, -0.5, 0))
    clutter.oil_drum(paint("#2c4c6c", 0.6), at=(2.85, -1.15, 0), turn=40)
    clutter.extinguisher(at=(-3.3, -0.9, 0), turn=30)
    furniture.table(1.4, 0.6, 0.85, top=paint("#6c5a44", 0.6), frame=IRON, shelf=True, at=(2.85, -2.4, 0), turn=90)
    clutter.tin("#3c5a8c", 0.06, 0.16, at=(2.95, -2.0, 0.85))
    clutter.mug(at=(2.75, -2.7, 0.85), turn=40)
    for x, y in (-1.95, -0.4), (2.45, -0.4):
        cylinder(0.07, 0.9, HAZARD, (x, y, 0.45), bevel=0.01)
        for z in 0.25, 0.6:
            cylinder(0.072, 0.12, paint("#1c1a18", 0.4), (x, y, z), bevel=0.005)
    # A cable tray under the girders, its cables sagging out of it here and there.
    box((6.6, 0.4, 0.02), ZINC, (0, -1.5, 3.0), bevel=0.002)
    for side in -1, 1:
        box((6.6, 0.01, 0.08), ZINC, (0, -1.5 + side * 0.2, 3.04), bevel=0.002)
    hardware.cable([(-3.3, -1.45, 3.05), (-1.5, -1.55, 3.05), (0.4, -1.4, 3.05), (2.6, -1.5, 3.05)], 0.14, 0.012)
    # A hoist's chain hangs in front of the view, with its hook.
    hardware.chain((-1.25, -3.3, 3.4), (-1.25, -3.3, 1.95), link=0.06)
    tube([(-1.25, -3.3, 1.95), (-1.25, -3.3, 1.8), (-1.18, -3.3, 1.72), (-1.12, -3.3, 1.8)], 0.014, IRON, bend=0.04)
    hardware.floor_drain(at=(-0.3, -2.6, 0))
    clutter.carton(at=(2.8, -2.6, 0.22), size=(0.4, 0.4, 0.3), opened=True)
    with thing(at=(-3.0, -2.6, 0)):
        for z, radius in (0.02, 0.45), (0.6, 0.45):
            cylinder(radius, 0.04, paint("#8c6a44", 0.6), (0, 0, z + 0.02), bevel=0.01)
        cylinder(0.2, 0.6, paint("#8c6a44", 0.6), (0, 0, 0.32))
        tube(
            [(0.2 * cos(a), 0.2 * sin(a), 0.1 + a * 0.0128) for a in np.linspace(0, 40 * 3.1416, 400)],
            0.022,
            RUBBER,
            bend=0,
        )
    clutter.crate((0.7, 0.55, 0.5), at=(3.0, -2.3, 0), turn=-80, mark="7")
    signs.stain(1.2, 0.9, "#100c08", 0.55, at=(-3.1, -2.0, 0.003), turn=signs.FLAT)
    signs.stain(0.8, 0.6, "#201408", 0.6, runs=True, seed=4, at=(0.3, -0.01, 2.6))
    # Light: caged lamps over the doors, a cold tube, a hazard beacon, and the night's blue from the front.
    with thing("hallLights"):
        lamps.bulkhead(40, "#ffc880", at=(-1.0, -0.02, 3.0))
        lamps.bulkhead(12, "#ffd8a8", at=(LOCKS[0], -0.02, 1.75))
        lamps.bulkhead(30, "#ffc880", at=(1.4, -0.02, 3.0))
        lamps.pendant(260, "#fff0d8", at=(-2.2, -1.6, 3.4), drop=0.7, caged=True, angle=120)
        lamps.pendant(200, "#ffe8c8", at=(1.0, -1.9, 3.4), drop=0.7, caged=True, angle=120)
        with thing(at=(-0.3, -0.02, 2.55)):
            cylinder(0.06, 0.04, IRON, (0, -0.02, 0), UPRIGHT)
            shadowless(cylinder(0.05, 0.09, glow("#ff8818", 2.5), (0, -0.09, 0), UPRIGHT))
            point_lamp("#ff8a20", 6, (0, -0.3, 0), 0.05)
        area_lamp("#8ea8d8", 30, (0.5, -4.8, 2.0), (0, 0, 1.0), 2.5)


def _engine_room():
    width, depth, height = ENGINE_SIZE
    x, y = ENGINE
    door = (GENERATOR_DOOR[0] - x, 0, *GENERATOR_DOOR[1:])
    with thing(at=(x, y, 0)):
        chamber(width, depth, height, ENGINE_WALLS, HALL_FLOOR, HALL_CEILING, front=[door])
    generator(name="generator", at=(-2.75, 3.5, 0))
    fuse_box(name="fuseBox", at=FUSE_BOX)
    hardware.junction_box(at=(CABLE_OUTLET[0], 4.8, CABLE_OUTLET[2] + 0.1), scale=2.2)
    with thing("loose"):
        tube(cable_path(CABLE_OUTLET, (-1.15, 2.55), coils=1.2), 0.024, RUBBER, bend=0.1)
        industrial_plug(name="loosePlug", at=(-1.42, 2.42, 0.07), turn=(0, 0, 160))
    with thing("plugged", hidden=True):
        path = cable_path(CABLE_OUTLET, (-1.4, 2.3))[:-2] + [(-1.65, 2.45, 0.05), (SOCKET[0], 2.7, 0.3)]
        tube(path + [(SOCKET[0], SOCKET[1] - 0.31, SOCKET[2])], 0.024, RUBBER, bend=0.12)
        industrial_plug(at=(SOCKET[0], SOCKET[1] - 0.075, SOCKET[2]), turn=90)
    clutter.oil_drum(paint("#3c5a34", 0.7), at=(-4.0, 1.2, 0))
    clutter.bucket(at=(-3.6, 0.9, 0), contents="#1c140c")
    furniture.shelving(1.0, 0.35, at=(-3.4, 4.5, 0))
    for z in 0.6, 1.05, 1.5:
        clutter.tin("#a03024", at=(-3.65, 4.45, z + 0.01))
        clutter.carton(at=(-3.2, 4.45, z), size=(0.3, 0.25, 0.2))
    signs.stain(1.6, 1.2, "#0c0804", 0.7, seed=6, at=(-2.6, 2.7, 0.003), turn=signs.FLAT)
    signs.enamel_sign(
        signs.sign_face(emblems.warning, ground=pictures.YELLOW, sign=emblems.bolt), 0.3, at=(-0.27, 2.0, 1.7), turn=-90
    )
    with thing("engineLights"):
        lamps.bulkhead(30, "#ffd090", at=(-2.6, 4.78, 2.4))
        lamps.pendant(90, "#ffe0b0", at=(-1.4, 2.4, 3.2), drop=0.9, caged=True, angle=140)
        inspection_lamp((FUSE_BOX[0], FUSE_BOX[1] - 2.2, FUSE_BOX[2]), FUSE_BOX, 20, 1.2)
    with thing("runningLights", hidden=True):
        lamps.fluorescent(60, at=(-2.2, 3.6, 3.2), drop=0.55, length=1.5)
        area_lamp("#7890c0", 20, (-1.0, 0.6, 2.6), (-2.4, 3, 0.5), 2)


def _front_door(opened=0):
    """The prison's front door: two oak leaves studded with iron under a glazed fanlight."""
    x, width, height = EXIT
    with thing(at=(x, LOBBY[1], 0)):
        doors.door_frame(width, height + 0.6, IRON, 0.16)
        box((width, 0.08, 0.1), IRON, (0, 0.02, height + 0.05))
        panel((width, 0.5), glass("#b8d0e8", 0.4), (0, 0.06, height + 0.35), UPRIGHT)
        for bar in -0.6, -0.3, 0, 0.3, 0.6:
            box((0.025, 0.03, 0.5), IRON, (bar, 0.04, height + 0.35), bevel=0.004)
        for side in -1, 1:
            with thing("exitRight" if side > 0 else "exitLeft", (side * width / 2, 0.02, 0), side * opened):
                leaf = width / 2 - 0.01
                centre = -side * leaf / 2
                box((leaf, 0.08, height), OAK, (centre, 0.04, height / 2), bevel=0.008)
                for z in 0.25, height * 0.5, height - 0.25:
                    box((leaf - 0.04, 0.012, 0.09), IRON, (centre, -0.004, z), bevel=0.003)
                    hardware.rivets(
                        (centre - leaf / 2 + 0.06, -0.01, z), (centre + leaf / 2 - 0.06, -0.01, z), 0.1, 0.012, IRON
                    )
                hardware.pull_handle(0.25, IRON, 0.06, at=(-side * (leaf - 0.1), -0.004, 1.15), turn=(0, 90, 0))
    signs.decal(emblems.alone(emblems.crest, "#c8a048"), 0.7, 0.3, at=(x, LOBBY[1] - 0.01, height + 0.95))


def _lobby():
    width, depth, height = LOBBY_SIZE
    x, y = LOBBY
    with thing(at=(x, y, 0)):
        door = (LOBBY_DOOR[0] - x, 0, *LOBBY_DOOR[1:])
        exit_door = (EXIT[0] - x, 0, EXIT[1], EXIT[2] + 0.6)
        windows = [(yy, 2.2, 0.9, 1.7) for yy in (-2.0, -5.0)]
        chamber(
            width, depth, height, LOBBY_WALLS, LOBBY_FLOOR, HALL_CEILING, back=[exit_door], front=[door], left=windows
        )
        for yy in -2.0, -5.0:
            doors.barred_window(0.9, 1.7, at=(-width / 2, yy, 2.2), turn=90, glazed=True)
    for side in -1, 1:
        for yy in 2.0, 4.5, 7.0:
            box((0.3, 0.16, height), LOBBY_WALLS, (x + side * (width / 2 - 0.08), yy, height / 2), bevel=0.01)
        furniture.bench(1.6, OAK, IRON, True, at=(x + side * (width / 2 - 0.35), 5.8, 0), turn=-90 * side)
    box((width, 0.6, 0.02), marble("#4a4644", "#1c1a18", (0.6, 0.6)), (x, 8.9, 0.008), bevel=0.002)
    _front_door()
    signs.framed(signs.notice(2), 0.5, at=(x - width / 2 + 0.01, 7.8, 1.7), turn=90)
    furniture.desk(1.4, 0.7, body=paint("#5c4030", 0.4), at=(x + width / 2 - 0.45, 4.3, 0), turn=-90)
    clutter.books(3, seed=2, stacked=True, at=(x + width / 2 - 0.45, 4.3, 0.76))
    # Marble to shoulder height, as the prison showed its visitors.
    facing = marble("#8c7c6c", "#3c3430", slab=(0.9, 1.25))
    for side in -1, 1:
        box((0.03, depth, 1.25), facing, (x + side * (width / 2 - 0.015), y - depth / 2, 0.625), bevel=0.004)
        box((0.05, depth, 0.05), facing, (x + side * (width / 2 - 0.025), y - depth / 2, 1.27), bevel=0.01)
    # The bowl where the dogs are fed, and the dogs.
    with thing("bowl", (x + 0.35, 7.7, 0)):
        cylinder(0.13, 0.06, metal("#a8aeb4", 0.3, rust=0.3), (0, 0, 0.03), bevel=0.01)
        cylinder(0.11, 0.002, plastic("#2a2622"), (0, 0, 0.061), bevel=0)
    with thing("awake", hidden=True):
        # They face the way out that they guard, their backs to whoever comes in.
        standing_dog(at=(x - 0.5, 8.0, 0), turn=172, head_turn=-12)
        standing_dog(at=(x + 0.55, 8.3, 0), turn=192, head_turn=14, scale=0.93)
        # The cold light that leaks round the front door rims them, so they stand against it.
        spot_lamp(FLOOD, 90, (x, y - 0.25, 1.3), (x, 7.6, 0.45), 70, 0.6, 0.3)
    with thing("asleep", hidden=True):
        sleeping_dog(at=(x - 0.45, 8.3, 0), turn=20, scale=(0.8, 1, 1.05))
        sleeping_dog(at=(x + 0.55, 8.65, 0), turn=-160, seed=2, scale=(0.8, 1, 1.05))
        snores(at=(x - 0.95, 8.0, 0.45))
        snores(at=(x + 0.75, 8.75, 0.45))
        items.hotdog(at=(x + 0.33, 7.71, 0.062), turn=20, scale=0.8)
    with thing("lobbyLights"):
        lamps.pendant(70, "#ffc480", at=(x, 5.2, height), drop=1.4, angle=130)
        lamps.pendant(0, "#ffcc88", at=(x, 6.5, height), drop=1.2, lit=False)
        lamps.bulkhead(18, "#ffc070", at=(x + width / 2 - 0.01, 5.0, 2.6), turn=-90)
        for side in -1, 1:
            lamps.bulkhead(14, "#ffc070", at=(x + side * 1.45, y - 0.01, 2.3))
        spot_lamp(FLOOD, 900, (x, y + 2.5, 3.6), (x, y - 2.0, 0.0), 60, 0.5, 0.2)
        area_lamp(NIGHT, 25, (x - width / 2 + 0.3, 3.5, 2.8), (x + 0.5, 6, 0), 1.2)
        sun_lamp(NIGHT, 3, (-1, -0.2, 0.8), 2)
    with thing(at=(x, y + 6, 0)):
        block((-6, 6), (-5.6, 5), (-0.1, 0), concrete("#3c3e42", coarse=0.9, wet=0.5))
        block((-6, 6), (4.8, 5.0), (0, 5), masonry("#7c7c80", "#6a6a6c", block=(0.6, 0.3)))
        # A floodlight on the outer wall glares straight in at the door.
        lamps.floodlight(0, FLOOD, tilt=22, at=(0.4, 4.4, 3.2), scale=1.6, turn=8)
        lamps.beam((0.4, 4.0, 3.6), (0.0, -4.0, 0.6), (0.25, 1.6), FLOOD, 0.05)
        point_lamp(FLOOD, 300, (0.3, 3.6, 3.0), 0.3)


def works():
    sky("#1c2c54", "#0a1430", stars=0.6)
    air(fill="#323a48", grime=0.6, exposure=1.3)
    _hall()
    _engine_room()
    _lobby()


def forecourt():
    """Outside the front door: the gate in the outer wall between two floodlights, the road beyond it."""
    sky("#3c5a9c", "#0c1634", clouds="#5a74a8", stars=0.8)
    air(fill="#243048", grime=0.4, exposure=1.1)
    stone = masonry("#8c8a84", "#75736c", "#4a4844", block=(0.6, 0.3), joint=0.01)
    block((-12, 12), (-14, 1.0), (-0.1, 0), concrete("#3a3c40", coarse=0.9, wet=0.7, cracks=0.6))
    for side in -1, 1:
        block((side * 1.6, side * 12), (0, 0.8), (0, 5.0), stone)
        block((side * 1.5, side * 2.6), (-0.25, 1.0), (0, 5.6), stone)
    block((-1.6, 1.6), (0, 0.8), (4.2, 5.0), stone)
    doors.barred_gate(3.0, 4.0, IRON, hinged=-1, opened=-62, lock=False, at=(0, 0.4, 0))
    block((-1.6, 1.6), (0.8, 1.0), (0, 0.02), concrete("#2c2e30"))
    signs.decal(emblems.alone(emblems.crest, "#d0d0c8"), 1.0, 0.4, at=(0, -0.01, 4.6))
    skyline.watchtower(9, at=(-9, 6, 0))
    skyline.moon(2.5, towards=(18, 160, 40))
    # The road away, between dark fields, to the hills.
    block((-1.6, 1.6), (1.0, 60), (-0.09, 0.012), concrete("#3a3c42", coarse=0.9, wet=0.35))
    panel((50, 0.1), printed(pictures.floor_line(), 0.3, 0.6), (0, 30, 0.014), 90)
    block((-80, 80), (1.0, 90), (-0.3, -0.01), concrete("#1c2418", coarse=1, dirt=0.9))
    landscape.pines([(x, 45 + (x * 7) % 11, 0, 5 + (x * 3) % 4) for x in range(-40, 41, 3)], plastic("#080c10", 0.9))
    for side, name in (-1, "left"), (1, "right"):
        with thing(at=(side * 2.05, -0.32, 4.3)):
            box((0.46, 0.3, 0.06), IRON, (0, 0.1, -0.03))
            lamps.floodlight(2400, FLOOD, tilt=48, angle=50, name=name, turn=side * -22, scale=1.5)
        # What a lit floodlight adds besides its lamp: a beam through the damp air, and light on its pier.
        with thing(f"{name}Glare"):
            lamps.beam((side * 2.05, -0.5, 4.2), (side * 2.9, -7.0, 0.0), (0.25, 2.6), FLOOD, 0.45)
            shadowless(ball(0.75, haze(FLOOD, 0.5), (side * 2.05, -0.75, 4.35)))
            point_lamp(FLOOD, 40, (side * 2.05, -0.9, 4.6), 0.2)
    lamps.bulkhead(40, "#ffb060", at=(-5.5, -0.01, 3.0))
    doors.steel_door(0.9, 2.0, paint("#4c5458", 0.5), IRON, at=(-5.5, 0, 0))
    lamps.bulkhead(0, "#ffc070", lit=False, at=(5.5, -0.01, 3.0))
    sun_lamp(NIGHT, 3, (0.4, 1, 0.6), 1.5)
    area_lamp(NIGHT, 160, (0, -12, 6), (0, 0, 2), 6)
    clutter.litter(3, 2, 40, 3, at=(0, -3, 0))
