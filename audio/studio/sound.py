"""A sound as plain data: takes of the orchestra's models, each with a time and a level."""

from dataclasses import dataclass, replace

SAMPLE_RATE = 48000


@dataclass(frozen=True)
class Take:
    """One note of a Csound model. A setting that is a tuple reaches the model as a table."""

    model: str
    seconds: float
    ring: float
    settings: tuple


@dataclass(frozen=True)
class Cue:
    """A take's place in a mix. Takes of one level are equally loud; pan runs from -1 to 1."""

    take: Take
    time: float = 0
    level: float = 0
    pan: float = 0


@dataclass(frozen=True)
class Sound:
    cues: tuple

    def at(self, time, level=0):
        """The same sound, `time` seconds later and `level` decibels louder."""
        return Sound(tuple(replace(cue, time=cue.time + time, level=cue.level + level) for cue in self.cues))

    def panned(self, pan):
        return Sound(tuple(replace(cue, pan=pan) for cue in self.cues))


def layers(*sounds):
    return Sound(tuple(cue for sound in sounds for cue in sound.cues))
