"""Water, gas and fire."""

from kit.curves import BURST, FADE, PUSH, STEADY
from kit.models import air, bubbles, grains
from studio.sound import layers


def splash(seconds, depth):
    """The slap, the gulp of the closing hollow (of pitch `depth`) and the falling spray."""
    return layers(
        air(seconds * 0.25, (2600, 1400), BURST, width=1.6, flutter=0.7, flutter_rate=90),
        bubbles(seconds * 0.4, 35 / seconds, (depth, depth * 3), FADE).at(seconds * 0.06, -1),
        bubbles(seconds, 330, (900, 7000), FADE).at(0.02, -3),
        air(seconds * 0.7, 4200, FADE, flutter=0.9, flutter_rate=70).at(seconds * 0.12, -11),
    )


def stream(seconds, depth, force=PUSH):
    return layers(
        bubbles(seconds, 900, (depth * 2, 6500), force),
        bubbles(seconds, 50, (depth, depth * 3), force).at(0, -3),
        air(seconds, 2000, force, width=1.8, flutter=0.6, flutter_rate=45).at(0, -8),
    )


def drips(seconds, density):
    return bubbles(seconds, density, (800, 2400), STEADY)


def hiss(seconds, centre, force=PUSH):
    """Gas through a nozzle, which whistles faintly."""
    return layers(
        air(seconds, centre, force, width=0.9, flutter=0.15),
        air(seconds, centre, force, width=0.03, flutter=0.08).at(0, -9),
    )


def sizzle(seconds, force=PUSH):
    return layers(
        grains(seconds, 450, (3000, 12000), force),
        air(seconds, 6500, force, flutter=0.6).at(0, -8),
    )


def flame(seconds, pitch):
    """The thump of catching, and the flutter of burning."""
    return layers(
        air(0.45, (pitch * 0.5, pitch * 1.6, pitch * 0.7, pitch * 0.4), FADE, flutter=0.5),
        air(seconds, pitch * 1.5, PUSH, width=1.5, flutter=0.8, flutter_rate=16).at(0.1, -8),
    )
