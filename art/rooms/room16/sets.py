"""The garage: concrete and oil, the governor's red car up on a jack, and the sunrise under the shutter."""

import numpy as np

from kit.materials import glass, liquid, metal, paint, plastic, printed
from kit.palette import BRASS, IRON, RUBBER, STEEL, ZINC
from kit.shapes import ball, block, box, chamber, cylinder, lathe, panel, ring, rod, tube
from kit.stage import UPRIGHT, air, area_lamp, point_lamp, sky, spot_lamp, sun_lamp, thing
from kit.surfaces import concrete, painted_blocks
from props import clutter, furniture, hardware, items, lamps, signs
from props.car import AXLES, car
from props.items.motoring import TIRE_RADIUS

from . import pictures

WIDTH, DEPTH, HEIGHT = 6.8, 7.6, 3.4
WALLS = painted_blocks("#8e8c84", dado="#4e5a5e", dado_height=1.2, block=(0.4, 0.2), peel=0.5)
FLOOR = concrete("#76726a", coarse=0.35, dirt=0.9, cracks=0.6, wet=0.25)
CEILING = concrete("#5c5a56", coarse=0.3)
SUNRISE = "#ffb070"

GATE_X, GATE_WIDTH, GATE_HEIGHT = -0.3, 3.2, 2.7
GATE_LIFT = GATE_HEIGHT - 0.12
LOCK_AT = (GATE_X + 1.15, -0.06, 1.2)
# The car stands along the back wall; it tips about its rear axle, so that the jack lifts the flat front wheel clear.
REAR = (-1.08, -3.1, 0)
TILT = 8
WHEEL = (AXLES["front"] - AXLES["rear"], -0.745, TIRE_RADIUS)
# Rolled in slantwise from the near side, its saddle under the sill just behind the front wheel.
JACK_AT = (REAR[0] + 2.09, -3.91, 0)
JACK_LIFT = 50
BASIN_AT = (-2.75, -2.75, 0)
SHELF_AT = (WIDTH / 2, -2.2, 0)
BOARD_AT = (WIDTH / 2, -1.05, 1.45)
PUMP_AT = (-0.6, -4.5, 0)


def _shutter():
    """A roller shutter of galvanised slats that stops a hand's breadth short of the floor, and its lock."""
    with thing("gate"):
        slat = metal("#9ca4a8", 0.4, rust=0.35, size=0.6)
        for z in np.arange(0.13, GATE_HEIGHT + 0.05, 0.085):
            box((GATE_WIDTH + 0.1, 0.03, 0.08), slat, (GATE_X, 0.05, z + 0.04), bevel=0.01)
        box((GATE_WIDTH + 0.1, 0.05, 0.05), IRON, (GATE_X, 0.04, 0.14), bevel=0.008)
        with thing("lock", LOCK_AT):
            box((0.16, 0.05, 0.22), paint("#6a1e14", 0.45, metal=0.4), (0, -0.02, 0), bevel=0.012)
            cylinder(0.03, 0.02, BRASS, (0, -0.05, 0.03), UPRIGHT)
            box((0.006, 0.01, 0.024), plastic("#080808"), (0, -0.061, 0.03))
            rod((0, -0.02, -0.11), (0, -0.02, -0.3), 0.012, STEEL)
    for side in -1, 1:
        block(
            (GATE_X + side * (GATE_WIDTH / 2 + 0.05) - 0.04, GATE_X + side * (GATE_WIDTH / 2 + 0.05) + 0.04),
            (-0.05, 0.1),
            (0, GATE_HEIGHT + 0.3),
            IRON,
        )
    block(
        (GATE_X - GATE_WIDTH / 2 - 0.15, GATE_X + GATE_WIDTH / 2 + 0.15),
        (-0.45, 0),
        (GATE_HEIGHT, GATE_HEIGHT + 0.45),
        paint("#4e5a5e", 0.5, metal=0.3),
    )


def _outside():
    """The yard beyond the gate, the road away, and the low sun."""
    block((-20, 20), (0.24, 60), (-0.12, -0.02), concrete("#8c8478", coarse=0.5))
    sky("#ffb878", "#5a78b0", clouds="#ffd0a0")
    sun_lamp(SUNRISE, 3, (0.15, 1, 0.12), 2)
    for x in -9, 8:
        block((x - 0.2, x + 0.2), (12, 12.4), (0, 2.6), concrete("#6c6058"))


def _car():
    with thing("car", REAR, turn=(0, -TILT, 0)):
        with thing(at=(-AXLES["rear"], 0, 0)):
            car(name="body", near_front_wheel=False)
        items.tire(flat=True, name="flat", at=WHEEL)
        items.tire(flat=True, patched=True, name="patched", at=WHEEL, hidden=True)
        items.tire(patched=True, name="pumped", at=WHEEL, hidden=True)
    signs.stain(1.6, 0.9, "#0c0a08", 0.75, at=(0.4, -3.1, 0.002), turn=(-90, 0, 0))
    signs.stain(0.7, 0.5, "#0c0a08", 0.6, seed=4, at=(-1.8, -4.5, 0.003), turn=(-90, 0, 0))


def _jack():
    """A trolley jack under the sill by the front wheel; its arm comes down as the car does."""
    red = paint("#c03020", 0.45, metal=0.3)
    with thing("jack", JACK_AT, turn=-35):
        box((0.22, 0.7, 0.1), red, (0, 0.1, 0.09), bevel=0.02)
        for x, y in (-0.1, 0.4), (0.1, 0.4), (-0.1, -0.2), (0.1, -0.2):
            cylinder(0.04, 0.03, RUBBER, (x, y, 0.04), (0, 90, 0))
        tube([(0, -0.2, 0.14), (0, -0.7, 0.7), (0, -0.78, 0.78)], 0.016, STEEL)
        with thing("arm", (0, -0.1, 0.14), turn=(JACK_LIFT, 0, 0)):
            box((0.1, 0.44, 0.06), red, (0, 0.22, 0.03), bevel=0.012)
            cylinder(0.06, 0.05, IRON, (0, 0.44, 0.07))


def _basin():
    """A steel tank of water on trestles, where tyres are tried for leaks, and a rag on its rim."""
    with thing("basin", BASIN_AT, turn=90):
        tank = paint("#3c5058", 0.5, metal=0.5)
        for x in -0.35, 0.35:
            box((0.06, 0.6, 0.5), IRON, (x, 0, 0.25))
        block((-0.55, 0.55), (-0.4, 0.4), (0.5, 0.82), tank, bevel=0.02)
        panel((1.02, 0.72), liquid("#2c4440", 0.15), (0, 0, 0.78))
        for y in -0.4, 0.4:
            box((1.12, 0.03, 0.03), tank, (0, y, 0.83), bevel=0.008)
        for x in -0.55, 0.55:
            box((0.03, 0.82, 0.03), tank, (x, 0, 0.83), bevel=0.008)
        box((0.22, 0.14, 0.02), plastic("#7c6a4a", 0.9), (0.4, 0.36, 0.85), turn=15)
        # Dunked upright to the hub, as tyres are tried for leaks: the water hides the lower half.
        with thing("wet", hidden=True):
            items.tire(flat=True, name="soaking", at=(-0.05, 0, 0.78), turn=-90)
            for x, y in (-0.1, 0.345), (-0.04, 0.36), (-0.13, 0.37), (0.0, 0.35), (-0.07, 0.385):
                ball((0.011, 0.011, 0.007), glass(), (x, y, 0.785))
        items.tire(patched=True, name="mended", at=(-0.05, 0, 0.78), turn=-90, hidden=True)
        items.lock_pick(name="pick", at=(0.38, -0.36, 0.845), turn=-30, scale=1.2)


def _shelf():
    with thing(at=SHELF_AT, turn=-90):
        furniture.shelving(1.4, 0.45, at=(0, -0.25, 0))
        clutter.tin("#2a5a8c", 0.06, 0.16, at=(0.1, -0.25, 1.05))
        clutter.tin("#b8a020", 0.05, 0.12, at=(0.25, -0.3, 1.05))
        clutter.bottle(at=(0.45, -0.25, 1.05))
        items.duct(name="tape", at=(-0.5, -0.3, 1.05), turn=20, scale=1.3)
        clutter.carton(at=(-0.3, -0.25, 0.6), turn=4)
        clutter.carton((0.5, 0.35, 0.3), at=(0.35, -0.25, 0.12))
        clutter.oil_drum(at=(-1.2, -0.35, 0), band=paint("#c0a020", 0.5))
    with thing("keys", BOARD_AT, turn=-90):
        block((-0.33, 0.33), (-0.015, 0), (-0.22, 0.22), plastic("#5a4a34", 0.8))
        panel((0.64, 0.42), printed(pictures.key_board(), 0.5, 0.8), (0, -0.016, 0), UPRIGHT)
        # Two keys still hang clear of the ruled lines; the gate's hook, at the outline's bow, is empty.
        for x in -0.27, 0.285:
            cylinder(0.006, 0.04, BRASS, (x, -0.03, 0.09), UPRIGHT)
            with thing(at=(x, -0.035, 0.07)):
                ring(0.018, 0.004, BRASS, (0, 0, -0.01), UPRIGHT)
                box((0.012, 0.004, 0.07), BRASS, (0, 0, -0.065))
        cylinder(0.006, 0.04, BRASS, (-0.12, -0.03, -0.135), UPRIGHT)


def _lights():
    for x in -1.5, 1.6:
        lamps.fluorescent(60, at=(x, -3.0, HEIGHT), drop=0.4, length=1.5)
    # What comes under the shutter: a low, warm strip of sunlight on the floor.
    with thing("dawn"):
        area_lamp(SUNRISE, 400, (GATE_X, 0.3, 0.06), (GATE_X, -3, 0), (GATE_WIDTH, 0.1))
    with thing("sunrise", hidden=True):
        spot_lamp(SUNRISE, 1500, (GATE_X + 0.5, 8, 2.2), (0.2, -3.5, 0.3), 45, 0.8, 0.4)
        area_lamp(SUNRISE, 200, (GATE_X, 0.5, 1.4), (GATE_X, -3, 0.8), (GATE_WIDTH, 2.4))
    area_lamp("#a8b8d0", 50, (0.5, -DEPTH + 0.3, 2.3), (0, -2, 0.9), 3)
    point_lamp("#ffc898", 20, (-2.8, -4.4, 2.2), 0.3)


def garage():
    chamber(WIDTH, DEPTH, HEIGHT, WALLS, FLOOR, CEILING, back=[(GATE_X, 0, GATE_WIDTH, GATE_HEIGHT)])
    air(fill="#38404c", grime=0.6, exposure=1.2)
    _outside()
    _shutter()
    _car()
    _jack()
    _basin()
    _shelf()
    items.pump(name="pump", at=PUMP_AT, turn=-30)
    items.pump(name="spent", at=(2.05, -4.2, 0), turn=-70, hidden=True)
    clutter.crate(at=(-2.9, -1.3, 0), turn=8)
    clutter.oil_drum(at=(-2.9, -0.45, 0))
    hardware.pipe_run([(-WIDTH / 2 + 0.1, -DEPTH, 3.0), (-WIDTH / 2 + 0.1, 0, 3.0)], 0.05, ZINC, 1.5)
    signs.stain(1.2, 1.5, "#1c1812", 0.5, runs=True, at=(-2.4, 0, 2.2))
    _lights()


def lock_face():
    """The lock's works close up: a ruled brass plate with five slots, and a pin in each."""
    sky("#20242a")
    air(fill="#384048", grime=0.3)
    block((-0.36, 0.36), (0, 0.04), (-0.24, 0.24), paint("#4a2a1c", 0.5, metal=0.4), bevel=0.01)
    panel((0.6, 0.4), printed(pictures.lock_plate(), 0.2, 0.4), (0, -0.001, 0), UPRIGHT)
    for number in range(1, 6):
        x = PIN_X[number - 1]
        box((0.05, 0.004, 0.34), plastic("#0c0a08", 0.7), (x, -0.003, 0.0))
        with thing(f"pin{number}", (x, -0.012, 0), hidden=True):
            cylinder(0.018, 0.085, BRASS, (0, 0, -0.0545), bevel=0.006)
            lathe([(0.018, -0.012), (0.015, 0), (0, 0.006)], BRASS, (0, 0, 0))
            ring(0.019, 0.002, STEEL, (0, 0, -0.08))
    area_lamp("#fff0d8", 8, (-0.3, -0.8, 0.5), (0, 0, 0), 0.8)
    area_lamp("#a8c0ff", 3, (0.5, -0.6, -0.2), (0, 0, 0), 0.6)


PIN_X = [-0.2 + 0.1 * step for step in range(5)]
# The plate's ruled lines, from the first at the bottom; a pin in state k has its top on line k.
LINE_Z = [(200 - (330 - line * 52)) / 400 * 0.4 for line in range(1, 6)]
