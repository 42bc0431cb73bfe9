"""Places a dry mix in a space, by convolution with a synthesised impulse response."""

import numpy as np
from scipy import signal

from studio.meters import frames, gain
from studio.sound import SAMPLE_RATE

SPEED_OF_SOUND = 343
BAND_EDGES = (170, 500, 1000, 2000, 4000, 8000, 16000)
EARLY_REFLECTIONS = 12


def reverberate(dry, space):
    responses = np.array([_response(space, ear) for ear in range(len(dry))])
    wet = signal.oaconvolve(dry.mean(axis=0, keepdims=True), responses, axes=1) * gain(space.wet)
    wet[:, : dry.shape[1]] += dry
    return wet


def _response(space, ear):
    """A few distinct echoes off the nearest walls, merging into a tail that dulls as it dies."""
    chance = np.random.RandomState(ear)
    time = np.arange(frames(space.ring * 1.2)) / SAMPLE_RATE
    crossing = space.size / SPEED_OF_SOUND
    echoes = chance.standard_normal(len(time)) * np.clip(time / crossing - 0.5, 0, 2) / 2
    for delay in chance.uniform(0.4, 3, EARLY_REFLECTIONS):
        echoes[frames(delay * crossing)] += chance.choice((-12, 12)) / (0.6 + delay)
    response = np.zeros(len(time))
    for low, high in zip(BAND_EDGES, BAND_EDGES[1:]):
        band = signal.butter(2, (low, high), "bandpass", fs=SAMPLE_RATE, output="sos")
        absorption = np.sqrt(1 + (low / space.dullness) ** 2)
        response += signal.sosfilt(band, echoes) * gain(-60 * time * absorption / space.ring)
    # Scaled by its gain around 1 kHz, `wet` means the same in a dull space and in a bright one.
    spectrum = np.abs(np.fft.rfft(response, SAMPLE_RATE * 8))
    return response / np.sqrt(np.mean(spectrum[500 * 8 : 2000 * 8] ** 2))
