"""Pipes, panels, bottles and weights."""

from kit.curves import BURST, FADE, GATHER
from kit.fabrics import rustle
from kit.impacts import drop, hit, rattle, set_down, thud
from kit.materials import disc, iron, padding, pipe, sheet, steel, stone, tank
from kit.mechanisms import click, drag, hinge, latch, ratchet, whoosh
from kit.models import air, blast, bubbles, grains, scrape, slip
from kit.spaces import CELL, SEWER, TILED, YARD
from studio.recipe import Loudness


def _pipe_turned(pitch, turn):
    return TILED(
        hit(steel(pitch * 2.4, 0.05)).at(0, -9),
        scrape(pipe(pitch, 0.06) + steel(pitch * 3, 0.02), turn, bumps=200).at(0, -8),
        drop(pipe(pitch, 0.6), turn / 3, bounces=1).at(turn),
        loudness=Loudness.SOFT,
    )


RECIPES = {
    "Room1_Pipe1": _pipe_turned(395, turn=0.11),
    "Room1_Pipe2": _pipe_turned(462, turn=0.14),
    "Room1_Pipe3": _pipe_turned(538, turn=0.09),
    "Room1_Pipe4": _pipe_turned(341, turn=0.16),
    "Room1_MetalCoverRemove": CELL(
        hit(sheet(230, 0.25), 0.25).at(0, -3),
        drag(sheet(205, 0.18), 0.3, judder=85).at(0.02, -4),
        drop(sheet(180, 0.5), 0.07, bounces=2, contact=0.2).at(0.34),
    ),
    "Room1_MetalPanelRemove": SEWER(
        click(steel, 790, gap=0.03).at(0, -3),
        slip(sheet(130, 0.2), 0.25, (60, 210, 120)).at(0.04, -6),
        hit(sheet(118, 0.7), 1.2).at(0.28, -5),
        drop(sheet(104, 0.8), 0.16, bounces=4, contact=0.25).at(0.58),
    ),
    # A cutting torch frees the drain cover, which is then hauled aside.
    # The gas below escapes in puffs, and as the pressure goes the rush weakens and darkens.
    "Room1_MetalCoverRemoveWithGas": YARD(
        blast(0.15, front=0.002, roar=500).at(0, -4),
        air(1.1, (3400, 2700, 2000, 1400, 1000), (0, 1, 0.75, 0.5, 0.3, 0.12, 0), 1.1, 0.8, 9).at(0.03, -6),
        air(0.5, (260, 180, 120), BURST, width=1.4, flutter=0.5).at(0.02, -8),
        grains(1, 70, (2500, 9000), FADE).at(0.15, -12),
        drag(iron(135, 0.25), 0.6, judder=42).at(1.2, -3),
        set_down(iron(122, 0.8), 70, gap=0.09).at(1.8),
    ),
    "Room1_MetalStoveLid": TILED(
        hit(disc(430, 0.25), 0.2).at(0, -3),
        scrape(iron(380, 0.15), 0.2, bumps=170).at(0.02, -6),
        drop(disc(415, 0.6), 0.1, bounces=6).at(0.34),
        hit(sheet(155, 0.3), 0.6).at(0.34, -5),
    ),
    "Room1_MetalBottlePut": CELL(
        set_down(tank(305, 0.9), 92, gap=0.08),
        scrape(stone(620), 0.1).at(0.12, -14),
    ),
    "Room1_TakeLpg": CELL(
        hit(tank(270, 0.4), 0.4).at(0, -6),
        drag(tank(270, 0.12) + stone(480), 0.3, judder=55).at(0.01, -7),
        bubbles(0.35, 45, (190, 480)).at(0.25, -13),
        set_down(tank(262, 0.8), 105, gap=0.05, contact=0.3).at(0.55),
        rattle(sheet(245, 0.2), 0.25, 5).at(0.61, -7),
    ),
    "Room1_MetalWeightSwap": YARD(
        hit(iron(480, 0.15), 0.2).at(0, -8),
        scrape(pipe(610, 0.1) + steel(1300), 0.16, GATHER).at(0, -10),
        drop(iron(395, 0.4), 0.05, bounces=2).at(0.17),
        thud(125).at(0.17, -4),
    ),
    "Room1_PutMetalWeightDown": YARD(
        rattle(iron(440, 0.25), 0.12, 3).at(0, -8),
        set_down(iron(235, 0.6), 56, gap=0.1).at(0.32),
        hit(pipe(172, 1), 0.5).at(0.42, -6),
        grains(0.25, 150, (1200, 5000), BURST).at(0.42, -14),
    ),
    "Room1_PutMetalStick": CELL(
        hit(pipe(705, 0.35)).at(0, -3),
        scrape(pipe(705, 0.08) + steel(1600, 0.03), 0.18, GATHER).at(0.03, -7),
        set_down(pipe(660, 0.45), 160, gap=0.02, contact=0.12).at(0.21),
    ),
    "Room1_PutMetalLadderPart": YARD(
        rattle(pipe(236, 0.7), 0.2, 3, contact=0.2).at(0, -3),
        drag(sheet(290, 0.15), 0.28, judder=110).at(0.16, -8),
        latch(740, travel=0.03).at(0.44, -1),
        hit(pipe(198, 1.1), 0.2).at(0.48),
    ),
    "Room1_WhooshAndDropMetalPart": CELL(
        rustle(0.08, 1600, FADE).at(0, -14),
        whoosh(0.28, 850).at(0, -3),
        hit(pipe(284, 0.6)).at(0.22),
        drop(pipe(890, 0.45) + steel(1240, 0.15), 0.17, bounces=5).at(0.62),
        thud(135).at(0.62, -6),
    ),
    "Room1_PutWheel": CELL(
        drop(padding(175), 0.13, contact=1.2),
        rattle(steel(1120, 0.14), 0.3, 6).at(0.005, -5),
    ),
    "Room1_FixWheelChair": CELL(
        set_down(steel(680, 0.16), 140, gap=0.03).at(0, -2),
        ratchet(steel(1680, 0.05), 0.2, 7).at(0.22, -5),
        ratchet(steel(1740, 0.05), 0.17, 6).at(0.52, -5),
        hinge(sheet(260, 0.1), 0.3, (1050, 1400, 1000)).at(0.8, -9),
    ),
}
