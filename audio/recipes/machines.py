"""The computer, the vending machine and the hospital's lamp."""

from kit.curves import BURST, FADE, PUSH
from kit.electrics import beeps, hum, motor
from kit.impacts import drop, hit, rattle, set_down
from kit.materials import disc, glass, pipe, plastic, sheet, steel
from kit.mechanisms import click, hinge, ratchet, twists
from kit.models import air, grains, scrape, tone
from kit.spaces import CELL, CLOSE, OFFICE, TILED
from studio.recipe import Loudness

RECIPES = {
    "Room1_SwitchPCTurnOn": OFFICE(
        click(plastic, 590, gap=0.03),
        tone(1.5, (60, 260, 420, 500, 520), PUSH, brightness=0.6, breath=1).at(0.06, -12),
        air(1.6, (300, 900, 1200, 1250), PUSH, flutter=0.1).at(0.06, -13),
        ratchet(plastic(1650, 0.02), 0.4, 9).at(0.55, -14),
        beeps((988,), 0.17, brightness=0.55).at(1.0, -5),
    ),
    "Room1_PCLogin": OFFICE(
        click(plastic, 830, gap=0.02).at(0, -3),
        rattle(plastic(1750, 0.02), 0.3, 8).at(0.08, -13),
        tone(0.5, 587, BURST).at(0.16, -3),
        tone(0.5, 880, BURST).at(0.28, -3),
        tone(0.9, 1175, BURST).at(0.4, -1),
        tone(0.9, 1480, BURST).at(0.42, -6),
    ),
    "Room1_PCTurnOff": OFFICE(
        click(plastic, 640, gap=0.025),
        beeps((1175, 880, 587), 0.1).at(0.06, -6),
        grains(0.3, 120, (3000, 10000), BURST).at(0.38, -12),
        tone(1.3, (520, 330, 190, 100, 50), FADE, brightness=0.6, breath=1).at(0.35, -8),
        air(1.2, (1250, 700, 400, 220), FADE, flutter=0.1).at(0.35, -12),
    ),
    "Room1_Coin": CLOSE(
        hit(disc(3350, 0.25), 0.07).at(0, -3),
        scrape(disc(3350, 0.05), 0.1, bumps=300).at(0.02, -11),
        rattle(sheet(740, 0.1), 0.25, 4).at(0.13, -6),
        drop(disc(3150, 0.45), 0.085, bounces=5, contact=0.07).at(0.42),
        hit(sheet(330, 0.2), 0.4).at(0.42, -6),
    ),
    "Room1_VendingMachineBottle": CELL(
        click(steel, 930, gap=0.015).at(0, -4),
        motor(plastic(280), 0.75, speed=95).at(0.04, -7),
        rattle(sheet(140, 0.2), 0.2, 3, contact=0.6).at(0.82, -5),
        set_down(sheet(92, 0.35), 85, contact=0.8).at(1.05),
        drop(glass(840, 0.2), 0.11, contact=0.3).at(1.11, -4),
    ),
    "Room1_HospitalMoveLightMachine": TILED(
        click(steel, 990, gap=0.02),
        motor(steel(390, 0.03), 0.85, speed=115).at(0.06, -6),
        hinge(pipe(470, 0.08), 0.4, (680, 880, 800)).at(0.35, -13),
        hit(pipe(410, 0.35), 0.4).at(0.9, -4),
        hum(0.7, (0, 1, 0.1, 0.9, 0.8, 0.5, 0.2, 0)).at(0.95, -10),
    ),
    "Room1_PutLightBulb": TILED(
        hit(glass(3100, 0.2)).at(0, -3),
        twists(steel(2250, 0.025), 3, 0.16, squeak=1250).at(0.08, -2),
        hit(glass(3350, 0.15), 0.12).at(0.56, -2),
        loudness=Loudness.SOFT,
    ),
    "Room1_CloseBulbCover": TILED(
        hit(steel(2000, 0.04)).at(0, -11),
        hinge(sheet(480, 0.08), 0.15, (1150, 860)).at(0.01, -10),
        hit(glass(1280, 0.18), 0.2).at(0.17, -3),
        click(steel, 1220, gap=0.018).at(0.17),
    ),
}
