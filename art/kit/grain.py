"""Two tileable pictures from which every material takes its irregularity.

One look-up in a picture costs a fraction of a procedural noise node, and gives three unrelated patterns at once.
"""

import functools
import hashlib
import os
from pathlib import Path

import bpy
import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage, spatial

from .paths import work_folder

SIZE = 1024


def fractal(seed, roughness, lowest=3, shape=(SIZE, SIZE)):
    """Tileable noise around 0.5 with a deviation of 0.15. `lowest` is the number of blotches across it."""
    rows, columns = (np.fft.fftfreq(side) * max(shape) for side in shape)
    frequency = np.hypot(rows[:, None], columns[None, :])
    gain = frequency**2 / (frequency**2 + lowest**2) ** ((4 - roughness) / 2)
    field = np.fft.ifft2(np.fft.fft2(np.random.default_rng(seed).normal(size=shape)) * gain).real
    return 0.5 + 0.15 * field / field.std()


def _clouds():
    return [fractal(1, 0.35, 1.8), fractal(2, 0.7, 3), fractal(3, 0.62, 1.6)]


def _cells(seed, count, warp):
    """Each pixel's distance to the border of its cell, and a random tone for the cell."""
    random = np.random.default_rng(seed)
    offsets = [(fractal(seed + axis, 0.0, 2) - 0.5) * warp for axis in (1, 2)]
    pixels = (np.dstack(np.mgrid[:SIZE, :SIZE]) / SIZE + np.dstack(offsets) + 1) % 1
    distance, nearest = spatial.cKDTree(random.random((count, 2)), boxsize=1).query(pixels, 2)
    return distance[..., 1] - distance[..., 0], random.random(count)[nearest[..., 0]]


def _scratches():
    random = np.random.default_rng(7)
    pen = ImageDraw.Draw(picture := Image.new("L", (SIZE * 2, SIZE * 2)))
    for _ in range(700):
        start, step = random.uniform(0, SIZE * 2, 2), random.normal(0, 70, 2)
        points = [start, start + step + random.normal(0, 5, 2), start + 2 * step]
        pen.line([tuple(point) for point in points], int(random.uniform(0.3, 1) ** 2 * 255), 2)
    return ndimage.gaussian_filter(np.asarray(picture.reduce(2)) / 255, 0.5) * (fractal(8, 0.5) * 2)


def _marks():
    return [_cells(10, 12, 0.06)[0] * 25, _scratches(), _cells(20, 900, 0.01)[1]]


@functools.cache
def tile(name):
    """The "clouds" (smooth, rough and medium noise) or the "marks" (distance to a crack, scratches, flakes)."""
    path = work_folder("grain") / f"{name}-{hashlib.sha1(Path(__file__).read_bytes()).hexdigest()[:8]}.png"
    if not path.exists():
        layers = {"clouds": _clouds, "marks": _marks}[name]()
        partial = path.with_suffix(f".{os.getpid()}.png")
        Image.fromarray(np.uint8(np.clip(np.dstack(layers), 0, 1) * 255)).save(partial)
        partial.replace(path)
    image = bpy.data.images.load(str(path))
    image.colorspace_settings.name = "Non-Color"
    return image
