"""The air vents: a duct from the cells to a junction, on to a grating over the guard room, and right to the laundry.

The main run goes along +Y at floor level z = 0, the branch along +X. What lies below the two ways down is built
as far as a player can see through them.
"""

import random
from math import cos, sin

from kit.drawing import Drawing, gradient
from kit.materials import cloth, metal, paint, plastic, printed, wood
from kit.palette import BLACK, COPPER, IRON, STEEL
from kit.shapes import block, box, cushion, cut, cylinder, panel, wall
from kit.stage import UPRIGHT, air, area_lamp, hide, point_lamp, sky, spot_lamp, thing
from kit.surfaces import concrete, painted_blocks, tiles
from props import clutter, doors, furniture, hardware, lamps, signs

from .fittings import INSIDE, SEAM, SHEET, cap, grating, hatch, plate, run

WIDTH = 0.84
HALF = WIDTH / 2
# The main run's sheets, from the cells' end. The branch leaves between 1.0 and 1.84, the louvres are in 2.3 to 2.9
# and the grating lies in 4.05 to 4.75.
EDGES = [-1.6, -0.6, 0.4, 1.0, 1.84, 2.3, 2.9, 4.05, 4.75, 5.0]
LOUVRES = 2.6
BRANCH = (1.0 + 1.84) / 2
GRATING = (0, 4.65, 0.003)
HATCH = (1.75, BRANCH, 0.002)
HATCH_SIZE = 0.6
AMBER, LAUNDRY_LIGHT, CORRIDOR, MOONLIGHT = "#ffb060", "#e4f0ff", "#a8c8e8", "#93a6c8"


def _main_run():
    run(EDGES, WIDTH, skip={(1, 3), (-1, 5), (0, 7)}, bands=[-0.6, 0.4, 1.84, 2.9, 4.05])
    # The louvres in the left wall, towards a corridor.
    plate((-HALF - 0.004, -HALF), (2.3, 2.9), (0, INSIDE), hole=(-HALF, LOUVRES, 0.36, 0.1, 0.42, 0.24))
    louvres = paint("#8c9490", 0.5, size=0.3)
    doors.vent_grille(0.5, 0.32, louvres, slats=5, backed=False, at=(-HALF, LOUVRES, 0.36), turn=90)
    # The floor round the grating.
    plate((-HALF, HALF), (4.05, 4.75), (-0.004, 0), hole=(0, 4.4, 0, 0.5, 0.42, 0.1))
    grating(0.58, 0.5, name="grating", at=GRATING)
    cap(WIDTH, at=(0, 5.0, 0))
    # An inspection plate on the blank end, streaked with rust from its screws.
    box((0.42, 0.008, 0.3), SEAM, (0, 4.996, 0.36), bevel=0.003)
    hardware.corner_screws(0.42, 0.3, 0.022, 0.008, IRON, at=(0, 4.991, 0.36))
    signs.stain(0.4, 0.3, "#5c3418", 0.45, runs=True, seed=8, at=(0, 4.99, 0.3))
    cap(WIDTH, at=(0, -1.6, 0), turn=180)
    # The mouth of the branch is framed in angle.
    for y in 1.0, 1.84:
        box((0.012, 0.03, INSIDE), SEAM, (HALF, y, INSIDE / 2), bevel=0.003)


def _branch():
    with thing(at=(HALF, BRANCH, 0), turn=-90):
        run([0, 0.6, 1.03, 1.63, 1.9], WIDTH, skip={(0, 2)}, bands=[0.6])
        cap(WIDTH, at=(0, 1.9, 0))
    x0, x1 = HATCH[0] - 0.3, HATCH[0] + 0.3
    plate((x0, x1), (BRANCH - HALF, BRANCH + HALF), (-0.004, 0), hole=(*HATCH[:2], 0, 0.59, 0.59, 0.1))
    hatch(HATCH_SIZE, name="hatch", at=HATCH)


def _dust_sheet():
    """Grey dust over the floor, wiped away in two tracks where somebody has crawled in before."""
    dust = Drawing(200, 750)
    dust.rectangle(0, 0, 200, 750, "#a8a29298")
    dust.mottle("#b0aa98", 0.4, blotches=6, seed=3)
    with dust.erasing():
        for x in 62, 138:
            track = [(x, 0), (x + 8, 180), (x - 6, 380), (x + 5, 560), (x - 3, 750)]
            dust.line(track, "#000000c8", 38, smooth=True, shaky=2)
    return dust


def _drift():
    """Dust banked up against a wall, thinning towards the middle of the floor."""
    drift = Drawing(40, 1000)
    drift.rectangle(0, 0, 40, 1000, gradient((0, 0), (40, 0), "#aaa494e0", "#aaa49480", "#aaa49400"))
    drift.mottle("#b4ae9c", 0.45, blotches=8, seed=6)
    return drift


def _dust():
    """Fluff and grit drift into the corners; the middle is wiped clean where the player has crawled."""
    panel((0.8, 3.0), printed(_dust_sheet(), 0, 0.9), (0, 2.4, 0.006))
    for side in -1, 1:
        panel((0.1, 6.5), printed(_drift(), 0, 0.95), (side * (HALF - 0.05), 1.6, 0.007), 90 - side * 90)
    for x, y, size, seed in (-0.3, -0.2, 0.4, 2), (0.3, 1.3, 0.5, 3), (-0.32, 2.4, 0.45, 4), (0.3, 3.6, 0.4, 5):
        signs.stain(size, size * 1.6, "#8a8270", 0.45, seed=seed, at=(x, y, 0.008), turn=(-90, 0, 0))
    clutter.litter(0.8, 5.5, 60, at=(0, 2.0, 0.002), colour="#6c665a", size=0.012, seed=4)
    fluff = cloth("#8c8a80", dirt=0.6)
    for x, y, size in (
        (-0.36, 1.2, 0.07),
        (-0.34, 1.45, 0.045),
        (0.37, 0.95, 0.06),
        (-0.37, 3.3, 0.05),
        (1.9, 1.76, 0.06),
    ):
        cushion((size, size * 0.8, size * 0.45), fluff, (x, y, 0.004), size * 900, plump=1, rumple=size * 0.25)
    cushion((0.2, 0.13, 0.035), cloth("#6c5e4a", dirt=0.8), (HALF - 0.14, 2.05, 0.012), 30, plump=0.9, rumple=0.025)
    clutter.litter(0.9, 0.7, 14, at=(0.9, BRANCH, 0.002), colour="#6c665a", size=0.012, seed=5)
    hardware.cable([(-HALF + 0.03, -1.6, INSIDE - 0.05), (-HALF + 0.03, 1.5, INSIDE - 0.06)], 0.08, 0.007)
    hardware.cable([(-HALF + 0.03, 1.5, INSIDE - 0.06), (-HALF + 0.03, 4.9, INSIDE - 0.05)], 0.1, 0.007)


def _crawlers_leavings():
    """What an earlier crawl left by the cells' end: a candle burnt down in a lid, spent matches, a torn knee pad."""
    with thing(at=(-0.1, 1.62, 0), turn=20):
        cylinder(0.045, 0.008, metal("#8a8478", rough=0.45, rust=0.4), (0, 0, 0.004), bevel=0.002)
        wax = plastic("#e6d2a0", 0.55, dirt=0.45)
        cylinder(0.016, 0.028, wax, (0.004, -0.002, 0.022), bevel=0.004)
        cushion((0.05, 0.04, 0.01), wax, (0.0, 0.0, 0.009), 30, plump=0.4, rumple=0.002)
        cylinder(0.0012, 0.008, BLACK, (0.004, -0.002, 0.04), bevel=0.0004)
        for x, y, turn in (0.07, 0.02, 30), (0.09, -0.03, 75), (-0.06, 0.06, 140), (0.05, 0.08, 10):
            with thing(at=(x, y, 0.0015), turn=turn):
                box((0.04, 0.0024, 0.0024), wood("#c8a878", "#a88858"), (0, 0, 0), bevel=0.0006)
                box((0.008, 0.0034, 0.0034), plastic("#1c1814", 0.8), (0.022, 0, 0), bevel=0.001)
    # Cut from a prison shirt to kneel on, and dropped on the way through.
    rag = cloth("#a8501c", dirt=0.85)
    cushion((0.15, 0.09, 0.018), rag, (0.17, 1.3, 0.008), -25, plump=0.3, rumple=0.014)
    cushion((0.2, 0.018, 0.006), rag, (0.2, 1.37, 0.003), 15, plump=0.3, rumple=0.006)


def _repairs():
    """Cloth tape laid over a split seam and a crack, flat to the sheet, its ends lifting where the glue has dried."""
    tape = paint("#b4b6b2", 0.1, "#7c7a72", rough=0.6, metal=0.2, dirt=0.6, size=0.12)
    for y, z, turn, length in (2.08, 0.3, 4, 0.34), (2.12, 0.22, -7, 0.22), (2.1, 0.42, 82, 0.1):
        box((0.0012, 0.048, length), tape, (HALF - 0.0012, y, z), (turn, 0, 0), bevel=0.0004)
    for y, z, turn, length in (3.32, 0.36, 4, 0.36), (3.35, 0.22, -3, 0.2):
        box((0.0012, 0.048, length), tape, (-HALF + 0.0012, y, z), (turn, 0, 0), bevel=0.0004)


def _cobweb(seed):
    """Threads from a corner, at the top left, across to a ring of sagging spirals."""
    web, pick = Drawing(200, 200), random.Random(seed)
    angles = sorted(pick.uniform(0.05, 1.52) for _ in range(9))
    ends = [(190 * cos(angle), 190 * sin(angle)) for angle in angles]
    for x, y in ends:
        web.line([(0, 0), (x, y)], "#d8d6cc80", 0.7)
    for radius in range(30, 190, pick.randint(26, 34)):
        points = [(radius * cos(angle) * 0.96, radius * sin(angle) * 0.96) for angle in angles]
        web.line(points, "#d8d6cc60", 0.5, smooth=True, shaky=0.6)
    return web


def _cobwebs():
    """Webs in the top corners, where the light behind them picks out the threads."""
    for at, turn, seed in (
        ((-HALF, 3.6, INSIDE), 0, 1),
        ((HALF + 0.35, 1.84, INSIDE), (0, 0, -90), 2),
        (
            (HALF, 2.1, INSIDE),
            (0, 90, 0),
            3,
        ),
    ):
        with thing(at=at, turn=turn):
            panel((0.26, 0.26), printed(_cobweb(seed), 0, 0.8), (0.13, 0, -0.13), UPRIGHT)


def _rust():
    """Rust has run from the joints."""
    for x, y, seed in (-HALF + 0.001, 0.4, 3), (HALF - 0.001, 2.9, 5), (-HALF + 0.001, 4.05, 6):
        turn = 90 if x < 0 else -90
        signs.stain(0.14, 0.4, "#5c3418", 0.5, runs=True, seed=seed, at=(x, y + 0.04, 0.62), turn=turn)


def _shafts():
    """The dust in the air shows the light that comes through the louvres and the grating."""
    lamps.beam((-HALF + 0.02, LOUVRES, 0.42), (0.3, LOUVRES, 0.0), (0.14, 0.24), CORRIDOR, 0.1)
    # The striped ceiling over the grating throws a soft warm light back down the run.
    with thing("gratingLight"):
        spot_lamp(AMBER, 24, (0, 4.45, 0.6), (0, 4.1, 0.0), 130, 1.0, 0.3)
    lamps.beam((HATCH[0], BRANCH - 0.04, 0.02), (HATCH[0], BRANCH + 0.3, INSIDE), (0.15, 0.22), LAUNDRY_LIGHT, 0.1)


def _guard_room():
    """The guard room below the grating: ochre walls, a desk under its lamp, dented lockers."""
    ochre = painted_blocks("#c08a34", dado="#3c4652", dado_height=1.0, peel=0.3)
    with thing(at=(0, 4.4, -2.95)):
        block((-2, 2), (-1.8, 1.2), (-0.1, 0), tiles("#6c6a66", "#4a4a4a", size=(0.3, 0.3), rough=0.4))
        ceiling = block((-2, 2), (-1.8, 1.2), (2.9, 2.946), concrete("#b4a890", coarse=0.1), bevel=0)
        cut(ceiling, box((0.5, 0.42, 0.3), SHEET, (0, 0, 2.92), bevel=0))
        wall(4.0, 2.95, ochre, (0, 1.2, 0))
        wall(3.0, 2.95, ochre, (-2, -0.3, 0), 90)
        wall(3.0, 2.95, ochre, (2, -0.3, 0), -90)
        with thing(at=(0.1, 0.55, 0)):
            furniture.desk(1.3, 0.65, pedestals=(1,))
            lamps.desk_lamp(0, lamps.WARM, at=(-0.45, 0.12, 0.76), turn=-25)
            for index, (x, y, turn) in enumerate(((0.0, -0.05, 8), (0.2, 0.0, -14), (-0.12, 0.08, 30))):
                panel((0.21, 0.297), printed(signs.notice(index)), (x, y, 0.762 + index * 0.001), turn)
            clutter.mug(at=(0.35, 0.12, 0.76), turn=40)
            clutter.binder("#7a2c20", at=(0.5, 0.2, 0.76), turn=(0, 0, 80))
        furniture.swivel_chair(at=(0.2, 0.05, 0), turn=160)
        blue_grey = paint("#4e5e6e", 0.45, "#3a3026", rough=0.38, metal=0.4)
        for index, x in enumerate((-1.55, -1.13, -0.71)):
            furniture.locker(blue_grey, number=index + 1, at=(x, 1.2, 0))
        clutter.clock(at=(0.9, 1.2, 2.0))
        with thing("guardLamps"):
            spot_lamp(lamps.WARM, 160, (-0.43, 0.5, 1.1), (-0.38, 0.36, 0.76), 125, 0.5, 0.025)
            # The bulkhead lamp on its wall, out of sight, that keeps the ochre from going black.
            point_lamp("#ffc890", 40, (1.4, 0.2, 2.2), 0.1)
        # The room's glow, thrown up through the bars so that their shadows stripe the duct.
        with thing("guardGlow"):
            spot_lamp(AMBER, 650, (0.05, -0.3, 1.9), (0, 0.05, 3.6), 26, 0.3, 0.006)


def _laundry():
    """The laundry below the hatch: white tile, copper pipes, a cart of sheets."""
    white = tiles("#e2e4de", size=(0.15, 0.15), grout="#9a9c94", dirt=0.35)
    with thing(at=(HATCH[0], BRANCH, -3.0)):
        block((-2.2, 2.2), (-2.0, 2.0), (-0.1, 0), tiles("#d4d6d0", "#a8aca8", size=(0.3, 0.3), rough=0.25))
        ceiling = block((-2.2, 2.2), (-2.0, 2.0), (2.95, 2.996), concrete("#c8c8c0", coarse=0.1), bevel=0)
        cut(ceiling, box((0.59, 0.59, 0.3), SHEET, (0, 0, 2.97), bevel=0))
        wall(4.0, 3.0, white, (1.6, 0, 0), -90)
        wall(4.0, 3.0, white, (-2.2, 0, 0), 90)
        wall(4.4, 3.0, white, (0, 2.0, 0))
        wall(4.4, 3.0, white, (0, -2.0, 0), 180)
        for z in 1.45, 1.6:
            hardware.pipe_run([(1.55, -2, z), (1.55, 2, z)], 0.028, COPPER, 1.2)
        hardware.pipe_run([(1.5, -0.6, 0.95), (1.5, -0.6, 1.6)], 0.02, COPPER, 1.0)
        enamel = plastic("#ecece4", 0.25, dirt=0.3)
        for y in -0.9, 0.0, 0.9:
            with thing(at=(1.15, y, 0)):
                box((0.6, 0.62, 0.86), enamel, (0, 0, 0.43), bevel=0.03)
                # The lid's seam, the console at the back with its dials, and the porthole on the front.
                box((0.5, 0.54, 0.004), plastic("#d8d8d0", 0.3, dirt=0.5), (-0.03, 0, 0.862), bevel=0.002)
                box((0.1, 0.6, 0.12), plastic("#c8c4b8", 0.3, dirt=0.4), (0.25, 0, 0.9), bevel=0.02)
                for knob in -0.16, 0.16:
                    cylinder(0.03, 0.025, plastic("#30343a", 0.4), (0.2, knob, 0.92), (0, 90, 0), bevel=0.005)
                cylinder(0.2, 0.03, STEEL, (-0.31, 0, 0.5), (0, 90, 0))
                cylinder(0.16, 0.035, plastic("#5c6a74", 0.1), (-0.315, 0, 0.5), (0, 90, 0))
                signs.stain(0.5, 0.5, "#8c7c60", 0.4, seed=int(y * 10 + 20), at=(0, 0, 0.866), turn=(-90, 0, 0))
        sheets = cloth("#f2f0e8", dirt=0.15)
        with thing(at=(0.45, -0.55, 0), turn=8):
            box((0.9, 0.6, 0.6), paint("#8c959a", 0.3, metal=0.6), (0, 0, 0.35), bevel=0.01)
            for x, y, turn in (-0.2, -0.1, 10), (0.15, 0.08, -20), (0.0, 0.0, 45):
                cushion((0.5, 0.36, 0.25), sheets, (x, y, 0.62), turn, plump=0.9, rumple=0.03)
        clutter.bucket(at=(-0.9, 0.8, 0))
        lamps.fluorescent(0, LAUNDRY_LIGHT, at=(0.7, 0.8, 2.95), drop=0.05, turn=90)
        with thing("laundryLamps"):
            area_lamp(LAUNDRY_LIGHT, 60, (0.7, 0.8, 2.8), (0.7, 0.8, 0), (0.2, 1.2))
        # Low and to one side, so that its light slants up through the bars onto the far wall of the branch.
        with thing("laundryGlow"):
            spot_lamp(LAUNDRY_LIGHT, 260, (0.0, -0.86, 2.4), (0, 0.55, 3.6), 36, 0.3, 0.006)


def vents():
    sky("#0a0c10")
    # The lit patches under the louvres and the grating are small and bright beside the dull zinc round them.
    air(fill="#262a30", grime=0.75, exposure=1.7, clamp=0.35)
    _main_run()
    _branch()
    _dust()
    _rust()
    _repairs()
    _crawlers_leavings()
    _cobwebs()
    _shafts()
    _guard_room()
    _laundry()
    # The corridor's cold light comes in through the louvres; the cells' moonlight from behind.
    with thing("corridorLight"):
        spot_lamp(CORRIDOR, 800, (-1.1, LOUVRES, 0.85), (0.2, LOUVRES, 0.0), 40, 0.3, 0.004)
    with thing("cellsLight"):
        area_lamp(MOONLIGHT, 40, (0, -0.3, 0.5), (0, 1.6, 0.0), (0.6, 0.4))
    # What the junction's light gives the hatch's near edge, where its lock is.
    with thing("lockLight"):
        spot_lamp(CORRIDOR, 40, (HATCH[0] - 1.0, BRANCH - 0.2, 0.58), (HATCH[0] - 0.23, BRANCH, 0.02), 40, 0.6, 0.1)


# Each ray tries one lamp, so each view lights only what it can see: every other lamp is only noise there.
LAMPS = ("gratingLight", "guardLamps", "guardGlow", "laundryLamps", "laundryGlow", "corridorLight", "cellsLight")
LAMPS += ("lockLight",)


def lit_by(*lamps):
    """The changes that leave on only these `lamps` of the set."""
    return hide(*(lamp for lamp in LAMPS if lamp not in lamps))
