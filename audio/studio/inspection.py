"""Holds a decoded clip against the limits that every sound of the game keeps."""

from dataclasses import dataclass

import numpy as np
from scipy import signal

from studio import meters
from studio.sound import SAMPLE_RATE

HIGHEST_PEAK = -1
LOUDNESS_TOLERANCE = 1.5
AUDIBLE = -45
LONGEST_LEAD_IN = 10
LOUDEST_TAIL = -60
SHORTEST_LOOP = 120
LOUDEST_SEAM_CLICK = 6
LARGEST_SEAM_STEP = 3


@dataclass(frozen=True)
class Reading:
    name: str
    value: float
    unit: str
    lowest: float = -np.inf
    highest: float = np.inf

    @property
    def passes(self):
        return self.lowest <= self.value <= self.highest

    def __str__(self):
        return f"{self.name} {self.value:6.1f} {self.unit}{'' if self.passes else ' FAILS'}"


def inspect(samples, recipe):
    band = (recipe.loudness - LOUDNESS_TOLERANCE, recipe.loudness + LOUDNESS_TOLERANCE)
    shortest = SHORTEST_LOOP if recipe.loop else 0
    return [
        Reading("length", samples.shape[1] / SAMPLE_RATE, "s", lowest=shortest),
        Reading("peak", meters.peak(samples), "dBFS", highest=HIGHEST_PEAK),
        Reading("loudness", meters.loudness(samples), "LUFS", *band),
        *(_seam(samples) if recipe.loop else _ends(samples)),
    ]


def _ends(samples):
    lead_in = np.argmax(meters.heights(samples) > meters.gain(AUDIBLE)) / SAMPLE_RATE * 1000
    tail = meters.peak(samples[:, -meters.frames(0.01) :])
    return [
        Reading("lead-in", lead_in, "ms", highest=LONGEST_LEAD_IN),
        Reading("tail", tail, "dBFS", highest=LOUDEST_TAIL),
    ]


def _seam(samples):
    """A jump at the join shows as more treble than the music around it has, a gap as a step in level."""
    reach = meters.frames(0.05)
    before, after = samples[:, -reach:], samples[:, :reach]
    treble = signal.butter(4, 6000, "highpass", fs=SAMPLE_RATE, output="sos")
    heard = signal.sosfilt(treble, np.hstack((before, after)))[:, reach // 2 :]
    join = np.abs(np.arange(heard.shape[1]) - reach // 2) < meters.frames(0.001)
    click = meters.peak(heard[:, join]) - meters.peak(heard[:, ~join])
    step = abs(meters.decibels(after.std()) - meters.decibels(before.std()))
    return [
        Reading("seam click", click, "dB", highest=LOUDEST_SEAM_CLICK),
        Reading("seam step", step, "dB", highest=LARGEST_SEAM_STEP),
    ]
