"""Locks, and the wheels, dials and tiles of the puzzles."""

from kit.curves import GATHER, SWELL
from kit.impacts import drop, hit, rattle
from kit.materials import disc, iron, pipe, plastic, sheet, steel, wood
from kit.mechanisms import click, hinge, latch, ratchet, twists, whoosh
from kit.models import scrape
from kit.spaces import CELL, CLOSE, DUCT
from studio.recipe import Loudness

RECIPES = {
    "Room1_MetalClick": CLOSE(
        click(steel, 1850, gap=0.028),
        hit(iron(540, 0.08), 0.3).at(0.028, -5),
        loudness=Loudness.SOFT,
    ),
    "Room1_MetalClick2": CLOSE(
        hit(steel(2200, 0.05)).at(0, -7),
        whoosh(0.07, 2600).at(0, -16),
        drop(sheet(620, 0.14), 0.022, bounces=1).at(0.065),
        loudness=Loudness.SOFT,
    ),
    "Room1_PuzzleClick": CLOSE(
        click(plastic, 1080, gap=0.035),
        hit(wood(330, 0.07), 0.5).at(0.035, -3),
        loudness=Loudness.SOFT,
    ),
    "Room1_HairpinLock": CLOSE(
        hit(steel(3600, 0.05)).at(0, -5),
        scrape(steel(3100, 0.04), 0.13, GATHER, bumps=90, brightness=8000).at(0, -7),
        click(steel, 2650, gap=0.012).at(0.13),
        hit(pipe(2050, 0.16)).at(0.142, -8),
        loudness=Loudness.SOFT,
    ),
    "Room1_KeyInsert": CLOSE(
        hit(steel(2700, 0.16)).at(0, -5),
        ratchet(steel(2050, 0.04), 0.17, 6).at(0.06, -5),
        scrape(steel(2450, 0.03), 0.18, bumps=400).at(0.06, -9),
        click(steel, 1300, gap=0.01).at(0.25),
    ),
    "Room1_Unlock": DUCT(
        ratchet(steel(1900, 0.05), 0.1, 3).at(0, -8),
        latch(1080, travel=0.12).at(0.12),
        rattle(pipe(1250, 0.2), 0.18, 3).at(0.32, -9),
    ),
    "Room1_CubeRotate": CLOSE(
        hit(plastic(560), 0.4).at(0, -6),
        scrape(wood(420, 0.04), 0.2, SWELL, bumps=220).at(0, -7),
        drop(wood(290, 0.08), 0.04, bounces=1, contact=0.4).at(0.2),
        loudness=Loudness.SOFT,
    ),
    "Room1_MetalCircleRotate": CELL(
        ratchet(steel(1020, 0.06), 0.2, 5).at(0, -4),
        scrape(disc(640, 0.1), 0.2).at(0, -10),
        hit(iron(350, 0.22), 0.2).at(0.22),
        loudness=Loudness.SOFT,
    ),
    "Room1_ValveRotate1": CELL(
        hit(iron(420, 0.15), 0.3).at(0, -5),
        hinge(pipe(290, 0.1), 0.36, (480, 760, 840, 620)).at(0.02),
        scrape(iron(240, 0.1), 0.36).at(0, -8),
        hit(pipe(290, 0.4), 0.5).at(0.37, -7),
        loudness=Loudness.SOFT,
    ),
    "Room1_ValveRotate2": CELL(
        hit(iron(370, 0.15), 0.3).at(0, -5),
        hinge(pipe(255, 0.1), 0.42, (720, 610, 330, 450, 170)).at(0.02),
        scrape(iron(210, 0.1), 0.4, bumps=70).at(0, -7),
        hit(pipe(255, 0.4), 0.6).at(0.43, -7),
        loudness=Loudness.SOFT,
    ),
    "Room1_Screw": CELL(
        twists(steel(1450, 0.04), 3, 0.19, squeak=820),
        drop(steel(3300, 0.16), 0.09).at(0.66, -3),
    ),
}
