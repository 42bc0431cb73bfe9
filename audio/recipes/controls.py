"""Buttons, switches, plugs and the beeps that answer them."""

from kit.curves import FADE, GATHER
from kit.electrics import arc, beeps, hum, motor
from kit.fabrics import rustle
from kit.impacts import hit, rattle, set_down
from kit.materials import glass, iron, padding, plastic, sheet, steel, tank
from kit.mechanisms import click, hinge, ratchet
from kit.models import blast, scrape, tone
from kit.spaces import CELL, CLOSE, HALL, OFFICE, TILED
from studio.recipe import Loudness

RECIPES = {
    "Room1_ButtonBeep": CLOSE(
        click(plastic, 1250, gap=0.008).at(0, -4),
        beeps((1568,), 0.1).at(0.012),
        loudness=Loudness.SOFT,
    ),
    "Room1_CorrectBeep": OFFICE(
        hit(plastic(1400)).at(0, -12),
        beeps((880, 1175), 0.08),
        tone(0.3, 1760, FADE).at(0.16),
        loudness=Loudness.SOFT,
    ),
    # The telephones answer with a relay and their own bell.
    "Room1_CorrectBeep2": OFFICE(
        click(steel, 1550, gap=0.01).at(0, -8),
        beeps((1047, 1319), 0.1, brightness=0.5).at(0.02, -3),
        hit(tank(1568, 0.9)).at(0.22),
    ),
    "Room1_IncorrectBeep": OFFICE(
        hit(plastic(1150)).at(0, -12),
        beeps((233,), 0.16, brightness=0.8),
        tone(0.27, (175, 175, 168), brightness=0.82).at(0.17),
        loudness=Loudness.SOFT,
    ),
    "Room1_RubberButton": CLOSE(
        hit(padding(340, 0.06), 0.8, grit=1.5),
        hit(plastic(820), 0.4).at(0.006, -5),
        hit(plastic(1010), 0.5).at(0.085, -10),
        loudness=Loudness.SOFT,
    ),
    "Room1_Switch": CLOSE(
        click(steel, 1420, gap=0.011),
        hit(plastic(430, 0.06), 0.3).at(0.011),
        loudness=Loudness.SOFT,
    ),
    "Room1_LightSwitchOnOff": TILED(
        click(plastic, 760, gap=0.016),
        hit(glass(3900, 0.12)).at(0.06, -15),
        hum(0.25, FADE).at(0.03, -14),
        loudness=Loudness.SOFT,
    ),
    "Room1_Lever": HALL(
        ratchet(steel(640), 0.28, 5).at(0, -6),
        hinge(iron(190, 0.1), 0.25, (160, 330, 280)).at(0.03, -9),
        set_down(iron(145, 0.4), 80, gap=0.015).at(0.3),
        arc(0.35).at(0.32, -4),
        hum(1.1, FADE).at(0.34, -7),
    ),
    "Room1_ConnectorSwap": CLOSE(
        click(plastic, 980, gap=0.01).at(0, -3),
        rustle(0.12, 2500).at(0.03, -15),
        scrape(steel(1900, 0.02), 0.05, GATHER, bumps=500).at(0.15, -11),
        click(plastic, 690, gap=0.02).at(0.19),
        arc(0.08).at(0.21, -11),
        loudness=Loudness.SOFT,
    ),
    "Room1_InsertUsb": OFFICE(
        hit(steel(2900, 0.04)).at(0, -7),
        scrape(steel(2350, 0.02), 0.1, GATHER, bumps=450).at(0.02, -8),
        click(plastic, 1380, gap=0.009).at(0.12),
        beeps((740, 1109), 0.1, brightness=0.15).at(0.32, -7),
        loudness=Loudness.SOFT,
    ),
    "Room1_PlugInCable": CELL(
        hit(plastic(720)).at(0, -7),
        scrape(plastic(880), 0.09, GATHER, bumps=300).at(0.01, -8),
        set_down(plastic(450, 0.05), 150, gap=0.012).at(0.1),
        arc(0.14).at(0.12, -5),
        motor(sheet(120, 0.08), 1, speed=50).at(0.24, -7),
    ),
    "Room1_WiresPut": CELL(
        rattle(plastic(605), 0.22, 5, contact=0.6).at(0, -5),
        rustle(0.25, 1700).at(0, -11),
        click(steel, 1750, gap=0.03).at(0.3),
        click(steel, 1480, gap=0.035).at(0.52, -1),
    ),
    "Room1_WiresCutElectricity": HALL(
        click(steel, 2150, gap=0.045).at(0, -2),
        arc(0.6, (0, 1, 0.3, 0.9, 0.1, 0, 0.7, 0.1, 0.35, 0)).at(0.04, 1),
        blast(0.12, front=0.0006, roar=1800).at(0.06, -2),
        tone(0.8, (100, 72, 48, 34), FADE, brightness=0.75, breath=0.4).at(0.55, -8),
    ),
}
