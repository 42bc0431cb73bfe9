"""From a recipe to finished stereo samples."""

import zlib

import numpy as np
from scipy import ndimage, signal

from studio.meters import frames, gain, heights, loudness
from studio.recording import record
from studio.reverberation import reverberate
from studio.sound import SAMPLE_RATE

# Leaves room for the encoder's overshoot, and for the music under an effect.
CEILING = -3.5
SILENCE = -60
LIMITER_WINDOW = 0.003
LIMITER_PASSES = 3
RUMBLE_FILTER = signal.butter(2, 32, "highpass", fs=SAMPLE_RATE, output="sos")


def produce(name, recipe):
    dry = _mix(recipe.sound.cues, seed=zlib.crc32(name.encode()) % 2**30 + 1)
    samples = reverberate(signal.sosfilt(RUMBLE_FILTER, dry), recipe.space)
    if recipe.loop:
        return _level(_wrap(samples, frames(recipe.loop)), recipe.loudness)
    return _trim(_level(samples, recipe.loudness))


def _mix(cues, seed):
    takes = record((cue.take for cue in cues), seed)
    for take, samples in takes.items():
        if not np.isfinite(samples).all() or not samples.any():
            raise RuntimeError(f"a {take.model} of {take.seconds} s is silent or unstable")
        takes[take] = _fade_out(samples / np.abs(samples).max(), 0.005)
        takes[take] *= gain(-loudness(takes[take]))
    mix = np.zeros((2, max(frames(cue.time) + len(takes[cue.take]) for cue in cues)))
    for cue in cues:
        samples, start = takes[cue.take], frames(cue.time)
        sides = np.sqrt([1 - cue.pan, 1 + cue.pan]) * gain(cue.level)
        mix[:, start : start + len(samples)] += np.outer(sides, samples)
    return mix


def _wrap(samples, length):
    """What rings on past the end of a loop is heard over its beginning."""
    loop, overhang = samples[:, :length], samples[:, length:]
    loop[:, : overhang.shape[1]] += overhang
    return loop


def _level(samples, target):
    """Limiting takes a little loudness away, so the two are repeated until they agree."""
    window = frames(LIMITER_WINDOW) | 1
    for _ in range(LIMITER_PASSES):
        samples = samples * gain(target - loudness(samples))
        allowed = gain(CEILING) / np.maximum(heights(samples), gain(CEILING))
        samples *= ndimage.uniform_filter1d(ndimage.minimum_filter1d(allowed, window), window)
    return samples


def _trim(samples):
    last_heard = np.flatnonzero(heights(samples) > gain(SILENCE))[-1]
    return _fade_out(samples[:, : last_heard + frames(0.03)], 0.05)


def _fade_out(samples, seconds):
    remaining = np.arange(samples.shape[-1])[::-1]
    return samples * np.minimum(remaining / frames(seconds), 1)
