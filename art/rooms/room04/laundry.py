"""The laundry: white tile to the ceiling, copper pipes and a wash copper, and a barred window onto the roof."""

from kit.palette import COPPER, IRON, ZINC
from kit.shapes import block, box, chamber, panel, shadowless, slab
from kit.stage import air, area_lamp, sky, spot_lamp, thing
from kit.surfaces import concrete, tiles
from props import clutter, doors, emblems, furniture, hardware, items, lamps, signs, skyline
from props.doors import DARKNESS

from .furnishings import (
    LEAD,
    SLATE,
    WALL,
    airer,
    barred_casement,
    basket,
    copper_boiler,
    dolly,
    mangle,
    peg,
    soap_powder,
    tub,
)

WALLS = tiles("#e4e2d8", size=(0.15, 0.075), grout="#a29e92", dado="#8c5a3c", dado_height=1.05, stagger=0.5)
FLOOR = tiles("#8a4c38", size=(0.22, 0.22), grout="#4a3a30", rough=0.3, dirt=0.7, cracks=0.4, wet=0.45)
CEILING = concrete("#c8c4b6", coarse=0.15, cracks=0.3)
MOONLIGHT = "#8ab0ff"
TUBE_LIGHT = "#e4f0ff"

WIDTH, DEPTH, HEIGHT = 4.0, 4.4, 3.0
WINDOW = (-0.4, 1.35)  # The middle of its sill, on the back wall.
WINDOW_SIZE = (1.0, 1.0)
SHELF = (-1.5, 1.3)
AIRER = (0.95, -1.45)
HATCH = (-0.2, -0.9)


def _outside():
    """What the window shows: the slates of the roof outside, a chimney, and the moon."""
    x, z = WINDOW
    with thing(at=(x, 0.24, z - 0.2)):
        block((-3, 3), (0, 4), (-0.3, 0), LEAD, 0)
        slab([(-1.0, 0), (-3, 1.6), (-3, 0)], 4, SLATE, (0, 2, 0), (90, 0, 0), bevel=0)
        block((0.9, 1.6), (3.5, 4.2), (0, 2.6), WALL, 0)
        block((1.0, 3), (4.5, 5), (0, 1.4), WALL, 0)
    skyline.cell_block(20, 3, at=(4, 30, -6), turn=-8, seed=4)
    skyline.moon(1.4, towards=(-14, 40, 12))


def _window():
    width, height = WINDOW_SIZE
    barred_casement(width, height, name="window", at=(WINDOW[0], 0, WINDOW[1]))
    for side in -1, 1:
        box((0.02, 0.2, height), WALLS, (WINDOW[0] + side * (width / 2 + 0.01), 0.12, WINDOW[1] + height / 2), bevel=0)


def _washing_place():
    """The airer with the orange shirt pegged on it, and the folded sheet on a basket beside it."""
    with thing(at=(*AIRER, 0), turn=-8):
        airer(1.1, 1.55, name="airer")
        # The item lies flat; stood up, its front faces the room.
        items.cloth2(name="cloth2", at=(0.12, -0.12, 0.85), turn=(90, 0, 0), scale=1.2)
        for x in -0.09, 0.33:
            peg(at=(x, -0.14, 1.06))
    basket(name="basket", at=(AIRER[0] - 0.95, AIRER[1] + 0.6, 0))
    items.cloth1(name="cloth1", at=(AIRER[0] - 0.95, AIRER[1] + 0.58, 0.36), turn=14, scale=1.15)


def _acid_shelf():
    x, z = SHELF
    furniture.wall_shelf(0.72, 0.24, name="shelf", at=(x, 0, z))
    items.acid_blue(name="acidBlue", at=(x - 0.17, -0.12, z + 0.022), turn=12, scale=1.15)
    items.acid_green(name="acidGreen", at=(x + 0.13, -0.12, z + 0.022), turn=-10, scale=1.15)
    soap_powder(at=(x + 0.3, -0.11, z + 0.022), turn=-8)
    signs.enamel_sign(emblems.alone(emblems.warning, "#181818", "#f0ece0", ground="#f0c020"), 0.2, at=(x, 0, z + 0.42))
    lamps.bulkhead(at=(x, 0, z + 0.72))
    spot_lamp("#ffe4c0", 60, (x + 0.3, -0.7, z + 0.95), (x, -0.1, z + 0.1), 50, 0.6, 0.1)


def _pipes():
    """Copper pipes run along the back wall under the ceiling and drop to the taps and the copper."""
    hardware.pipe_run([(-2.0, -0.08, 2.62), (0.9, -0.08, 2.62), (0.9, -0.08, 1.5)], 0.026, COPPER, 1.4, (0, 0.08, 0))
    hardware.pipe_run([(-2.0, -0.15, 2.74), (2.0, -0.15, 2.74)], 0.035, COPPER, 1.2, (0, 0.15, 0))
    for x in WINDOW[0] - 0.14, WINDOW[0] + 0.14:
        hardware.pipe_run([(x, -0.08, 2.62), (x, -0.08, 2.35), (x, -0.02, 2.3)], 0.012, COPPER, 0)
    hardware.valve(at=(0.9, -0.08, 2.0), turn=(0, 0, 0))
    hardware.pipe_run([(2.0, -0.08, 0.18), (-2.0, -0.08, 0.18)], 0.045, IRON, 1.8, (0, 0.08, 0))


def _hatch():
    """The vent that the player dropped from: its grille hangs open under the ceiling."""
    x, y = HATCH
    block((x - 0.36, x + 0.36), (y - 0.3, y + 0.3), (HEIGHT - 0.03, HEIGHT - 0.005), ZINC, 0.004)
    panel((0.6, 0.48), DARKNESS, (x, y, HEIGHT - 0.032), (180, 0, 0))
    with thing(at=(x - 0.3, y, HEIGHT - 0.035), turn=(0, -78, 0)):
        doors.vent_grille(0.6, 0.48, backed=False, at=(0.3, 0, 0), turn=(90, 0, 0))


def laundry():
    chamber(WIDTH, DEPTH, HEIGHT, WALLS, FLOOR, CEILING, back=[(WINDOW[0], WINDOW[1], *WINDOW_SIZE)])
    sky("#5070b0", "#182c60", clouds="#7a98cc", stars=1)
    air(fill="#2c3440", grime=0.55, exposure=1.1)
    _outside()
    _window()
    tub(at=(WINDOW[0], 0, 0))
    copper_boiler(at=(1.35, 0, 0))
    dolly(at=(0.92, -0.98, 0))
    # Steam seeps from under the copper's lid and rises to the ceiling.
    lamps.beam((1.3, -0.5, 1.02), (1.05, -0.9, 2.9), (0.3, 0.75), "#f0e8e0", 0.05)
    _washing_place()
    _acid_shelf()
    _pipes()
    _hatch()
    clutter.bucket(at=(-1.25, -0.45, 0), contents="#b0b8c0")
    clutter.mop(at=(-1.85, -0.25, 0), turn=30)
    mangle(at=(-1.45, -2.45, 0), turn=70)
    hardware.floor_drain(at=(-0.2, -1.2, 0))
    signs.stain(0.6, 0.9, "#5c4c2c", 0.4, runs=True, at=(WINDOW[0], 0, WINDOW[1] - 0.1))
    signs.stain(1.1, 0.5, "#2c2418", 0.5, at=(1.45, 0, 2.9))
    signs.stencilled("L 4", 0.22, "#30343c", at=(0.45, 0, 2.15))
    lamps.fluorescent(70, TUBE_LIGHT, length=1.2, drop=0.3, at=(0.4, -2.0, HEIGHT))
    # The moon shines in through the window alone, so the roof outside keeps the sky's dim light.
    spot_lamp(MOONLIGHT, 900, (WINDOW[0] + 1.2, 4.5, 4.2), (WINDOW[0] + 0.6, -1.8, 0.2), 14, 0.3, 0.3)
    shadowless(lamps.beam((WINDOW[0], 0.2, WINDOW[1] + 0.5), (WINDOW[0] + 0.4, -1.6, 0.1), (0.4, 0.6), MOONLIGHT, 0.06))
    area_lamp("#8aa8e0", 10, (0.5, -4.5, 1.6), (0, 0, 1), 2)
