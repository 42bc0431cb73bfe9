"""Doors, lids and drawers."""

from kit.curves import BURST, STEADY, SWELL
from kit.electrics import beeps, hum, motor
from kit.fabrics import rip
from kit.impacts import drop, hit, rattle, set_down, thud
from kit.materials import glass, iron, pipe, plastic, sheet, steel, tank, wood
from kit.mechanisms import click, drag, hinge, latch, ratchet
from kit.models import air, scrape
from kit.spaces import CELL, HALL, OFFICE, TILED, YARD
from studio.recipe import Loudness

RECIPES = {
    "Room1_DoorOpen": CELL(
        latch(950),
        hit(wood(105), 1.5).at(0.13, -5),
        hinge(wood(140), 0.75, (120, 310, 420, 380, 250)).at(0.2, -4),
    ),
    "Room1_DoorUnlockOpen": CELL(
        ratchet(steel(2300, 0.05), 0.14, 5).at(0, -9),
        latch(780, travel=0.14).at(0.22),
        click(steel, 1050, gap=0.05).at(0.58, -4),
        hinge(wood(120), 0.65, (45, 110, 260, 300, 170)).at(0.7, -4),
    ),
    "Room1_MetalDoorOpen": YARD(
        latch(620, travel=0.12),
        hit(sheet(72, 0.9), 0.7).at(0.13, -2),
        hinge(sheet(110, 0.3), 0.9, (260, 540, 690, 610, 420)).at(0.28, -4),
        hit(sheet(72, 0.8), 1.6).at(1.17, -7),
    ),
    "Room1_HugeMetalDoorOpen": HALL(
        latch(380, travel=0.15).at(0, -2),
        hit(iron(55, 1.3), 0.9).at(0.16),
        drag(iron(62, 0.4), 1.5, judder=22, force=STEADY).at(0.35, -6),
        hinge(iron(85), 1.2, (70, 125, 160, 110, 135)).at(0.5, -7),
        set_down(iron(58, 1.3), 50, gap=0.04, contact=0.7).at(1.82),
        loudness=Loudness.LOUD,
    ),
    "Room1_BeepDoorOpen": HALL(
        beeps((1480, 1975), 0.11).at(0, -6),
        hum(0.3, STEADY, brightness=0.9).at(0.25, -9),
        latch(690, travel=0.04).at(0.5),
        hinge(sheet(95, 0.25), 0.6, (150, 340, 300, 210)).at(0.66, -7),
    ),
    "Room1_CardPullDoorOpen": TILED(
        hit(plastic(1300)).at(0, -12),
        scrape(plastic(1500, 0.015), 0.22, SWELL, bumps=700).at(0, -7),
        beeps((2350,), 0.16).at(0.3, -8),
        latch(850, travel=0.05).at(0.5),
        hinge(sheet(125, 0.2), 0.55, (380, 520, 470, 330)).at(0.66, -7),
    ),
    "Room1_FireAlarmOpenDoor": TILED(
        ratchet(tank(1040, 0.9), 1.2, 25).at(0, -4),
        latch(560, travel=0.07).at(1.15),
        hit(sheet(84, 0.6), 0.8).at(1.23, -2),
        hinge(sheet(105, 0.25), 0.6, (210, 450, 390, 240)).at(1.35, -6),
        loudness=Loudness.LOUD,
    ),
    "Room1_PrisonGlassOpen": CELL(
        click(steel, 880, gap=0.03),
        motor(plastic(210), 1.1, speed=75).at(0.1, -7),
        scrape(glass(720, 0.08), 1, bumps=45).at(0.15, -10),
        rattle(glass(610, 0.2), 0.14, 3, contact=0.3).at(1.2, -4),
        thud(120).at(1.2, -3),
    ),
    "Room1_WindowOpen": TILED(
        click(steel, 820, gap=0.04).at(0, -2),
        rattle(glass(930, 0.12), 0.2, 4, contact=0.3).at(0.08, -9),
        hinge(iron(210, 0.15), 0.55, (520, 830, 760, 900, 600)).at(0.15, -3),
        air(1.1, (380, 620, 480, 400), SWELL, width=0.3, flutter_rate=4).at(0.35, -10),
    ),
    "Room1_LockerOpen": CELL(
        latch(1250, travel=0.06),
        rattle(sheet(165, 0.45), 0.17, 3, contact=0.25).at(0.07, -1),
        hinge(sheet(200, 0.2), 0.35, (640, 930, 780)).at(0.22, -8),
        hit(sheet(150, 0.5), 0.5).at(0.58, -6),
    ),
    "Room1_SmallMetalPanelOpen": CELL(
        click(steel, 1700, gap=0.025),
        hinge(sheet(340, 0.15), 0.28, (900, 1350, 1150)).at(0.07, -6),
        drop(sheet(310, 0.3), 0.06, bounces=2).at(0.36, -3),
    ),
    "Room1_WoodCabinetOpen": OFFICE(
        click(plastic, 900, gap=0.015).at(0, -3),
        hit(wood(175), 0.8).at(0.015),
        hinge(wood(230), 0.5, (28, 65, 150, 95, 40)).at(0.1, -4),
        hit(wood(160), 1.5).at(0.62, -9),
    ),
    "Room1_DrawerOpen": OFFICE(
        rattle(steel(1500), 0.05, 2).at(0, -10),
        drag(wood(150), 0.42, judder=60).at(0.02, -4),
        hit(wood(128), 0.9).at(0.43),
        rattle(plastic(850), 0.16, 4).at(0.45, -10),
    ),
    "Room1_ChestOpen": CELL(
        click(steel, 1350, gap=0.018),
        click(steel, 1180, gap=0.022).at(0.12, -1),
        hinge(wood(115), 0.55, (22, 48, 95, 170)).at(0.25, -4),
        drop(wood(98, 0.2), 0.07, bounces=1, contact=0.8).at(0.82, -1),
    ),
    "Room1_FridgeOpen": TILED(
        click(steel, 720, gap=0.03).at(0, -5),
        rip(0.09, (200, 500), 320).at(0.04, -7),
        thud(88).at(0.13),
        air(0.35, (900, 400), BURST).at(0.13, -8),
        rattle(glass(1750, 0.3), 0.35, 5).at(0.2, -9),
        hum(0.9, brightness=0.55).at(0.15, -15),
    ),
    "Room1_SafeOpen": CELL(
        latch(510, travel=0.13),
        hit(iron(115, 0.5), 0.7).at(0.15),
        hinge(iron(130, 0.25), 0.8, (35, 90, 190, 150)).at(0.32, -6),
    ),
    "Room1_SafeUnlockOpen": OFFICE(
        beeps((2093, 2093), 0.08).at(0, -9),
        motor(steel(480, 0.03), 0.35, speed=130).at(0.18, -10),
        ratchet(iron(260, 0.16), 0.24, 3).at(0.5, -2),
        hit(iron(98, 0.5), 0.8).at(0.78),
        hinge(iron(150, 0.2), 0.6, (140, 260, 230, 120)).at(0.9, -8),
    ),
    "Room1_DropChestScrewdriver": CELL(
        click(steel, 1600, gap=0.03).at(0, -3),
        drop(sheet(270, 0.22), 0.08, bounces=2, contact=0.25).at(0.17),
        drop(plastic(620), 0.13).at(0.42, -3),
        drop(pipe(1380, 0.3), 0.12, bounces=4).at(0.44, -3),
    ),
}
