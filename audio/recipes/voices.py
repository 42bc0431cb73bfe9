"""The guard and the dogs."""

from kit.curves import BURST, FADE, PUSH, SWELL
from kit.fabrics import rustle
from kit.gaits import on_stone, walk
from kit.impacts import hit, thud
from kit.materials import glass, padding, wood
from kit.mechanisms import hinge, latch, whoosh
from kit.models import air, bubbles, grains, tone, voice
from kit.spaces import HALL, YARD
from studio.recipe import Loudness
from studio.sound import layers


def _bark(pitch, scale, seconds=0.19):
    """The jaw snaps open, the pitch leaps, and both sink as the breath runs out."""
    contour = tuple(pitch * share for share in (0.7, 1.1, 1.05, 0.92, 0.74, 0.55))
    mouth, force = (0.3, 1, 0.9, 0.5, 0.1), (0, 1, 0.95, 0.8, 0.5, 0.25, 0.1, 0)
    return layers(
        voice(seconds, contour, mouth, force, scale, rasp=0.55),
        air(seconds * 0.7, pitch * 0.6, FADE).at(0, -11),
    )


def _whistled(*notes):
    """A bored guard's tune. A note is its length and the pitches that his lips slide through."""
    sounds, time = [], 0
    for seconds, pitches in notes:
        sounds.append(tone(seconds, pitches, PUSH, brightness=0.04, breath=1).at(time))
        sounds.append(air(seconds, 3200, FADE).at(time, -24))
        time += seconds + 0.02
    return layers(*sounds)


def _chew(build):
    return layers(
        grains(0.12, 300, (500, 3200), FADE, ring=0.003),
        thud(165 * build, contact=2).at(0, -4),
        bubbles(0.1, 120, (700 * build, 2200)).at(0.05, -7),
    )


RECIPES = {
    "Room1_DogBark": HALL(
        _bark(390, scale=1.05).panned(-0.25),
        _bark(410, scale=1.08, seconds=0.17).at(0.3, -1).panned(-0.25),
        _bark(290, scale=0.9, seconds=0.23).at(0.56).panned(0.3),
        voice(0.6, (80, 95, 74, 88, 66), 0.35, scale=0.9, rasp=1).at(0.82, -9),
        _bark(375, scale=1.03).at(1.02, -2).panned(-0.25),
        loudness=Loudness.LOUD,
    ),
    "Room1_FeedDogDoorOpen": HALL(
        hit(padding(205, 0.06), 1, grit=2).at(0, -2),
        walk(_chew, 4, pace=0.19).at(0.2, -2),
        voice(0.6, (620, 820, 760, 560, 380), (0.1, 0.7, 0.1), SWELL, scale=1.3).at(1, -6),
        thud(70, contact=6).at(1.6, -2),
        latch(810, travel=0.07).at(1.85, -2),
        hinge(wood(108), 0.55, (170, 290, 330, 200)).at(2, -8),
    ),
    # Stones through a far window, a puzzled "huh?" and boots hurrying off.
    "Room1_GuardDistract": YARD(
        rustle(0.1, 1450, FADE).at(0, -11),
        whoosh(0.25, 1400).at(0, -9),
        hit(glass(1150, 0.25), 0.08, grit=2).at(0.33),
        grains(0.7, 300, (1900, 9000), BURST, ring=0.15).at(0.33, -2),
        air(0.09, 1150, SWELL, width=0.7).at(0.9, -17),
        voice(0.27, (112, 116, 140, 190), (0.7, 0.72, 0.55), PUSH).at(0.96, -5),
        walk(on_stone, 5, pace=0.23).at(1.35, -6),
    ),
    "Room1_Whistle1": YARD(
        _whistled(
            (0.2, (1080, 1175, 1180)),
            (0.13, (1340, 1400)),
            (0.3, (1600, 1765, 1750, 1760)),
            (0.5, (1640, 1570, 1585, 1550, 1580, 1480)),
        ),
        loudness=Loudness.SOFT,
    ),
    "Room1_Whistle2": YARD(
        _whistled(
            (0.28, (1580, 1760, 1765, 1700)),
            (0.14, (1450, 1395)),
            (0.14, (1490, 1570)),
            (0.16, (1370, 1315)),
            (0.46, (1120, 1175, 1165, 1185, 1160, 1270)),
        ),
        loudness=Loudness.SOFT,
    ),
}
