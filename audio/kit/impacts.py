"""Things that hit, drop and rattle."""

from kit.chance import chance
from kit.curves import BURST
from kit.materials import padding, stone
from kit.models import grains, strike
from studio.sound import layers


def hit(body, contact=0.15, grit=0.6):
    """No two blows land on the same spot, so each favours other modes."""
    dice = chance(body, contact)
    spot = tuple(mode._replace(gain=mode.gain * dice.uniform(0.35, 1)) for mode in body)
    return strike(spot, contact, grit)


def thud(pitch, contact=3):
    """The weight behind a blow."""
    return hit(padding(pitch), contact, grit=1)


def drop(body, gap, bounces=3, contact=0.15):
    """Each bounce comes sooner and softer than the last."""
    dice = chance(body, gap)
    blows, time = [], 0
    for bounce in range(bounces + 1):
        blows.append(hit(body, contact * (1 + 0.2 * bounce)).at(time, -4.5 * bounce))
        time += gap * 0.66**bounce * dice.uniform(0.85, 1.15)
    return layers(*blows)


def rattle(body, seconds, count, contact=0.15):
    """Something loose, shaken and coming to rest."""
    dice = chance(body, seconds, count)
    blows = [hit(body, contact)]
    for index in range(1, count):
        progress = (index + dice.uniform(-0.45, 0.45)) / count
        blow = hit(body, contact * dice.uniform(0.8, 2))
        blows.append(blow.at(seconds * progress, -dice.uniform(1, 8) - 9 * progress))
    return layers(*blows)


def set_down(body, weight, gap=0.06, contact=0.2):
    """A heavy thing lands on one edge, and then on the rest. `weight` is the floor's pitch."""
    return layers(
        hit(body, contact * 1.5).at(0, -6),
        thud(weight * 1.2).at(0, -9),
        drop(body, gap * 0.6, bounces=1, contact=contact).at(gap),
        thud(weight).at(gap, -2),
    )


def rubble(seconds, pieces, pitch):
    """Lumps of masonry and a shower of grit."""
    dice = chance(seconds, pieces, pitch)
    lumps = (
        drop(stone(pitch * dice.uniform(0.6, 2.2)), dice.uniform(0.04, 0.09), bounces=2).at(
            seconds * 0.6 * (index / pieces) ** 1.3, -dice.uniform(0, 5) - 10 * index / pieces
        )
        for index in range(pieces)
    )
    return layers(*lumps, grains(seconds, 300, (1200, 8000), BURST).at(0, -8))
