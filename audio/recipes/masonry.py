"""Brick and stone, and the ways of breaking through."""

from kit.curves import BURST, FADE
from kit.electrics import arc
from kit.elements import sizzle
from kit.impacts import drop, hit, rattle, rubble, set_down, thud
from kit.materials import glass, padding, sheet, steel, stone, wood
from kit.mechanisms import click, drag, hinge
from kit.models import air, blast, grains, scrape
from kit.spaces import CELL, HALL, YARD
from studio.recipe import Loudness

RECIPES = {
    "Room1_BrickRemove": CELL(
        hit(stone(380), 0.15, grit=1.5),
        thud(100).at(0, -3),
        hit(steel(1950, 0.12)).at(0, -8),
        drag(stone(240), 0.22, judder=70).at(0.08, -9),
        rubble(0.7, 5, 520).at(0.3, -2),
        thud(78).at(0.3, -3),
    ),
    "Room1_PutBricks1": YARD(
        set_down(stone(610, 0.08), 130, gap=0.04),
        scrape(stone(540), 0.13, FADE).at(0.09, -10),
        set_down(stone(720, 0.08), 150, gap=0.03).at(0.32, -2),
    ),
    "Room1_PutBricks2": YARD(
        drag(stone(470), 0.15, judder=95, force=FADE).at(0, -7),
        set_down(stone(560, 0.08), 120, gap=0.05).at(0.16),
        drop(stone(830, 0.07), 0.06, bounces=2).at(0.41, -3),
        grains(0.3, 90, (1800, 7000), BURST).at(0.42, -15),
    ),
    "Room1_StoneBlockMove": HALL(
        hit(stone(210), 0.6).at(0, -7),
        drag(stone(115, 0.08), 0.6, judder=38),
        grains(0.6, 160, (900, 4500)).at(0, -10),
        thud(74).at(0.58, -1),
    ),
    "Room1_BrickOpenDoorABit": CELL(
        hit(stone(450), 0.25, grit=1.5).at(0, -2),
        hit(wood(82, 0.28), 1.3, grit=1),
        rattle(steel(870), 0.2, 4).at(0.02, -9),
        hinge(wood(135), 0.2, (110, 60, 30)).at(0.2, -10),
    ),
    "Room1_BrickOpenDoor": CELL(
        hit(stone(410), 0.2, grit=1.5).at(0, -1),
        hit(wood(76, 0.3), 1, grit=1),
        grains(0.25, 260, (600, 4500), BURST, ring=0.004).at(0.01, -3),
        drop(steel(1190, 0.2), 0.13).at(0.3, -8),
        hinge(wood(125), 0.5, (330, 400, 280, 130)).at(0.16, -8),
        drop(wood(90, 0.22), 0.1, bounces=1, contact=1.5).at(0.7, -4),
        loudness=Loudness.LOUD,
    ),
    "Room1_ExplosionMetalDoorOpen": HALL(
        # The match flares, and the fuse spits as it burns down.
        scrape(stone(1400, 0.01), 0.1, FADE, bumps=600).at(0, -15),
        air(0.14, (1500, 3200, 2600), BURST, width=1.2, flutter=0.6).at(0.05, -14),
        sizzle(0.36, (0.4, 1, 0.5, 0.9, 0.3, 1, 0.6, 0.8, 0.2)).at(0.12, -17),
        blast(2.2, front=0.012, roar=240).at(0.48, 3),
        hit(padding(46, 1.1), 6).at(0.48),
        hit(sheet(60, 1.2), 0.5).at(0.5, -5),
        rubble(1.5, 9, 430).at(0.8, -10),
        drop(sheet(66, 1), 0.22, contact=0.4).at(1.3, -4),
        loudness=Loudness.LOUD,
    ),
    "Room1_PistolReflector": YARD(
        blast(0.4, front=0.0012, roar=650).at(0, 2),
        click(steel, 1330, gap=0.03).at(0.02, -12),
        hit(glass(1900, 0.2), 0.07, grit=2).at(0.11, -4),
        grains(0.9, 320, (2400, 11000), BURST, ring=0.13).at(0.11, -4),
        arc(0.25).at(0.13, -13),
        grains(0.5, 90, (3000, 9000), FADE, ring=0.09).at(0.65, -12),
        loudness=Loudness.LOUD,
    ),
}
