"""Renders the stage as it stands. Every result is kept, so nothing is ever rendered twice."""

import contextlib
import fcntl
import hashlib
import os
import sys
import tempfile
from dataclasses import dataclass, replace
from pathlib import Path

import bpy
import numpy as np

from . import denoise
from .colours import linear
from .paths import work_folder
from .shader import configure
from .stage import STAGE, Air, assign

PASSES = ["Image", "Alpha", "Normal", "Mist", "DiffCol", "GlossCol", *denoise.LIGHTING]
FARTHEST = 1000
LARGE_RENDER = 900_000


@dataclass(frozen=True)
class Quality:
    scale: float
    samples: int


DRAFT = Quality(0.5, 4)
FULL = Quality(1, 8)


@dataclass
class Exposure:
    """A rendered region: linear light, opacity, and a figure that changes wherever another surface is seen."""

    light: np.ndarray
    opacity: np.ndarray
    surface: np.ndarray

    def crop(self, region):
        window = np.s_[region.y : region.bottom, region.x : region.right]
        return Exposure(self.light[window], self.opacity[window], self.surface[window])


def fingerprint(camera, *more):
    # A set that keeps the usual clamp keeps its fingerprints.
    clamp = () if STAGE.air.clamp == Air.clamp else (STAGE.air.clamp,)
    return hashlib.sha1(repr((STAGE.fingerprint(), STAGE.air, camera, more, *clamp)).encode()).hexdigest()[:16]


@contextlib.contextmanager
def _quietly():
    sys.stdout.flush()
    kept = os.dup(1)
    with open(os.devnull, "w") as nowhere:
        os.dup2(nowhere.fileno(), 1)
    try:
        yield
    finally:
        os.dup2(kept, 1)
        os.close(kept)


@contextlib.contextmanager
def _in_turn(needed):
    """Large renders of several rooms queue up: side by side they would all finish late."""
    with open(Path(tempfile.gettempdir()) / f"dunmarrow-render-{os.getuid()}.lock", "w") as lock:
        if needed:
            fcntl.flock(lock, fcntl.LOCK_EX)
        yield


def _prepare(scene):
    configure(scene.render, engine="CYCLES", use_persistent_data=True, use_border=True, use_crop_to_border=True)
    configure(scene.cycles, use_denoising=False, use_adaptive_sampling=False, filter_width=1.35)
    configure(scene.cycles, max_bounces=3, diffuse_bounces=2, glossy_bounces=2, transparent_max_bounces=24)
    # Otherwise rays are dropped at random in glass and mist, which speckles them.
    configure(scene.cycles, min_transparent_bounces=12)
    configure(scene.cycles, caustics_reflective=False, caustics_refractive=False)
    # Mist is depth, but anti-aliased.
    configure(scene.world.mist_settings, start=0, depth=FARTHEST, falloff="LINEAR")
    scene.world.light_settings.distance = 0.3
    lighting = [f"{kind}_{part}" for kind in ("diffuse", "glossy") for part in ("direct", "indirect", "color")]
    for name in "normal", "mist", "ambient_occlusion", *lighting:
        setattr(bpy.context.view_layer, "use_pass_" + name, True)
    tree = configure(scene, use_nodes=True).node_tree
    tree.nodes.clear()
    source = tree.nodes.new("CompositorNodeRLayers")
    files = configure(tree.nodes.new("CompositorNodeOutputFile"), name="files")
    configure(files.format, file_format="OPEN_EXR", exr_codec="NONE")
    for name in PASSES:
        tree.links.new(source.outputs[name], files.file_slots.new(name + "."))


def _read(path, region):
    image = bpy.data.images.load(path)
    image.pixels.foreach_get(pixels := np.empty(region.w * region.h * 4, np.float32))
    bpy.data.images.remove(image)
    return np.nan_to_num(pixels.reshape(region.h, region.w, 4)[::-1, :, :3])


def _trace(camera, region, samples, transparent):
    scene = bpy.context.scene
    if not scene.use_nodes:
        _prepare(scene)
    camera.install()
    _, _, width, height = camera.pixels
    assign(scene.render, resolution_x=width, resolution_y=height, film_transparent=transparent)
    # Blender truncates borders, hence the quarter pixels.
    configure(scene.render, border_min_x=(region.x + 0.25) / width, border_max_x=(region.right + 0.25) / width)
    configure(scene.render, border_min_y=1 - (region.bottom - 0.25) / height)
    configure(scene.render, border_max_y=1 - (region.y - 0.25) / height)
    assign(scene.cycles, samples=samples, sample_clamp_indirect=STAGE.air.clamp)
    with tempfile.TemporaryDirectory() as folder:
        scene.node_tree.nodes["files"].base_path = folder
        with _in_turn(region.w * region.h > LARGE_RENDER), _quietly():
            bpy.ops.render.render()
        return {name: _read(f"{folder}/{name}.0001.exr", region) for name in PASSES}


def _combine(passes):
    air, clean = STAGE.air, denoise.smoothed(passes)
    light, depth = passes["Image"], passes["Mist"][..., :1] * FARTHEST
    for name, (colour, *_) in denoise.LIGHTING.items():
        if colour:
            light = light + (clean[name] - passes[name]) * passes[colour]
    openness = clean["AO"].clip(0, 1)
    from_above = 0.75 + 0.25 * passes["Normal"][..., 2:]
    light += (passes["DiffCol"] + 0.4 * passes["GlossCol"]) * np.float32(linear(air.fill)) * openness * from_above * 2
    diffuse = (clean["DiffDir"] + clean["DiffInd"]) * passes["DiffCol"]
    light -= diffuse * (1 - openness) * air.grime * np.float32((0.85, 0.92, 1))
    if air.fog_distance:
        built = (passes["DiffCol"] + passes["GlossCol"]).sum(2, keepdims=True) > 0
        light += (np.float32(linear(air.fog)) - light) * (1 - np.exp(-depth / air.fog_distance)) * built
    colours = np.sqrt((passes["DiffCol"] + passes["GlossCol"]).clip(0)) @ np.float32((0.7, 1.1, 0.5))
    surface = colours + passes["Normal"] @ np.float32((0.31, 0.23, 0.41)) + np.log(depth[..., 0] + 0.01)
    return np.dstack([light.clip(0, 1000), passes["Alpha"][..., 0], surface]).astype(np.float16)


def expose(camera, samples, region=None, transparent=False):
    """What the camera sees of the stage, in a region of its pixels."""
    region = region or camera.pixels
    key = fingerprint(replace(camera, exposure=1), region, samples, transparent)
    path = work_folder("exposures") / f"{key}.npy"
    if not path.exists():
        partial = path.with_suffix(f".{os.getpid()}.npy")
        np.save(partial, _combine(_trace(camera, region, samples, transparent)))
        partial.replace(path)
    layers = np.load(path).astype(np.float32)
    return Exposure(layers[..., :3] * camera.exposure * STAGE.air.exposure, layers[..., 3], layers[..., 4])
