"""The moor round the prison: painted skies and mist that fill a camera's view, hills, pines and grass."""

import random

import numpy as np
from mathutils import Vector, noise
from PIL import Image
from scipy import ndimage

from kit.camera import SENSOR
from kit.colours import channels
from kit.grain import fractal
from kit.materials import screen
from kit.shapes import mesh, panel, shadowless, sheet, tubes
from kit.stage import aim, prop


def seen_at(camera, x, y, distance):
    """The point of the set that the camera shows at (x, y) of its document, `distance` metres deep."""
    across, down = np.subtract((x, y), camera.canvas.centre) / camera.canvas.w * SENSOR / camera.lens
    return Vector(camera.at) + camera.turn.to_matrix() @ Vector((across, -down, -1)) * distance


def smoothstep(values, low, high):
    t = np.clip((values - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


class Backcloth:
    """A painting the size of a camera's view. `x` and `y` hold each pixel's place in the document."""

    def __init__(self, camera, density=1.5):
        self.camera, canvas = camera, camera.canvas
        rows, columns = round(canvas.h * density), round(canvas.w * density)
        self.y, self.x = np.mgrid[canvas.y : canvas.bottom : rows * 1j, canvas.x : canvas.right : columns * 1j]
        self._pixels = np.zeros((rows, columns, 4))

    def wash(self, colour, amount=1.0):
        """Lays a colour over the painting; `amount` is one figure or one for each pixel."""
        self._pixels += ((*channels(colour)[:3], 1) - self._pixels) * np.clip(amount, 0, 1)[..., None]

    def bands(self, colours):
        """Fills it with a gradient; `colours` maps a y to its colour, from the top down."""
        stops = np.array([channels(colour) for colour in colours.values()])
        self._pixels = np.dstack([np.interp(self.y, list(colours), channel) for channel in stops.T])

    def distance(self, centre, wide=1.0):
        return np.hypot((self.x - centre[0]) / wide, self.y - centre[1])

    def glow(self, centre, radius, colour, amount=1.0, wide=1.0):
        self.wash(colour, amount * np.exp(-self.distance(centre, wide) / radius))

    def billows(self, seed, size, shift=(0, 0)):
        """Noise about 0.5 whose blotches are `size` = (wide, high) units."""
        places = [(self.y + shift[1]) / size[1] * 150, (self.x + shift[0]) / size[0] * 150]
        return ndimage.map_coordinates(fractal(seed, 0.38, 3), places, order=1, mode="grid-wrap")

    def clouds(self, seed, size, cover, shade, lining, light, reach):
        """Clouds as dense as `cover` says, whose edges towards the point `light` shine within `reach` of it."""
        far = self.distance(light) + 1
        towards = (light[0] - self.x) / far * 12, (light[1] - self.y) / far * 7
        here, nearer = (self.billows(seed, size, shift) + cover for shift in ((0, 0), towards))
        body = smoothstep(here, 0.95, 1.2)
        self.wash(shade, body * 0.9)
        lit = (
            np.clip((here - nearer) * 7 + 0.25, 0, 1)
            * smoothstep(here, 0.94, 1.06)
            * (1 - 0.8 * smoothstep(here, 1.05, 1.35))
        )
        self.wash(lining, lit * 1.5 * np.exp(-far / reach))

    def ridge(self, seed, level, height, colour, mist):
        """Far hills about `height` high at the y `level`, their feet in mist."""
        outline = fractal(seed, 0.15, 4, (8, 2048))[0]
        crest = level - height * (np.interp(self.x, np.linspace(self.x.min(), self.x.max(), 2048), outline) - 0.5) / 0.3
        inside = smoothstep(self.y - crest, -0.6, 0.6)
        self.wash(colour, inside)
        self.wash(mist, inside * smoothstep(self.y, level - height, level + height * 2.5) * 0.8)

    def hang(self, distance, strength=1.0):
        """Puts it on the set, square to the camera. It shines by itself and casts no shadow."""
        colours = self._pixels[..., :3] / np.maximum(self._pixels[..., 3:], 1e-4)
        levels = np.dstack([colours, self._pixels[..., 3]]) * 255
        dither = np.random.default_rng(1).random(self.x.shape)[..., None]
        picture = Image.fromarray(np.uint8((levels + dither * 0.99).clip(0, 255)))
        camera, width = self.camera, distance * SENSOR / self.camera.lens * 1.002
        size, at = (width, width * camera.canvas.h / camera.canvas.w), seen_at(camera, *camera.canvas.centre, distance)
        shadowless(panel(size, screen(picture, strength), at, aim(camera.at, camera.towards)))


def sunrise(camera, sun, horizon, scale=1.0):
    """The morning sky over far hills, as a Backcloth. `scale` is below 1 for one that is seen through a doorway."""
    sky = Backcloth(camera)
    heights = {420: "#24406c", 290: "#4c6488", 170: "#a07c80", 80: "#dc9058", 0: "#f4b058"}
    sky.bands({horizon - height * scale: colour for height, colour in heights.items()})
    sky.glow(sun, 150 * scale, "#ffc868", 0.95, wide=1.9)
    cover = 0.3 + 0.2 * smoothstep(sky.y, horizon - 50 * scale, horizon - 220 * scale)
    sky.clouds(12, (520 * scale, 95 * scale), cover, "#5c4c68", "#ffb470", sun, 750 * scale)
    sky.glow(sun, 50 * scale, "#fff0c0", 1.5)
    sky.wash("#fffcec", smoothstep(sky.distance(sun), 27 * scale, 24 * scale))
    for seed, drop, colour in (3, -8, "#a87068"), (8, 8, "#805864"), (5, 24, "#5c4854"):
        sky.ridge(seed, horizon + drop * scale, 13 * scale, colour, "#c88860")
    sky.glow(sun, 46 * scale, "#ffd888", 0.9, wide=1.5)
    return sky


def roughness(x, y, size, octaves=5):
    """Uneven ground, from about -1 to 1, with features `size` metres across."""
    return noise.fractal(Vector((x, y, 0.37 * size)) / size, 0.95, 2.1, octaves)


def terrain(xs, ys, height, material, steps=(160, 100)):
    """Ground whose z is `height(x, y)`."""

    def point(u, v):
        x, y = xs[0] + (xs[1] - xs[0]) * u, ys[0] + (ys[1] - ys[0]) * v
        return x, y, height(x, y)

    return sheet(point, material, steps=steps)


def pines(places, material, seed=0):
    """Ragged conifers as one shape; `places` are (x, y, z, height)."""
    pick, points, faces = random.Random(seed), [], []
    for *foot, height in places:
        for tier in np.linspace(0.08, 0.88, 9):
            first, twist = len(points), pick.random()
            points.append(np.add(foot, (0, 0, height * min(1, tier + 0.26))))
            for spoke in range(14):
                reach = height * 0.25 * (1.02 - tier) * (pick.uniform(0.75, 1.2) if spoke % 2 else 0.45)
                angle = (spoke + twist * 2) / 14 * 2 * np.pi
                points.append(np.add(foot, (reach * np.cos(angle), reach * np.sin(angle), height * tier - reach * 0.3)))
                faces.append((first, first + 1 + spoke, first + 1 + (spoke + 1) % 14))
    return mesh(points, faces, material, crease=10)


def grass(places, material, seed=0):
    """Tufts as one shape; `places` are (x, y, z, height)."""
    pick, points, faces = random.Random(seed), [], []
    for *foot, height in places:
        for _ in range(14):
            root = np.add(foot, (pick.gauss(0, height / 4), pick.gauss(0, height / 4), 0))
            lean, tall = np.array((pick.gauss(0.1, 0.25), pick.gauss(0, 0.2), 0)), height * pick.uniform(0.5, 1.1)
            knee, half = root + (lean * 0.4 + (0, 0, 0.6)) * tall, np.array((height * 0.018, 0, 0))
            faces.append(range(len(points), len(points) + 5))
            points += [root - half, root + half, knee + half * 0.8, root + (lean * 1.3 + (0, 0, 1)) * tall, knee - half]
    return mesh(points, faces, material)


@prop
def bare_tree(material, height=9.0, seed=0):
    """A leafless tree that the wind has bent towards -X."""
    pick, generations = random.Random(seed), [[] for _ in range(7)]

    def grow(start, heading, length, generation):
        path = [start]
        for _ in range(4):
            heading = (heading + Vector([pick.gauss(bias, 0.2) for bias in (-0.04, 0, 0.03)])).normalized()
            path.append(path[-1] + heading * length / 4)
        generations[generation].append(path)
        for fork in (4, 4, 2)[: pick.choice((2, 3, 3))] if generation < 6 else ():
            spread = Vector([pick.gauss(0, 0.5) for _ in range(3)])
            grow(path[fork], (heading + spread).normalized(), length * pick.uniform(0.6, 0.82), generation + 1)

    grow(Vector((0, 0, 0)), Vector((0, 0, 1)), height * 0.33, 0)
    for generation, paths in enumerate(generations):
        tubes(paths, height * 0.026 * 0.58**generation, material, bend=0)
