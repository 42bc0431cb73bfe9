"""The menus and the inventory."""

from kit.curves import SWELL
from kit.fabrics import rustle
from kit.impacts import hit, rattle, thud
from kit.materials import disc, iron, plastic, steel, wood
from kit.mechanisms import click, hinge, latch, ratchet
from kit.models import air
from kit.spaces import CLOSE, HALL
from studio.recipe import Loudness

RECIPES = {
    "Menu_ButtonClick": CLOSE(
        click(steel, 1150, gap=0.014),
        hit(iron(310, 0.13), 0.6).at(0.014, -2),
        loudness=Loudness.INTERFACE,
    ),
    "Menu_VaultOpen": HALL(
        ratchet(steel(760), 0.55, 9).at(0, -7),
        latch(430, travel=0.16).at(0.55),
        hit(iron(68, 1.2), 1).at(0.72, 1),
        hinge(iron(90), 1.1, (26, 60, 85, 48)).at(0.9, -5),
    ),
    "Common_ItemSelect": CLOSE(
        hit(wood(520, 0.06), 0.45),
        hit(steel(2100, 0.06)).at(0.03, -9),
        loudness=Loudness.INTERFACE,
    ),
    "Common_PickUpItem": CLOSE(
        hit(wood(410, 0.06), 0.5).at(0, -4),
        rustle(0.2, 1900, SWELL).at(0.01, -5),
        rattle(steel(2500, 0.2), 0.09, 3).at(0.13, -2),
        thud(170).at(0.2, -3),
        loudness=Loudness.SOFT,
    ),
    "Common_PickUpItem2": CLOSE(
        hit(plastic(640), 0.35).at(0, -5),
        rustle(0.25, 1500, (0, 1, 0.3, 0.8, 0)).at(0, -5),
        rattle(disc(2900, 0.2), 0.06, 2).at(0.16, -4),
        thud(145).at(0.23, -2),
        loudness=Loudness.SOFT,
    ),
    "Room1_ActorDialogClick": CLOSE(
        hit(wood(700, 0.05), 0.6),
        hit(wood(940, 0.05), 0.5).at(0.055, -4),
        loudness=Loudness.INTERFACE,
    ),
    "Room1_GenericItemZoom": CLOSE(
        hit(plastic(480), 0.7).at(0, -10),
        air(0.32, (350, 800, 2100), SWELL, width=0.5),
        rustle(0.16, 2300).at(0, -11),
        thud(210).at(0.27, -8),
        loudness=Loudness.SOFT,
    ),
}
