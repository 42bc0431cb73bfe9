"""From linear light to the pictures that the game shows: its look, and the cutting out of what changed."""

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage, spatial

BLOOM_CELL = 6


def tone(light):
    """The film curve: linear light to levels from 0 to 255, with shadows that go blue rather than black."""
    x = light * 0.68 + light.mean(-1, keepdims=True) * 0.07 + np.float32((0.001, 0.0018, 0.003))
    return np.clip(x * (2.51 * x + 0.05) / (x * (2.43 * x + 0.59) + 0.14), 0, 1) ** (1 / 2.2) * 255


def _bloom(light, region):
    cell = max(1, round(light.shape[1] / 1554 * BLOOM_CELL))
    box = [edge / cell for edge in (region.x, region.y, region.right, region.bottom)]
    layers = []
    for channel in np.moveaxis(light, 2, 0):
        bright = np.asarray(Image.fromarray(np.clip(channel - 1.3, 0, 25)).reduce(cell))
        spread = sum(ndimage.gaussian_filter(bright, radius) for radius in (1.2, 4.5, 15)) * 0.17
        layers.append(np.asarray(Image.fromarray(spread).resize((region.w, region.h), Image.BICUBIC, box)))
    return np.dstack(layers).clip(0)


def develop(light, region, vignette):
    """A region of a whole frame, with bloom, darkened corners and the film curve."""
    window = np.s_[region.y : region.bottom, region.x : region.right]
    y, x = (np.linspace(-1, 1, side, dtype=np.float32)[span] for side, span in zip(light.shape, window))
    corners = 1 - vignette * (y[:, None] ** 2 + x[None, :] ** 2)
    return tone((light[window] + _bloom(light, region)) * corners[..., None])


def rim_fade(region, frame, width):
    """1 inside a region, falling to 0 over `width` pixels at each of its edges that is not an edge of the frame."""

    def ramp(start, length, limit):
        steps = np.arange(length, dtype=np.float32)
        inward = np.minimum(steps + 1e6 * (start == 0), steps[::-1] + 1e6 * (start + length == limit))
        return np.clip(inward / width, 0, 1)

    return np.outer(ramp(region.y, region.h, frame.h), ramp(region.x, region.w, frame.w))


def hull(points, shape):
    """The pixels inside the convex outline of some points."""
    picture = Image.new("L", shape[::-1])
    outline = points[spatial.ConvexHull(points, qhull_options="QJ").vertices]
    ImageDraw.Draw(picture).polygon([tuple(point) for point in outline], 1)
    return np.asarray(picture) > 0


def changed_surfaces(before, after, density):
    """Where the two exposures see different things, as against the same things in different light."""
    differs = ndimage.uniform_filter(np.float32(abs(after.surface - before.surface) > 0.012), 3) > 0.3
    gap = 2 * round(2 * density) + 1
    return ndimage.minimum_filter(ndimage.maximum_filter(differs, gap + 2), gap)


def difference(before, after, solid, density):
    """The colours and opacity of a picture that turns the developed `before` into `after`.

    It is opaque where `solid` says, and elsewhere as thin as it can be: a shadow is a veil of black and a glow a veil
    of light. So it also lies well over states that it was not rendered against, and its margin catches no taps.
    """
    change = after - before
    noticeable = abs(ndimage.gaussian_filter(change, (density, density, 0))).max(2)
    keep = ndimage.gaussian_filter(np.clip(noticeable - 1.2, 0, 1.5) / 1.5, 2 * density)
    keep = np.clip(keep * 2 - 0.3, 0, 1)
    needed = np.where(change < 0, -change / (before + 1), change / (256 - before)).max(2)
    veil = np.clip(ndimage.gaussian_filter(ndimage.maximum_filter(needed, 3), 1.2) * 1.25 + 0.02, 0, 0.95)
    core = np.maximum(solid, ndimage.gaussian_filter(np.float32(ndimage.maximum_filter(solid, 3)), 0.8))
    opacity = np.maximum(veil, core)
    return (before + change / opacity[..., None]).clip(0, 255), np.maximum(veil * keep, core)


def brightening(before, after, density):
    """The levels to add to the developed `before` to get `after`, without the grain by which the two differ."""
    change = after - before
    noticeable = ndimage.gaussian_filter(change, (2 * density, 2 * density, 0)).max(2, keepdims=True)
    return change.clip(0) * np.clip(noticeable / 4 - 0.25, 0, 1)


def with_shadow(colours, opacity, blur, drop=0):
    """Lays a soft black shadow under a cut-out. Only one without a `drop` still looks right when it is turned."""
    shadow = np.clip(ndimage.shift(ndimage.gaussian_filter(opacity, blur), (drop, 0), order=1) * 1.1, 0, 0.7)
    total = opacity + shadow * (1 - opacity)
    return colours * (opacity / np.maximum(total, 1e-4))[..., None], total


def bled(colours, opacity):
    """Gives clear pixels the colour of the nearest visible one, so that scaling draws no fringe."""
    nearest = ndimage.distance_transform_edt(opacity < 0.02, return_distances=False, return_indices=True)
    return colours[tuple(nearest)]
