"""Getting about: walking, climbing and falling."""

from kit.curves import BURST, FADE, SWELL
from kit.elements import drips
from kit.fabrics import rustle, strain
from kit.gaits import in_water, on_rung, on_sheet, on_stone, walk
from kit.impacts import rattle, thud
from kit.materials import sheet, stone, wood
from kit.mechanisms import whoosh
from kit.models import grains, scrape, slip
from kit.spaces import CELL, DUCT, SEWER, TILED, YARD
from studio.recipe import Loudness

RECIPES = {
    "Room1_StoneWalk": CELL(walk(on_stone, 3, pace=0.31), loudness=Loudness.SOFT),
    "Room1_StoneWalkShort": CELL(walk(on_stone, 2, pace=0.24), loudness=Loudness.SOFT),
    "Room1_MetalWalk": DUCT(
        walk(on_sheet, 3, pace=0.33),
        rustle(0.8, 1300, (0, 1, 0.2, 0.8, 0.1, 0.6, 0)).at(0.05, -19),
        loudness=Loudness.SOFT,
    ),
    "Room1_MetalLadderWalk": CELL(walk(on_rung, 4, pace=0.32), loudness=Loudness.SOFT),
    "Room1_WaterStoneWalk": SEWER(
        walk(in_water, 3, pace=0.38),
        walk(on_stone, 2, pace=0.34).at(1.16, -3),
        drips(0.6, 12).at(1.1, -14),
    ),
    "Room1_StoneJump": CELL(
        scrape(stone(520), 0.11, FADE, bumps=300).at(0, -9),
        rustle(0.32, 1400, SWELL).at(0.04, -15),
        on_stone(0.8).at(0.38),
        thud(62, contact=5).at(0.38, 1),
        on_stone(0.91).at(0.43, -2),
        grains(0.3, 110, (1500, 6000), BURST).at(0.42, -14),
    ),
    "Room1_RopeClimbStoneWalk": YARD(
        rustle(0.16, 1100, FADE).at(0, -8),
        walk(lambda build: strain(0.3, 60 * build), 3, pace=0.36).at(0.02, -2),
        scrape(stone(460), 0.7, (0, 1, 0, 0, 0.8, 0), bumps=200).at(0.2, -10),
        walk(on_stone, 2, pace=0.29).at(1.1),
        loudness=Loudness.SOFT,
    ),
    "Room1_FallIntoLaundry": TILED(
        rattle(sheet(74), 0.4, 4, contact=0.8).at(0, -3),
        scrape(sheet(190, 0.15), 0.5).at(0.05, -10),
        whoosh(0.45, 700).at(0.4, -8),
        thud(58, contact=7).at(0.85, 3),
        rustle(0.55, 1000, BURST).at(0.85, -2),
        slip(wood(380, 0.05), 0.3, (90, 50, 30), FADE, unrest=0.5).at(0.92, -11),
    ),
}
