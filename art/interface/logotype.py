"""The game's name, cut from old plate in stencil letters."""

import numpy as np
from PIL import Image
from scipy import ndimage

from kit.colours import channels
from kit.drawing import Drawing
from kit.grain import fractal
from props.landscape import smoothstep

DENSITY, GAP = 3, 7


def _mirrored(piece, width):
    return [piece, [(width - x, y) for x, y in piece]]


def _turned(pieces, width):
    return [[(width - x, 100 - y) for x, y in piece] for piece in pieces]


# Each letter is a few pieces, 100 high.
STEM = [(0, 0), (19, 0), (19, 100), (0, 100)]
N_LEG = [(0, 13), (17, 53), (17, 100), (0, 100)]
BOWL = [(24, 83), (35, 83), (39, 79), (39, 21), (35, 17), (24, 17), (24, 0), (44, 0), (58, 14)]
FOOT = [(19, 79), (23, 83), (26.5, 83), (26.5, 100), (14, 100), (0, 86)]
LETTERS = {
    "D": [STEM, [*BOWL, (58, 86), (44, 100), (24, 100)]],
    "U": _mirrored([(0, 0), (19, 0), *FOOT], 58),
    "N": [N_LEG, [(0, 0), (20, 0), (62, 100), (42, 100)], *_turned([N_LEG], 62)],
    "M": [
        [(0, 15), (17, 66), (17, 100), (0, 100)],
        [(0, 0), (20, 0), (46, 80), (40, 100), (33, 100)],
        [(60, 0), (80, 0), (80, 100), (62, 100), (62, 36), (49, 73), (42, 51)],
    ],
    "A": [
        [(19, 11), (27, 46), (16, 100), (0, 100)],
        [(22, 0), (42, 0), (64, 100), (44, 100), (40, 83), (24.5, 83), (28, 67), (36.5, 67)],
    ],
    "R": [
        STEM,
        [(24, 43), (35, 43), (39, 39), *BOWL[3:], (58, 43), (49, 53), (61, 100), (41, 100), (31, 59), (24, 59)],
    ],
    "O": _mirrored([*((x, 100 - y) for x, y in FOOT[::-1]), *FOOT], 58),
    "W": [
        *_mirrored([(0, 0), (20, 0), (26, 42), (17, 95)], 92),
        [(38, 0), (54, 0), (71, 100), (54, 100), (46, 46), (38, 100), (21, 100)],
    ],
}


def _outline(word, width, height):
    widths = [max(x for piece in LETTERS[letter] for x, _ in piece) + GAP for letter in word]
    drawing = Drawing(width, height, density=DENSITY)
    with drawing.at(20, 22, scale=((width - 40) / (sum(widths) - GAP), (height - 56) / 100)):
        for letter, left in zip(word, np.cumsum([0, *widths])):
            for piece in LETTERS[letter]:
                drawing.polygon(np.add(piece, (left, 0)), "#ffffff")
    return np.asarray(drawing.image())[..., 3] / 255


def logotype(width, height):
    """The name with its shadow, as a PIL picture."""
    outline = _outline("DUNMARROW", width, height)
    flakes, stains, grit = (
        fractal(seed, rough, count, outline.shape) for seed, rough, count in [(3, 0.75, 30), (5, 0.6, 9), (7, 1.2, 200)]
    )
    runs = ndimage.gaussian_filter(fractal(9, 1.1, 70, outline.shape), (40, 2.2))
    depth = ndimage.distance_transform_edt(outline > 0.5) / DENSITY - np.clip(flakes - 0.6, 0, 1) * 5
    shape = outline * smoothstep(depth, -0.3, 0.3)
    down = np.linspace(0, 1, len(outline))[:, None] * np.ones_like(outline)
    chipped = smoothstep(flakes + 0.2 * np.exp(-depth.clip(0) / 1.6) + 0.14 * down + (grit - 0.5) * 0.2, 0.85, 0.87)
    colours = np.ones((*outline.shape, 3)) * channels("#f6ecd4")[:3]
    coats = [("#c8a870", smoothstep(down, 0.25, 0.9) * 0.8), ("#8c8068", smoothstep(stains, 0.45, 0.9) * 0.45)]
    coats += [
        ("#a4541c", smoothstep((runs - 0.5) / runs.std() + down * 2, 1.5, 3.6) * 0.7),
        ("#4c2c1c", chipped * 0.92),
    ]
    for colour, amount in coats:
        colours += (channels(colour)[:3] - colours) * amount[..., None]
    slope_down, slope_right = np.gradient(ndimage.gaussian_filter(depth.clip(0, 2) - chipped * 0.25, 1) * DENSITY)
    colours *= (1 + 0.42 * slope_down + 0.25 * slope_right + (grit - 0.5) * 0.1)[..., None]
    edge = np.max([ndimage.shift(shape, (step, step / 3), order=1) for step in range(0, 13, 2)], 0)
    colours += (channels("#241a16")[:3] - colours) * (1 - shape[..., None])
    shadow = ndimage.gaussian_filter(ndimage.shift(edge, (9, 0), order=0), 5.5 * DENSITY) * 0.95
    opacity = edge + shadow * (1 - edge)
    colours *= (edge / np.maximum(opacity, 1e-4))[..., None]
    return Image.fromarray(np.uint8(np.dstack([colours, opacity]).clip(0, 1) * 255))
