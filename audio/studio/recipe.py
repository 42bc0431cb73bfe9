"""A recipe is a sound, the space it is heard in and how loud the finished clip is."""

from dataclasses import dataclass
from enum import IntEnum

from studio.sound import Sound, layers


class Loudness(IntEnum):
    """The loudest tenth of a second, in LUFS. The more often a sound is heard, the softer it is."""

    LOUD = -15
    NORMAL = -18
    SOFT = -21
    INTERFACE = -25
    # The game plays the music at half volume, which puts its climax below the soft effects.
    MUSIC = -16


@dataclass(frozen=True)
class Space:
    """A reverberant place: `size` in metres, `ring` in seconds, `wet` in decibels.

    Above `dullness` hertz the walls swallow sound faster.
    """

    size: float
    ring: float
    wet: float
    dullness: float

    def __call__(self, *sounds, loudness=Loudness.NORMAL, loop=None):
        return Recipe(layers(*sounds), self, loudness, loop)


@dataclass(frozen=True)
class Recipe:
    """`loop` is the length in seconds of a clip that repeats, and None for an effect."""

    sound: Sound
    space: Space
    loudness: Loudness
    loop: float | None
