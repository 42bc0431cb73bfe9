"""The prison hospital before dawn: mint tile, chrome, a locked closet, and the light machine in a dim corner."""

from math import cos, radians, sin

from kit.materials import cloth, plastic, screen
from kit.palette import CHROME
from kit.shapes import box, chamber, panel
from kit.stage import HERE, UPRIGHT, air, area_lamp, point_lamp, sky, sun_lamp, thing
from kit.surfaces import concrete, tiles
from props import clutter, doors, furniture, items, lamps, plumbing, signs

from . import pictures
from .fittings import (
    CABINET,
    HEAD_HEIGHT,
    PAN,
    TILT,
    arrow_plate,
    closet,
    cube,
    drip_stand,
    hospital_bed,
    instrument_trolley,
    lacquer_pot,
    light_machine,
    screen_partition,
)

WALLS = tiles("#e9ece4", size=(0.15, 0.15), grout="#9aa29c", dado="#8ccbb0", dado_height=1.35, dirt=0.55)
FLOOR = tiles("#b4b8a8", "#a2a898", size=(0.4, 0.4), grout="#6c706a", rough=0.3, dirt=0.6, cracks=0.2)
CEILING = concrete("#d8d8cc", coarse=0.1, cracks=0.2)
CLOSET = (-1.75, 0, 0)
TROLLEY = (-0.88, -0.32, 0)
MACHINE, MACHINE_SIZE = (1.6, -1.3, 0), 1.25
# The lamp's head, and how far along its beam the wall lies.
HEAD = (MACHINE[0] - 0.22 * MACHINE_SIZE, MACHINE[1] + 0.12 * MACHINE_SIZE, HEAD_HEIGHT * MACHINE_SIZE)
THROW = -HEAD[1] / cos(radians(TILT)) / cos(radians(PAN))
SPOT = (HEAD[0] + THROW * cos(radians(TILT)) * sin(radians(PAN)), 0, HEAD[2] + THROW * sin(radians(TILT)))
# The window over the bed: its middle, sill, width and height.
WINDOW = (0.35, 1.55, 0.9, 0.75)
DAWN = "#7890d8"
CODES = {"blueInk": pictures.blue_code, "yellowInk": pictures.yellow_code, "purpleInk": pictures.purple_code}
FACES = [pictures.cube_face(side) for side in ("up", "right", "down", "left")]


def _before_dawn():
    sky("#6c84c4", "#1c2c5c", clouds="#8c9cc8", stars=0.4)
    air(fill="#26343a", grime=0.6, exposure=1.15)


def _hidden_ink():
    """Each code is painted where the lamp's light falls, in an ink that only its own colour brings out."""
    for name, drawing in CODES.items():
        # The light falls on the wall at a slant, so the middle of its patch lies a little beyond the beam's axis.
        with thing(name, (SPOT[0] + 0.17, 0, SPOT[2] + 0.05), hidden=True):
            panel((0.84, 0.25), screen(drawing(), 2.2), (0, -0.0015, 0), UPRIGHT)


def _closet_corner():
    closet(name="closet", at=CLOSET)
    with thing("closetGoods", CLOSET):
        items.green_bulb(name="greenBulb", at=(-0.2, -0.28, 0.95), turn=20, scale=1.2, hidden=True)
        lacquer_pot(name="lacquer", at=(0.14, -0.27, 0.5), turn=8, scale=1.35)
    with thing("trolley", TROLLEY):
        instrument_trolley()
        cube(FACES, name="cube", at=(-0.09, -0.08, 0.8), turn=-12, scale=1.6)
    signs.enamel_sign(pictures.first_aid(), 0.2, at=(-1.75, 0, 2.2))


def _bedside():
    hospital_bed(at=(-0.55, -0.52, 0))
    drip_stand(at=(-0.6, -1.18, 0))
    doors.barred_window(WINDOW[2], WINDOW[3], at=(WINDOW[0], 0, WINDOW[1]), glazed=True)
    screen_partition(at=(-2.45, -1.6, 0), turn=-80)
    plumbing.sink(at=(-2.6, -2.6, 0), turn=-90)
    clutter.bucket(at=(1.25, -0.35, 0), contents="#303c38")
    furniture.chair(seat=plastic("#4c7c6c", 0.4), frame=CHROME, at=(0.75, -1.45, 0), turn=-150)
    signs.pinned_paper(signs.notice(3), 0.2, at=(-0.9, 0, 1.55))
    signs.pinned_paper(signs.notice(4), 0.2, at=(-0.62, 0, 1.52), turn=(0, 4, 0))
    signs.stain(0.8, 0.6, "#4c5a40", 0.4, runs=True, seed=4, at=(2.2, 0, 2.1))


def hospital():
    chamber(5.2, 5, 3, WALLS, FLOOR, CEILING, back=[WINDOW])
    _before_dawn()
    _closet_corner()
    _bedside()
    light_machine(THROW / MACHINE_SIZE, name="machine", at=MACHINE, scale=MACHINE_SIZE)
    _hidden_ink()
    lamps.fluorescent(60, at=(-0.6, -1.6, 3), drop=0.35, length=1.2)
    lamps.fluorescent(0, lit=False, at=(1.7, -1.6, 3), drop=0.35, length=1.2)
    area_lamp("#e0fff0", 34, (-1.2, -2.8, 2.2), (-1.6, 0, 0.9), 1.0)
    sun_lamp(DAWN, 6, (0.3, 1, 0.5), 1.5)
    point_lamp("#ffcc9c", 4, (-2.2, -3.4, 2.2), 0.3)


def cube_on_tray():
    """The cube taken out to the light, on a felt-lined steel tray with an arrow on either side."""
    with thing("tray"):
        box((0.36, 0.22, 0.012), CABINET, (0, 0, 0.006), bevel=0.004)
        box((0.34, 0.2, 0.002), cloth("#2c4c40", dirt=0.2), (0, 0, 0.013), bevel=0)
    cube(FACES, name="cube", at=(0, 0.01, 0.014), scale=1.9)
    arrow_plate(-1, name="arrowLeft", at=(-0.125, -0.02, 0.014))
    arrow_plate(1, name="arrowRight", at=(0.125, -0.02, 0.014))
    sky("#505058", "#a09888")
    air(fill="#30403c", grime=0.3)
    area_lamp("#fff0dc", 20, (-0.5, -0.7, 0.8), HERE, 0.5)
    area_lamp("#c0e0ff", 6, (0.6, -0.3, 0.3), HERE, 0.5)
