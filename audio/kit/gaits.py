"""Footsteps. A step is a function of `build`, a number near 1 that makes each one different."""

from kit.chance import chance
from kit.curves import BURST, FADE
from kit.elements import splash
from kit.impacts import hit, rattle, thud
from kit.materials import pipe, sheet, steel, stone
from kit.models import air, grains, scrape
from studio.sound import layers


def walk(step, count, pace):
    """Left and right in turn, `pace` seconds apart and moving away."""
    dice = chance(count, pace)
    steps = []
    for index in range(count):
        side = (-1) ** index
        time = index * pace * dice.uniform(0.97, 1.03)
        footfall = step(round(1 + 0.06 * side + dice.uniform(-0.06, 0.06), 3))
        steps.append(footfall.at(time, -1.5 * index - dice.random()).panned(0.12 * side))
    return layers(*steps)


def on_stone(build):
    toe = 0.075 * build**2
    return layers(
        hit(stone(260 * build, 0.035), 0.6 * build, grit=1.5),
        thud(95 * build).at(0, -3),
        air(0.09, 850 * build, BURST, width=1.2).at(0, -6),
        grains(0.05, 600, (1800, 7000), BURST).at(0, -15),
        hit(stone(420 * build, 0.025), 0.5 * build, grit=2).at(toe, -7),
        scrape(stone(700 * build, 0.015), 0.09, FADE, bumps=400).at(toe, -14),
    )


def on_sheet(build):
    return layers(
        hit(sheet(88 * build, 0.55), 1.1 * build),
        thud(80 * build).at(0, -6),
        hit(sheet(150 * build, 0.3), 0.4).at(0.08 * build, -7),
        rattle(steel(1100 * build), 0.1, 3).at(0.02, -19),
    )


def on_rung(build):
    return layers(
        hit(pipe(330 * build, 0.55), 0.45),
        hit(sheet(160 * build, 0.3), 0.7).at(0, -4),
        thud(110 * build).at(0, -5),
        air(0.1, 2200 * build, flutter=0.7).at(0.02, -17),
        hit(pipe(520 * build, 0.25), 1.2).at(0.15 * build, -12),
    )


def in_water(build):
    return layers(splash(0.36 * build, 380 * build), thud(90 * build).at(0.02, -6))
