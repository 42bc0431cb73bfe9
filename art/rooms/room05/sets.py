"""The hallways with their doors and cameras, the janitor's closet, the surveillance room, and what is held up close.

The hallways are one corridor along +Y: the upper part from the stairs at y = -17 to a gate at y = -8, under the
cameras, and the lower part beyond it to the kitchen's door in the back wall at y = 0.
"""

from kit.drawing import Drawing
from kit.materials import metal, paint, plastic, printed, screen, wood
from kit.palette import BRASS, COPPER, IRON, PAPER
from kit.shapes import block, box, chamber, panel, wall
from kit.stage import HERE, air, area_lamp, point_lamp, sky, spot_lamp, thing
from kit.surfaces import concrete, tiles
from props import clutter, doors, emblems, furniture, hardware, items, lamps, plumbing, signs
from props.locks import drums

from . import pictures, views
from .furnishings import (
    bin_with_litter,
    can,
    cctv,
    crt,
    keyboard,
    monitor_bank,
    paper_pile,
    rag,
    screen_picture,
    tower,
)

WIDTH, LENGTH, HEIGHT = 2.6, 17.0, 3.0
WALLS = concrete("#b6c0c0", dado="#2c4456", dado_height=1.2, coarse=0.15, dirt=0.8, cracks=0.4)
FLOOR = tiles("#7c8078", "#72766f", size=(0.45, 0.45), grout="#4c4e4a", rough=0.16, dirt=0.6, cracks=0.2)
CEILING = concrete("#8c9090", coarse=0.2)
TUBE = "#dcecff"
GATE_Y = -8.0
# Doors: the side (-1 left, 1 right), how far along, and the width of the opening.
SURVEILLANCE_DOOR, JANITOR_DOOR = (-1, -12.0, 1.0), (1, -11.1, 0.9)
TOILET_DOOR, GENERATOR_DOOR = (-1, -4.2, 0.9), (1, -3.0, 1.0)
CONSOLE = (-WIDTH / 2, -11.22, 1.42)
CONSOLE_PITCH = 0.05
SURVEILLANCE_PAINT = paint("#41576a", 0.4, "#2a2a2c", rough=0.35)
WALNUT = wood("#6c4428", "#3a2210", "z", 0.3)


def _side_door(door, build, **options):
    side, y, _ = door
    with thing(at=(side * WIDTH / 2, y, 0), turn=-side * 90):
        return build(**options)


def _room_beyond(door, depth, walls, floor, lamp, height=2.6):
    """A room behind a side door, just deep enough to be seen into, with its own light."""
    side, y, width = door
    near = side * WIDTH / 2 + side * 0.24
    far = near + side * depth
    xs = (min(near, far), max(near, far))
    block(xs, (y - 1.4, y + 1.4), (-0.1, 0), floor, bevel=0)
    block(xs, (y - 1.4, y + 1.4), (height, height + 0.1), CEILING, bevel=0)
    block((far, far + side * 0.1) if side > 0 else (far - 0.1, far), (y - 1.4, y + 1.4), (0, height), walls, bevel=0)
    for end in -1, 1:
        block(xs, (y + end * 1.4, y + end * 1.5), (0, height), walls, bevel=0)
    # Just inside the doorway, so that its light spills out across the hallway's floor.
    point_lamp(*lamp, (near + side * min(0.6, depth * 0.4), y, height - 0.5), 0.15)


def _stairs():
    """The flight from the roof, behind the near wall: the way the player came."""
    for step in range(12):
        block((0.05, 1.2), (-17.24 - step * 0.28, -17.52 - step * 0.28), (-0.1, 0.17 * (step + 1)), CEILING, 0.01)
    for side in 0.02, 1.23:
        hardware.pipe_run([(side, -17.2, 0.95), (side, -20.6, 2.95)], 0.02, IRON, 0)
    block((-0.2, 1.5), (-21, -17.24), (3.0, 3.1), CEILING, 0)
    block((1.25, 1.5), (-21, -17.24), (-0.1, 3.0), WALLS, 0)
    point_lamp("#b0c8ff", 18, (0.7, -19, 2.6), 0.2)


def _gate():
    """A wall across the corridor with an open barred gate, and the two cameras that watch it."""
    wall(WIDTH, HEIGHT, WALLS, (0, GATE_Y, 0), thickness=0.3, openings=[(0, 0, 1.7, 2.35)])
    doors.door_frame(1.7, 2.35, IRON, 0.08, 0.3, at=(0, GATE_Y, 0))
    doors.barred_gate(1.56, 2.3, hinged=-1, opened=78, lock=False, at=(0, GATE_Y - 0.045, 0))
    signs.stencilled("B", 0.26, "#c8c4b0", at=(0, GATE_Y - 0.002, 2.62))
    with thing("cameras"):
        for number, side in (1, -1), (2, 1):
            cctv((-side * 0.45, -2.6, -2.3), f"watching{number}", at=(side * 1.05, GATE_Y, 2.78))
    signs.enamel_sign(signs.sign_face(emblems.camera, ground="#d8c030"), 0.2, at=(0.98, GATE_Y - 0.002, 1.9))
    hardware.conduit([(-1.05, 2.78), (-1.05, 2.92), (1.05, 2.92), (1.05, 2.78)], at=(0, GATE_Y, 0))


def _surveillance_door():
    side, y, width = SURVEILLANCE_DOOR
    _side_door(
        SURVEILLANCE_DOOR, doors.steel_door, width=width, height=2.1, material=SURVEILLANCE_PAINT, name="survDoor"
    )
    with thing(at=CONSOLE, turn=90):
        box((0.36, 0.02, 0.32), IRON, (0, -0.01, 0.02), bevel=0.006)
        drums(5, 5, pictures.weather, CONSOLE_PITCH, metal("#8c949c", 0.35), headroom=0.07, at=(0, -0.02, 0))
        top = 0.95 * CONSOLE_PITCH + 0.035
        signs.decal(pictures.thermometer(), 0.27, 0, at=(0, -0.02 - 0.22 * CONSOLE_PITCH - 0.0005, top))
        hardware.conduit([(0.0, 0.18), (0.0, 1.3)], at=(0, 0, 0))
    signs.enamel_sign(
        signs.sign_face(emblems.camera, ground="#dcdcd0"), 0.18, at=(side * WIDTH / 2 + 0.002, y, 2.3), turn=90
    )
    _room_beyond(SURVEILLANCE_DOOR, 2.5, concrete("#48564e"), tiles("#3c4440"), ("#60ff90", 30))
    for z in 1.0, 1.45:
        panel((0.5, 0.36), screen(pictures.monitor_art(seed=int(z * 10))), (-WIDTH / 2 - 2.6, y + 0.3, z), (90, 0, 90))


def _janitor_door():
    side, y, width = JANITOR_DOOR
    # Swung out flat against the wall, so that the hallway sees into the lit closet.
    _side_door(JANITOR_DOOR, doors.wooden_door, width=width, hinged=1, opened=165, name="janitorDoor")
    _room_beyond(JANITOR_DOOR, 1.8, concrete("#8c8c80"), concrete("#6c6a62"), ("#ffe0b0", 150), 2.4)
    clutter.mop(at=(WIDTH / 2 + 0.6, y + 0.55, 0), turn=90)
    clutter.bucket(at=(WIDTH / 2 + 0.7, y + 0.3, 0))


def _toilet_door():
    side, y, width = TOILET_DOOR
    with thing(at=(side * WIDTH / 2, y, 0), turn=90):
        doors.wooden_door(width, 2.05, WALNUT, IRON, handle=BRASS, name="toiletDoor")
        # The lock plate swings with the leaf, about the same hinge.
        with thing("toiletLeaf", (-width / 2, 0, 0)), thing("toiletLock", (width - 0.066, -0.003, 0.9)):
            box((0.05, 0.006, 0.14), BRASS, (0, 0, 0), bevel=0.002)
            hardware.keyhole(0.03, at=(0, -0.0035, -0.02))
        signs.enamel_sign(
            signs.sign_face(emblems.drop, ground="#e8e6dc", lines=0), 0.2, at=(width / 2 + 0.3, -0.002, 1.55)
        )
    _room_beyond(TOILET_DOOR, 1.6, tiles("#d8dcd4", size=(0.15, 0.15), cracks=0.8), tiles("#383c38"), ("#ffd8a0", 16))


def _generator_door():
    side, y, width = GENERATOR_DOOR
    hazard = paint("#d8a818", 0.5, "#3a3020", rough=0.4)
    _side_door(
        GENERATOR_DOOR, doors.steel_door, width=width, height=2.1, material=hazard, hinged=1, opened=165, name="genDoor"
    )
    stripes = Drawing(400, 100, "#d8a818")
    for x in range(-100, 400, 50):
        stripes.polygon([(x, 100), (x + 25, 100), (x + 125, 0), (x + 100, 0)], "#1c1a18")
    panel((0.9, 0.22), printed(stripes, 0.6, worn=0.4), (WIDTH / 2 + 0.6, y, 0.002), (0, 0, 90))
    clutter.oil_drum(at=(WIDTH / 2 + 1.5, y - 0.6, 0))
    hardware.pipe_run([(WIDTH / 2 + 2.3, y + 1.3, 2.2), (WIDTH / 2 + 2.3, y - 1.3, 2.2)], 0.06, IRON, 0.8)
    signs.enamel_sign(signs.sign_face(emblems.bolt), 0.2, at=(side * WIDTH / 2 - 0.002, y - 0.75, 1.55), turn=-90)
    _room_beyond(GENERATOR_DOOR, 2.2, concrete("#5c5850"), concrete("#48443c"), ("#ffc060", 170))


def _kitchen_door():
    doors.steel_door(1.1, 2.2, paint("#8c9498", 0.3, metal=0.4), port=True, opened=-62, lock=False, at=(0, 0, 0))
    block((-1.4, 1.4), (0.24, 3.2), (-0.1, 0), tiles("#e8e6de", "#24262a", (0.3, 0.3)), bevel=0)
    block((-1.4, 1.4), (3.2, 3.3), (0, 3), tiles("#dcdcd4", size=(0.15, 0.15)), bevel=0)
    block((-1.4, 1.4), (0.24, 3.2), (3, 3.1), CEILING, bevel=0)
    for x in -1.4, 1.4:
        block((x - 0.05, x + 0.05), (0.24, 3.2), (0, 3), tiles("#dcdcd4", size=(0.15, 0.15)), bevel=0)
    point_lamp("#c8dcff", 120, (0.2, 1.6, 2.4), 0.2)
    signs.enamel_sign(signs.sign_face(emblems.flame, ground="#dce4ec"), 0.2, at=(0, -0.002, 2.56))
    # Deliveries for the kitchen, stacked where the trolley left them.
    clutter.crate(at=(0.86, -0.4, 0), turn=4)
    clutter.crate((0.5, 0.4, 0.35), at=(0.84, -0.42, 0.45), turn=-6)
    clutter.sack(at=(0.45, -0.35, 0), seed=2)


def _dressing():
    for y, lit in (-14.2, True), (-10.4, True), (-5.6, False), (-2.0, True):
        lamps.fluorescent(70 if lit else 0, TUBE, lit, 1.3, 0.05, at=(0, y, HEIGHT), turn=90)
    for x, radius in (-1.16, 0.05), (-0.98, 0.03):
        hardware.pipe_run([(x, -17.2, 2.78), (x, -0.2, 2.78)], radius, IRON, 1.7, (0, 0, 0.2))
    hardware.pipe_run([(1.22, -17.2, 2.9), (1.22, -0.2, 2.9)], 0.025, COPPER, 2.2)
    clutter.extinguisher(at=(WIDTH / 2 - 0.1, -13.2, 0.4))
    box((0.14, 0.02, 0.3), IRON, (WIDTH / 2 - 0.01, -13.2, 0.72), (0, 0, 90))
    clutter.notice_board(0.8, 0.5, 4, 3, at=(-WIDTH / 2, -14.3, 1.55), turn=90)
    clutter.clock(1.9, 50, 0.15, at=(WIDTH / 2, -9.4, 2.25), turn=-90)
    furniture.bench(1.4, at=(-WIDTH / 2 + 0.22, -9.6, 0), turn=-90)
    plumbing.radiator(8, at=(WIDTH / 2, -13.9, 0.1), turn=-90)
    plumbing.radiator(6, at=(-WIDTH / 2, -6.5, 0.1), turn=90)
    hardware.floor_drain(at=(0.2, -6.4, 0))
    for y, seed in (-15.4, 1), (-9.2, 2), (-4.8, 3):
        signs.stain(0.9, 1.1, "#3a3028", 0.45, runs=True, seed=seed, at=(-WIDTH / 2, y, 2.2), turn=90)
    clutter.litter(1.8, 12, 50, 2, 5, at=(0, -8.5, 0), size=0.015)
    signs.stain(1.6, 3, "#1c1810", 0.3, seed=7, at=(0, -9.3, 0.001), turn=(-90, 0, 0))


def hallways():
    left = [(y, 0, w, 2.1) for _, y, w in (SURVEILLANCE_DOOR, TOILET_DOOR)]
    right = [(y, 0, w, 2.1) for _, y, w in (JANITOR_DOOR, GENERATOR_DOOR)]
    chamber(WIDTH, LENGTH, HEIGHT, WALLS, FLOOR, CEILING, [(0, 0, 1.1, 2.2)], left, right, [(0.62, 0, 1.15, 3.0)])
    sky("#101418")
    air(fill="#2c3846", grime=0.55, exposure=1.1)
    _stairs()
    _gate()
    _surveillance_door()
    _janitor_door()
    _toilet_door()
    _generator_door()
    _kitchen_door()
    _dressing()


# The janitor's closet.


def _locker_contents():
    """The shelf that the close-up looks at: pliers and the paper on it, a rag and cans above."""
    items.pliers(name="pliers", at=(-0.16, -0.22, 1.25), turn=-24, scale=1.3)
    with thing("newspaper", (0.13, -0.24, 1.2505), 8):
        panel((0.28, 0.2), printed(pictures.folded_newspaper(), 0.5), (0, 0, 0.004), crumple=0.004)
        for lift in 0.001, 0.002:
            box((0.28, 0.2, 0.001), PAPER, (0.002 * lift * 1000, 0.002, lift), bevel=0)
    rag(at=(0.12, -0.25, 1.6))
    can("#b83020", at=(-0.15, -0.25, 1.6))
    can("#2c6cb0", 0.2, at=(-0.02, -0.28, 1.6))
    clutter.bottle("#e0e4d8", "#3070c0", 0.26, at=(0.14, -0.2, 0.116))


def closet():
    chamber(
        2.3,
        2.3,
        2.5,
        concrete("#9a9a8e", dado="#6c6e66", dado_height=1.0),
        concrete("#6e6c64"),
        CEILING,
        front=[(0.2, 0, 0.9, 2.05)],
    )
    sky("#101418")
    air(fill="#2c3440", grime=0.65)
    with thing("locker", (-0.6, -0.02, 0)):
        furniture.locker(paint("#5c7484", 0.5), 0.62, 0.46, 1.9, None, 110, (1.25, 1.6))
        with thing(at=(0, 0, 0)):
            _locker_contents()
    with thing("bin", (0.15, -0.85, 0)):
        bin_with_litter()
        items.usb(name="usb", at=(0.02, -0.04, 0.462), turn=(0, -8, 32), scale=1.15)
    furniture.shelving(0.9, 0.4, (0.1, 0.55, 1.0, 1.45), at=(0.65, 0, 0))
    for index, (x, colour) in enumerate([(0.35, "#e0a020"), (0.5, "#3080c0"), (0.75, "#c03028"), (0.9, "#f0ece0")]):
        clutter.bottle(colour, "#f0ece0", 0.24 + index % 2 * 0.04, at=(x, -0.18, 1.0))
    clutter.carton((0.4, 0.3, 0.26), at=(0.6, -0.2, 0.55))
    clutter.tin("#406c38", at=(0.9, -0.12, 0.55))
    for x in 0.35, 0.5:
        can("#d8d0b0", 0.2, at=(x, -0.2, 1.45))
    clutter.bucket(at=(0.6, -0.24, 0.1))
    clutter.mop(at=(1.0, -0.6, 0), turn=160)
    clutter.mop(20, at=(-0.95, -1.75, 0), turn=-60)
    hardware.floor_drain(at=(-0.1, -1.2, 0))
    signs.stain(1.2, 1.0, "#2c2418", 0.4, runs=True, seed=4, at=(-0.3, 0, 2.0))
    hardware.pipe_run([(-1.1, -0.06, 2.5), (-1.1, -0.06, 0.5), (-0.9, -0.06, 0.5)], 0.025, IRON, 0.8)
    lamps.fluorescent(55, TUBE, True, 1.0, 0.05, at=(0, -1.0, 2.5))
    area_lamp("#ffe8c8", 20, (0.2, -2.5, 1.9), (0, 0, 0.8), 0.8)
    clutter.litter(1.6, 1.4, 30, 1, 8, at=(0, -1.2, 0), size=0.012)


# The surveillance room.


def _binders():
    """Fourteen binders on a shelf of the left wall, each spine marked as the password counts them."""
    with thing("binders", (-2.0, -0.9, 1.3), 90):
        furniture.wall_shelf(1.25, 0.3, at=(0, 0, 0))
        colours = ["#28405c", "#6c2420", "#3c3430", "#30503c", "#8c6c34", "#584064", "#3c4450"]
        for index, mark in enumerate(pictures.SPINES):
            x = (index - 6.5) * 0.078
            binding = colours[index * 3 % len(colours)]
            clutter.binder(binding, pictures.spine_mark(mark), 0.072, at=(x, -0.285, 0.002), turn=(index % 3 - 1) * 1.5)
        furniture.wall_shelf(1.25, 0.3, at=(0, 0, 0.5))
        # A tube under the top shelf, so that the marks keep their colours in the green glow.
        lamps.fluorescent(0, "#fff4e4", True, 1.0, at=(0, -0.12, 0.472), scale=0.6)
        area_lamp("#fff0dc", 18, (0, -0.36, 0.43), (0, -0.3, 0.05), (1.1, 0.06))
        clutter.books(10, seed=6, at=(-0.5, -0.2, 0.5))
        clutter.carton((0.35, 0.28, 0.22), at=(0.35, -0.16, 0.5))


def computer(feeds_drawing, password, usb, grid):
    """The desk's computer; "screen" holds its lit states, each hidden."""
    crt(name="monitor")
    with thing("screen", (0, 0, 0)):
        for name, drawing in (
            ("screenPassword", password),
            ("screenUsb", usb),
            ("screenFeeds", feeds_drawing),
            ("screenGrid", grid),
        ):
            with thing(name, hidden=True):
                screen_picture(drawing)


def surveillance():
    _surveillance(views.feeds())


def unwatched_surveillance():
    """The room as its own camera sees it, before its monitors show anything."""
    _surveillance(None)


def _surveillance(shots):
    password, usb_prompt, grid, overview = _screens(shots)
    chamber(
        4.0,
        3.6,
        2.7,
        concrete("#7a8684", dado="#26302f", dado_height=1.05, coarse=0.3),
        tiles("#4c5652", "#444e4a", (0.4, 0.4), rough=0.3),
        CEILING,
        front=[(1.1, 0, 0.95, 2.1)],
    )
    sky("#101418")
    air(fill="#1e2c2c", grime=0.6, exposure=1.15)
    # The long console under the wall of old monitors.
    block((-1.95, 0.55), (-0.75, 0), (0, 0.78), paint("#4a5048", 0.4), 0.01)
    block((-1.97, 0.57), (-0.78, 0.02), (0.76, 0.8), plastic("#2c2e2a", 0.5), 0.006)
    with thing(at=(-0.7, 0, 0)):
        monitor_bank(shots or [None] * 6, _feed_drawing)
    keyboard(at=(-0.7, -0.32, 0.8))
    paper_pile(4, 2, at=(-1.5, -0.45, 0.8), turn=12)
    clutter.mug(at=(-1.2, -0.55, 0.8))
    # The computer's own desk on the right.
    furniture.desk(1.3, 0.75, 0.76, plastic("#6c6458", 0.6), paint("#5a6258", 0.4), at=(1.2, -0.38, 0), name="desk")
    with thing("computer", (1.05, -0.12, 0.76), 0):
        computer(overview, password, usb_prompt, grid)
    tower(name="tower", at=(1.55, -0.1, 0.76))
    keyboard(name="keys", at=(1.05, -0.48, 0.76))
    items.usb(name="stick", at=(1.55, -0.567, 0.779), turn=90, hidden=True)
    furniture.swivel_chair(at=(1.0, -1.2, 0), turn=200)
    furniture.swivel_chair(at=(-0.8, -1.3, 0), turn=170)
    _binders()
    signs.pinned_paper(pictures.boats_photo(), 0.3, "#2060c0", at=(0.32, 0, 1.5), turn=(0, 3, 0), name="photo")
    clutter.notice_board(0.6, 0.45, 3, 9, at=(1.45, 0, 1.62))
    clutter.clock(2.0, 10, 0.14, at=(-0.7, 0, 2.35))
    furniture.filing_cabinet(at=(-1.72, -3.0, 0), turn=90)
    lamps.fluorescent(40, TUBE, True, 1.2, 0.1, at=(0.2, -1.6, 2.7), turn=90)
    area_lamp("#58ff88", 30, (-0.7, -0.6, 1.2), (-0.7, -3, 0.8), (1.5, 0.8))
    spot_lamp("#ff3020", 4, (-1.9, -3.4, 2.6), (-1.2, -1, 0.5), 50)
    hardware.pipe_run([(-2.0, -0.08, 2.45), (2.0, -0.08, 2.45)], 0.03, IRON, 1.3)


def _feed_drawing(feed):
    if feed is None:
        return pictures.monitor_art(320, 240)
    d = Drawing(320, 240)
    d.paste(feed, 40, 0, 240, 240)
    return d


def _screens(shots):
    w, h = pictures.SCREEN
    shots = shots or [pictures.monitor_art(150, 150)] * 10
    return (
        pictures.password_screen(w, h, pictures.SLOTS),
        pictures.usb_screen(w, h),
        pictures.cameras_screen(w, h, pictures.CELLS),
        pictures.cameras_screen(w, h, pictures.CELLS, [shots[pictures.FEED_OF[view]] for view in range(20)]),
    )


# Held up close.


def _held_up(under):
    """A sheet seen flat on what it was found on, close enough that only that shows around it."""
    box((3, 0.02, 3), under, (0, 0.045, 0))
    sky("#3c4448", "#8c9490")
    air(fill="#283438", grime=0.3)
    area_lamp("#e8f4ff", 26, (-0.7, -0.9, 0.9), HERE, 0.6)
    area_lamp("#70ffa0", 6, (1, -0.4, 0.3), HERE, 0.6)


def newspaper_in_hand():
    items.paper(pictures.newspaper(), name="paper", turn=(90, 1.5, 0), scale=(2.5, 4.5, 1.2))
    _held_up(paint("#5c7484", wear=0.5, dirt=0.7))


def photo_in_hand():
    items.paper(pictures.boats_photo(), name="photo", turn=(90, -1.5, 0), scale=(2.9, 2.8, 0.6))
    _held_up(wood("#8a6a48", "#4a3424", along="x"))
