"""Paper, cloth, furniture and the makings of the bomb."""

from kit.curves import BURST, FADE, PUSH, SWELL
from kit.fabrics import crinkle, rip, rustle, strain
from kit.gaits import walk
from kit.impacts import drop, hit, rattle, set_down, thud
from kit.materials import iron, padding, pipe, plastic, sheet, steel, stone, tank, wood
from kit.mechanisms import drag, twists, whoosh
from kit.models import air, grains, scrape, slip
from kit.spaces import CELL, CLOSE, HALL, OFFICE, YARD
from studio.recipe import Loudness


def _pencil_stroke(build):
    return scrape(stone(1700 * build**3, 0.008), 0.11 * build, SWELL, bumps=900, brightness=6000)


RECIPES = {
    "Room1_Paper": CLOSE(
        crinkle(0.16, 2500, FADE).at(0, -3),
        crinkle(0.26, 3100, SWELL).at(0.12),
        hit(padding(260, 0.04), 1, grit=3).at(0.3, -7),
        loudness=Loudness.SOFT,
    ),
    "Room1_BookOpen": CELL(
        slip(wood(360, 0.04), 0.13, (70, 160), FADE, unrest=0.4).at(0, -7),
        rip(0.3, (24, 55, 38), 1100, SWELL).at(0.08, -4),
        crinkle(0.3, 2200, SWELL).at(0.1, -6),
        hit(padding(180), 1, grit=2).at(0.42),
    ),
    "Room1_MoveBooks": CELL(
        thud(200, contact=1).at(0, -7),
        scrape(wood(310, 0.04), 0.3, bumps=260).at(0, -5),
        crinkle(0.2, 1800).at(0.1, -13),
        rattle(padding(155), 0.24, 3, contact=1).at(0.31),
    ),
    "Room1_PencilDraw": CLOSE(
        hit(wood(880, 0.03), 0.25).at(0, -4),
        walk(_pencil_stroke, 7, pace=0.125).at(0.02),
        loudness=Loudness.SOFT,
    ),
    "Room1_CutPillow": CELL(
        thud(150, contact=2).at(0, -4),
        rip(0.2, (110, 260, 190), 620).at(0.03, -2),
        rip(0.34, (150, 380, 460, 210), 740, PUSH).at(0.27),
        rustle(0.35, 1250, FADE).at(0.55, -11),
    ),
    "Room1_ClothRemove": CELL(
        rustle(0.14, 1700, FADE).at(0, -6),
        rustle(0.36, 2100, SWELL).at(0.1, -1),
        air(0.2, 240, BURST, flutter=0.9, flutter_rate=30).at(0.33, -2),
        thud(125, contact=5).at(0.55, -6),
        loudness=Loudness.SOFT,
    ),
    "Room1_BedMove": CELL(
        hit(pipe(215, 0.3), 0.5).at(0, -7),
        drag(stone(170) + pipe(215, 0.1), 0.75, judder=48, force=(0, 1, 0.7, 0.2, 1, 0.8, 0)),
        slip(iron(310, 0.08), 0.3, (190, 290, 240)).at(0.42, -5),
        rattle(steel(960, 0.25), 0.35, 6).at(0.7, -9),
        thud(86).at(0.74, -2),
    ),
    "Room1_MoveBoxes": CELL(
        thud(135, contact=1.5).at(0, -3),
        drag(padding(160, 0.06), 0.5, judder=75).at(0.03, -3),
        air(0.5, (1300, 1900, 1200), flutter=0.6, flutter_rate=50).at(0.03, -10),
        set_down(wood(112, 0.1), 82, gap=0.09, contact=1.2).at(0.55),
        rattle(steel(1280), 0.15, 3).at(0.66, -15),
    ),
    "Room1_PaintingPutDown": OFFICE(
        hit(pipe(1620, 0.15)).at(0, -10),
        scrape(wood(340, 0.06), 0.22, bumps=150).at(0.02, -8),
        set_down(wood(195), 115, gap=0.1, contact=0.5).at(0.45),
        hit(wood(265), 0.7).at(0.76, -8),
    ),
    "Room1_RopeTightThrow": YARD(
        rustle(0.12, 1350, FADE).at(0, -9),
        whoosh(0.22, 950).at(0.02, -4),
        whoosh(0.3, 1250).at(0.2, -2),
        rattle(padding(190, 0.07), 0.2, 4, contact=0.9).at(0.52),
        strain(0.45, 85).at(0.78, -2),
        thud(102).at(1.15, -5),
    ),
    "Room1_Powder": CLOSE(
        hit(sheet(560, 0.08), 0.4).at(0, -6),
        grains(0.75, 2200, (2500, 11000), (0, 0.9, 1, 0.3, 0.9, 0.4, 0.1, 0)).at(0.04),
        grains(0.9, 55, (1500, 5000), FADE, ring=0.005).at(0.06, -6),
        drop(sheet(590, 0.08), 0.1, bounces=1, contact=0.4).at(0.85, -6),
        loudness=Loudness.SOFT,
    ),
    # Tape leaves the roll in a screech of quick peels, whose pitch follows the pull; the tear is a short rip.
    "Room1_DuctTape": CLOSE(
        hit(plastic(660), 0.4).at(0, -9),
        slip(plastic(1250, 0.01), 0.42, (420, 900, 1300, 1150, 1400, 980), (0.3, 0.8, 1, 0.9, 1, 0), 0.12),
        grains(0.42, 260, (1800, 7000), (0.3, 0.8, 1, 0.9, 1, 0)).at(0, -10),
        rip(0.09, (700, 1100), 1050).at(0.54, -1),
        thud(190, contact=1.5).at(0.76, -7),
    ),
    "Room1_FusePlace": CLOSE(
        crinkle(0.13, 1900, FADE).at(0, -6),
        twists(plastic(920, 0.015), 2, 0.15, squeak=170).at(0.11, -3),
        hit(padding(285, 0.07), 0.7).at(0.42),
        loudness=Loudness.SOFT,
    ),
    "Room1_PlaceBomb": HALL(
        set_down(tank(520, 0.14), 118, gap=0.05, contact=0.5),
        hit(sheet(78, 0.5), 1.5).at(0.05, -4),
        crinkle(0.3, 1600, (0, 1, 0.2, 0.8, 0)).at(0.2, -8),
    ),
}
