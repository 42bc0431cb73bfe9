"""Water, acid, gas and flame."""

from kit.curves import BURST, FADE, GATHER, PUSH, STEADY, SWELL
from kit.elements import drips, flame, hiss, sizzle, splash, stream
from kit.fabrics import crinkle
from kit.impacts import drop, hit, set_down
from kit.materials import glass, iron, pipe, plastic, steel, tank
from kit.mechanisms import click, drag, ratchet
from kit.models import air, bubbles, grains, slip
from kit.spaces import CELL, SEWER, TILED
from studio.recipe import Loudness

RECIPES = {
    "Room1_WaterSplash": TILED(splash(0.7, depth=290), drips(0.6, 14).at(0.5, -12)),
    "Room1_WaterStart": SEWER(
        hit(pipe(128, 0.5), 1).at(0, -5),
        air(0.35, 1500, (0, 1, 0, 0.7, 0.1, 1, 0), flutter=0.8, flutter_rate=60).at(0.02, -8),
        stream(1.5, depth=260, force=(0, 0.8, 1, 0.9, 0.5, 0.2, 0)).at(0.2),
        loudness=Loudness.SOFT,
    ),
    "Room1_WaterStop": SEWER(
        stream(0.75, depth=310, force=FADE),
        hit(pipe(146, 0.5), 1.2).at(0.25, -4),
        bubbles(0.5, 30, (170, 420), FADE).at(0.4, -5),
        drips(0.9, 9).at(0.7, -8),
        loudness=Loudness.SOFT,
    ),
    "Room1_WaterDoorUpDown": SEWER(
        hit(iron(92, 0.7), 0.6).at(0, -2),
        ratchet(iron(330, 0.14), 1.3, 15).at(0.12, -7),
        drag(iron(80, 0.25), 1.3, judder=27, force=STEADY).at(0.12, -8),
        stream(1.8, depth=180, force=SWELL).at(0.2, -4),
        set_down(iron(74, 0.9), 58, gap=0.03, contact=0.6).at(1.45),
    ),
    # Acid is poured on the bars and eats at them until they give.
    "Room1_LiquidSnapMetal": TILED(
        hit(glass(1450, 0.15), 0.2).at(0, -9),
        bubbles(0.45, 110, (420, 1900)).at(0.02, -3),
        sizzle(1.3, SWELL).at(0.15, -5),
        slip(pipe(365, 0.1), 0.3, (40, 90, 220), GATHER).at(0.85, -8),
        hit(pipe(365, 0.8), 0.07, grit=2).at(1.15),
        drop(pipe(1010, 0.3), 0.11).at(1.42, -7),
    ),
    "Room1_GasStoveFireUp": TILED(
        click(plastic, 540, gap=0.03).at(0, -3),
        hiss(0.7, 5200).at(0.05, -15),
        ratchet(plastic(2300, 0.015), 0.48, 4).at(0.14, -4),
        flame(1.1, 210).at(0.58, 2),
    ),
    "Room1_PaperFire": TILED(
        crinkle(0.22, 2700, FADE).at(0, -5),
        flame(1.4, 330).at(0.15),
        grains(1.5, 45, (900, 7000), PUSH, ring=0.002).at(0.25, -2),
        sizzle(1.2, SWELL).at(0.3, -15),
    ),
    "Room1_MeltToothbrush": TILED(
        drop(plastic(940), 0.07, bounces=2).at(0, -3),
        hit(tank(580, 0.3), 0.4).at(0, -7),
        sizzle(1.4, PUSH).at(0.1, -4),
        bubbles(1.2, 26, (230, 750), PUSH).at(0.3, -2),
    ),
    # Liquid gas rushes in while the pressures are far apart, and the space left above it shrinks, so its note rises.
    "Room1_GasBottleFill": CELL(
        click(steel, 1110, gap=0.03).at(0, -2),
        hiss(1.4, (3900, 3300, 2600, 2000, 1600), (0, 1, 0.8, 0.6, 0.45, 0.3, 0)).at(0.05, -6),
        air(1.35, (330, 400, 490, 600, 740, 900), (0, 0.7, 1, 1, 0.9, 0.6, 0), width=0.04, flutter=0.1).at(0.1, -4),
        bubbles(1.3, 28, (240, 800), (0, 1, 0.8, 0.5, 0.2, 0)).at(0.12, -9),
        slip(steel(1900, 0.02), 1.2, (34, 26, 19, 13, 9), (0, 1, 0.7, 0.4, 0.1), unrest=0.35).at(0.1, -16),
        hit(tank(350, 0.6), 0.25).at(1.45, -4),
        air(0.18, 3800, BURST).at(1.47, -3),
    ),
}
