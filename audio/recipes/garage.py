"""The getaway car, its tyre and its battery."""

from kit.curves import FADE, PUSH, STEADY, SWELL
from kit.electrics import motor
from kit.elements import hiss, splash
from kit.fabrics import rip
from kit.gaits import walk
from kit.impacts import drop, hit, rattle, set_down, thud
from kit.materials import disc, iron, padding, pipe, plastic, sheet, steel
from kit.mechanisms import click, hinge, latch, ratchet
from kit.models import air, bubbles, engine, grains, scrape, slip
from kit.spaces import CELL, HALL, YARD
from studio.recipe import Loudness
from studio.sound import layers


def _pump_stroke(build):
    return layers(
        hiss(0.24, (1100 * build, 2500 * build), SWELL),
        slip(plastic(520 * build), 0.18, (300, 480 * build), SWELL).at(0.03, -10),
        hit(pipe(430 * build, 0.1), 0.6).at(0.23, -3),
        air(0.15, 750 * build, SWELL).at(0.27, -10),
    )


RECIPES = {
    "Room1_PutBattery": CELL(
        set_down(plastic(190, 0.08), 72, gap=0.06, contact=0.6),
        scrape(plastic(330), 0.16).at(0.15, -11),
        hit(steel(1520)).at(0.33, -8),
    ),
    "Room1_CarHoodClose": HALL(
        hit(steel(900)).at(0, -13),
        hinge(sheet(175, 0.12), 0.25, (430, 340, 190)).at(0.01, -12),
        hit(sheet(70, 0.45), 0.9, grit=1).at(0.3),
        thud(60, contact=4).at(0.3),
        click(steel, 660, gap=0.025).at(0.3, -5),
    ),
    # The door in question is the garage's roller gate.
    "Room1_CarDoorOpen": HALL(
        latch(590, travel=0.08),
        motor(iron(140, 0.08), 1.7, speed=58).at(0.18, -9),
        ratchet(sheet(112, 0.25), 1.6, 21).at(0.25, -7),
        set_down(sheet(80, 0.7), 66, gap=0.05, contact=0.5).at(1.86, -1),
    ),
    "Room1_CarPutDown": HALL(
        click(steel, 840, gap=0.03).at(0, -4),
        hiss(0.75, (2900, 2100, 1300), FADE).at(0.05, -8),
        hinge(iron(165, 0.12), 0.5, (210, 130, 55)).at(0.25, -9),
        drop(padding(54, 0.3), 0.24, bounces=2, contact=4).at(0.78, 2),
        rattle(sheet(135, 0.25), 0.3, 4, contact=0.4).at(0.79, -7),
    ),
    "Room1_TirePut": CELL(
        hit(padding(98, 0.25), 2),
        drop(disc(335, 0.3), 0.06, bounces=1, contact=0.25).at(0.03, -4),
        ratchet(steel(1270, 0.06), 0.24, 8).at(0.32, -7),
        ratchet(steel(1340, 0.06), 0.21, 7).at(0.66, -7),
        hit(iron(455, 0.2)).at(0.92, -5),
    ),
    "Room1_TireRepair": CELL(
        rip(0.3, (140, 420, 560, 470), 560, STEADY),
        hit(padding(132, 0.2), 1, grit=2).at(0.44),
        slip(padding(420, 0.03), 0.16, (420, 700, 560), SWELL, 0.12).at(0.56, -6),
        slip(padding(450, 0.03), 0.14, (640, 460), SWELL, 0.12).at(0.77, -8),
    ),
    "Room1_TireWaterDrop": CELL(
        splash(0.85, depth=160),
        hit(sheet(108, 0.25), 2.5).at(0.1, -4),
        bubbles(1, 32, (330, 950), PUSH).at(0.65, -6),
    ),
    "Room1_PumpAir": CELL(
        click(steel, 1620, gap=0.015).at(0, -6),
        walk(_pump_stroke, 3, pace=0.45).at(0.08),
    ),
    "Room1_CarFastAway": YARD(
        set_down(sheet(86, 0.2), 68, gap=0.02, contact=0.8).at(0, -3),
        slip(iron(180, 0.05), 0.5, (95, 150, 105, 160, 115, 170, 190), STEADY, 0.06).at(0.2, -9),
        engine(
            4.2,
            rate=(22, 75, 48, 95, 135, 165, 105, 122, 138, 150, 108, 114, 120, 124, 127),
            load=(0.3, 0.8, 0.45, 1, 1, 0.95, 0.4, 0.6, 0.45, 0.33, 0.13, 0.13, 0.07, 0.03, 0),
            exhaust=98,
        ).at(0.62, 1),
        slip(steel(930, 0.02), 0.8, (880, 1120, 1040, 1090, 900), PUSH, 0.08).at(1.4, -7),
        grains(1.1, 200, (900, 5000), FADE).at(1.5, -16),
        loudness=Loudness.LOUD,
    ),
}
