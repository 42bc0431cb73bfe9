"""Paper, cloth, tape and rope."""

from kit.curves import GATHER, PUSH, SWELL
from kit.materials import padding, plastic
from kit.models import air, grains, slip
from studio.sound import layers


def rustle(seconds, pitch, force=PUSH):
    """Cloth sliding over cloth."""
    return layers(
        air(seconds, (pitch * 0.7, pitch * 1.2, pitch * 0.8), force, 1.3, 0.7, flutter_rate=35),
        grains(seconds, 500, (pitch, pitch * 4), force).at(0, -6),
        air(seconds, pitch / 6, force, flutter=0.8).at(0, -9),
    )


def crinkle(seconds, pitch, force=PUSH):
    """Paper buckles in sharp little snaps."""
    return layers(
        grains(seconds, 300, (pitch * 0.4, pitch * 3), force, ring=0.0007),
        air(seconds, (pitch, pitch * 1.6, pitch), force, 1.2, 0.9, flutter_rate=28).at(0, -3),
    )


def rip(seconds, rate, pitch, force=GATHER):
    """Threads or glue giving way, `rate` times a second."""
    return layers(
        slip(plastic(pitch, 0.012), seconds, rate, force, unrest=0.5),
        grains(seconds, 800, (pitch * 2, pitch * 10), force).at(0, -5),
    )


def strain(seconds, rate):
    """A rope creaking under load."""
    return slip(padding(330, 0.05), seconds, (rate * 0.5, rate, rate * 1.5, rate), SWELL, 0.3)
