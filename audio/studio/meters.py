"""Measurements of samples, which are mono or have one row to a channel."""

import numpy as np
from scipy import ndimage, signal

from studio.sound import SAMPLE_RATE

# The weighting filter of ITU-R BS.1770 at 48 kHz.
K_WEIGHTING = (
    (1.53512486, -2.69169619, 1.19839281, 1, -1.69065929, 0.73248077),
    (1, -2, 1, 1, -1.99004745, 0.99007225),
)
# About as long as the ear integrates, so that a click and a long creak can be compared.
LOUDNESS_WINDOW = 0.1


def frames(seconds):
    return round(seconds * SAMPLE_RATE)


def gain(level):
    return 10 ** (level / 20)


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-6))


def heights(samples):
    return np.abs(np.atleast_2d(samples)).max(axis=0)


def peak(samples):
    return decibels(heights(samples).max())


def loudness(samples):
    """The loudness of the loudest moment, in LUFS."""
    power = (signal.sosfilt(K_WEIGHTING, np.atleast_2d(samples)) ** 2).sum(axis=0)
    mean = ndimage.uniform_filter1d(power, frames(LOUDNESS_WINDOW), mode="constant")
    return decibels(np.sqrt(mean.max())) - 0.691
