"""Turns a render's noisy passes into a clean picture. The filter itself is in `denoise.cpp`."""

import ctypes
import functools
import hashlib
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy as np
from scipy import ndimage

from .paths import work_folder

# For each lighting pass: its colour pass, the rounds of widening, how many deviations of brightness still count as
# noise, and how strictly a change of normal is kept.
LIGHTING = {
    "DiffDir": ("DiffCol", 4, 4.5, 45),
    "DiffInd": ("DiffCol", 5, 12, 14),
    "GlossDir": ("GlossCol", 3, 4.5, 70),
    "GlossInd": ("GlossCol", 4, 6, 40),
    "AO": (None, 4, 7, 14),
}


@functools.cache
def _filter():
    source = Path(__file__).with_suffix(".cpp")
    library = work_folder("tools") / f"denoise-{hashlib.sha1(source.read_bytes()).hexdigest()[:8]}.so"
    if not library.exists():
        partial = library.with_suffix(f".{os.getpid()}")
        flags = "-std=c++20 -O3 -march=native -fno-math-errno -shared -fPIC".split()
        subprocess.run(["c++", *flags, source, "-o", partial], check=True)
        partial.replace(library)
    function = ctypes.CDLL(str(library)).denoise
    pixels = np.ctypeslib.ndpointer(np.float32, flags="C")
    function.argtypes = [pixels, pixels] + [ctypes.c_int] * 3 + [ctypes.c_float] * 2
    return function


def _slope(depth, axis):
    """The gentler of the slopes to either side, so that an outline does not count as a steep surface."""
    forward = np.roll(depth, -1, axis) - depth
    backward = np.roll(forward, 1, axis)
    return np.where(abs(forward) < abs(backward), forward, backward)


def _noise(light):
    """The variance of the noise. A real edge is smooth along itself, so the calmest direction is taken."""
    level = light.mean(2)
    bends = (np.roll(level, s, (0, 1)) + np.roll(level, np.negative(s), (0, 1)) - 2 * level for s in _DIRECTIONS)
    return functools.reduce(np.minimum, (ndimage.uniform_filter(bend**2, 7) for bend in bends)).clip(0) / 4


_DIRECTIONS = [(0, 1), (1, 0), (1, 1), (1, -1)]


def smoothed(passes):
    """The lighting passes without their noise, by name."""
    depth = passes["Mist"][..., 0]
    surface = np.dstack([passes["Normal"], depth, _slope(depth, 1), _slope(depth, 0)])
    run = _filter()

    def smooth(name):
        colour, rounds, tolerance, creases = LIGHTING[name]
        presence = np.clip(passes[colour].sum(2) * 30, 0, 1) if colour else np.ones_like(depth)
        samples = np.ascontiguousarray(np.dstack([passes[name], _noise(passes[name])]), np.float32)
        guides = np.ascontiguousarray(np.dstack([surface, presence]), np.float32)
        run(samples, guides, depth.shape[1], depth.shape[0], rounds, tolerance, creases)
        return samples[..., :3]

    with ThreadPoolExecutor(len(LIGHTING)) as pool:
        return dict(zip(LIGHTING, pool.map(smooth, LIGHTING)))
