"""Bodies to strike, rub and scrape. A body is a tuple of modes, and its pitch is the lowest."""

from typing import NamedTuple

from kit.chance import chance

HIGHEST = 15000


class Mode(NamedTuple):
    pitch: float
    ring: float
    gain: float


def _irregular(pitch, ring, count, span, damping, tilt):
    """The crowded modes of an irregular solid, which reach up to `span` times its pitch.

    Higher modes die sooner by the power `damping`, and are weaker by the power `tilt`.
    """
    dice = chance(pitch, ring, count)
    span = min(span, HIGHEST / pitch)
    ratios = [span ** (((index + dice.random()) / count) ** 0.7) for index in range(1, count)]
    return tuple(
        Mode(
            round(pitch * ratio, 2),
            round(ring * dice.uniform(0.5, 1.2) / ratio**damping, 5),
            round(dice.uniform(0.25, 1) * dice.choice((-1, 1)) / ratio**tilt, 5),
        )
        for ratio in [1, *ratios]
    )


def _resonant(pitch, ring, ratios, damping):
    """The few clear modes of a regular shape. Its flaws split each into a pair that beats."""
    dice = chance(pitch, ring)
    return tuple(
        Mode(round(pitch * ratio * split, 2), round(ring / ratio**damping, 5), gain)
        for ratio in ratios
        for split, gain in ((1, 1), (dice.uniform(1.002, 1.009), -0.55))
        if pitch * ratio < HIGHEST
    )


def steel(pitch, ring=0.09):
    """A small solid part: a latch, a key, a pawl."""
    return _irregular(pitch, ring, count=22, span=12, damping=0.5, tilt=0.1)


def sheet(pitch, ring=0.6):
    """Thin steel: a locker, a duct, a car's wing."""
    return _irregular(pitch, ring, count=90, span=90, damping=0.22, tilt=0.3)


def iron(pitch, ring=0.5):
    """A heavy casting: a weight, a drain cover, a vault door."""
    return _irregular(pitch, ring, count=34, span=50, damping=0.28, tilt=0.2)


def wood(pitch, ring=0.14):
    return _irregular(pitch, ring, count=40, span=40, damping=0.6, tilt=0.4)


def stone(pitch, ring=0.05):
    return _irregular(pitch, ring, count=48, span=30, damping=0.4, tilt=0.15)


def plastic(pitch, ring=0.035):
    return _irregular(pitch, ring, count=24, span=16, damping=0.5, tilt=0.15)


def padding(pitch, ring=0.12):
    """Anything soft or dead: rubber, cardboard, a mattress, a floor."""
    return _irregular(pitch, ring, count=24, span=24, damping=0.8, tilt=0.7)


def pipe(pitch, ring=0.9):
    return _resonant(pitch, ring, (1, 2.756, 5.404, 8.933, 13.34, 18.64, 24.81), damping=0.6)


def tank(pitch, ring=0.9):
    """A closed shell: a gas bottle, a bell."""
    ratios = (1, 1.47, 2.09, 2.83, 3.52, 4.31, 5.42, 6.6, 8.13, 9.7, 11.9, 14.2)
    return _resonant(pitch, ring, ratios, damping=0.7)


def disc(pitch, ring=0.5):
    """A free round plate: a coin, a lid."""
    return _resonant(pitch, ring, (1, 1.73, 2.33, 3.91, 4.11, 6.3, 6.71, 9.2), damping=0.4)


def glass(pitch, ring=0.25):
    return _resonant(pitch, ring, (1, 1.58, 2.32, 3.1, 4.25, 6.63), damping=0.8)
