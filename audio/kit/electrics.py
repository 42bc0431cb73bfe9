"""Buzzers, motors and the mains."""

from kit.curves import BURST, PUSH, STEADY
from kit.materials import plastic
from kit.models import grains, slip, tone
from studio.sound import layers

MAINS_BUZZ = 100


def beeps(pitches, seconds, brightness=0.35):
    """A machine's little speaker sounds each pitch in turn."""
    notes = (
        tone(seconds * 0.8, pitch, brightness=brightness).at(index * seconds) for index, pitch in enumerate(pitches)
    )
    return layers(*notes)


def hum(seconds, force=PUSH, brightness=0.75):
    return tone(seconds, MAINS_BUZZ, force, brightness, breath=0.3)


def motor(housing, seconds, speed):
    """Spins up, runs and winds down; the gears whine above it."""
    run = (0.35, 0.9, 1, 1.01, 0.99, 1, 0.95, 0.5)
    whine = tuple(speed * 7 * share for share in run)
    return layers(
        slip(housing, seconds, tuple(speed * share for share in run), STEADY, unrest=0.04),
        tone(seconds, whine, STEADY, brightness=0.5, breath=0.8).at(0, -11),
    )


def arc(seconds, force=BURST):
    """A spark strikes anew at each swing of the mains."""
    return layers(
        slip(plastic(700, 0.008), seconds, MAINS_BUZZ, force, unrest=0.2),
        grains(seconds, 140, (2000, 12000), force).at(0, -2),
        hum(seconds, force, brightness=0.88).at(0, -5),
    )
