"""The ten camera feeds: real views of the sets from their ceilings, turned into green monochrome with scan lines.

The feeds are kept in the work folder, because the sets that they show take long to build; a change of `_views`
makes them again.
"""

import hashlib

import numpy as np
from kit import darkroom
from kit.camera import Camera
from kit.cycles import FULL, expose
from kit.paths import work_folder
from kit.rect import Rect
from kit.stage import STAGE
from PIL import Image, ImageFilter
from rooms.room01.sets import cell, second_cell


PIXELS = 150


def _views():
    """Each feed: its set, where the camera hangs, what it looks at, and its lens."""
    from . import sets

    return [
        (cell, (0.9, -3.9, 2.7), (-1.3, -1.0, 0.7), 22),
        (second_cell, (1.2, -3.3, 2.7), (0.3, -0.5, 0.8), 24),
        (sets.hallways, (0.0, -16.9, 2.9), (0, -9, 1.2), 22),
        (sets.hallways, (0.7, -10.9, 2.9), (-1.1, -9.6, 0.3), 20),
        (sets.hallways, (0.05, -8.9, 2.95), (0, -7.9, 0), 18),
        (sets.hallways, (0.9, -3.2, 2.9), (-0.2, 0, 1.0), 20),
        (sets.hallways, (0.7, -17.4, 2.85), (0.6, -20.0, 1.3), 18),
        (sets.closet, (0.95, -2.0, 2.4), (-0.3, -0.3, 0.6), 18),
        (sets.unwatched_surveillance, (1.75, -3.3, 2.6), (-0.6, -0.3, 0.8), 17),
        (sets.hallways, (-0.9, -1.2, 2.9), (1.2, -3.2, 0.9), 22),
    ]


def _green(levels, seed):
    """Luminance as phosphor, with a raster, a little snow and a darker rim."""
    grey = levels @ np.float32((0.3, 0.55, 0.15))
    low, high = np.percentile(grey, (3, 98))
    grey = np.clip((grey - low) / (high - low + 1), 0, 1) ** 0.9
    y, x = np.mgrid[-1 : 1 : grey.shape[0] * 1j, -1 : 1 : grey.shape[1] * 1j]
    grey *= 1 - 0.35 * (x**2 + y**2) ** 1.5
    grey *= np.where(np.arange(grey.shape[0])[:, None] % 3 == 2, 0.62, 1.0)
    grey += np.random.default_rng(seed).normal(0, 0.035, grey.shape)
    grey = np.clip(grey, 0, 1)
    tint = np.stack([grey**1.6 * 0.55, grey * 0.95 + 0.05, grey**1.3 * 0.6 + 0.03], -1)
    return Image.fromarray(np.uint8(np.clip(tint, 0, 1) * 255)).filter(ImageFilter.GaussianBlur(0.5))


def _photograph(view):
    stage_set, at, towards, lens = view
    STAGE.build(stage_set)
    STAGE.arrange([])
    camera = Camera(at, towards, lens, canvas=Rect(0, 0, PIXELS, PIXELS), density=1)
    return darkroom.develop(expose(camera, FULL.samples).light, camera.pixels, 0.3)


def feeds():
    """The ten feeds as PIL pictures, PIXELS square. Shoot before building a set, as this clears the stage."""
    folder = work_folder("room05-feeds")
    pictures = []
    for index, view in enumerate(_views()):
        key = hashlib.sha1(repr((view[0].__name__, *view[1:], PIXELS)).encode()).hexdigest()[:12]
        path = folder / f"{index}-{key}.png"
        if not path.exists():
            _green(_photograph(view), index).save(path)
        pictures.append(Image.open(path).convert("RGB"))
    STAGE.clear()
    return pictures
