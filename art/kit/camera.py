"""Where a picture is taken from, and how points of the set fall on it."""

from dataclasses import dataclass

import bpy
import numpy as np
from mathutils import Euler

from .rect import SCENE, Rect
from .shader import configure
from .stage import aim, assign

SENSOR = 36


@dataclass(frozen=True)
class Camera:
    """With a `width` in metres it has no perspective. `canvas` is the part of the document that its picture fills."""

    at: tuple
    towards: tuple
    lens: float = 28
    fstop: float = 0
    width: float = 0
    exposure: float = 1
    canvas: Rect = SCENE
    density: float = 1.5

    @property
    def turn(self):
        return Euler(np.radians(aim(self.at, self.towards)))

    @property
    def pixels(self):
        return Rect(0, 0, round(self.canvas.w * self.density), round(self.canvas.h * self.density))

    def project(self, points):
        """World points in document units. What lies behind the camera is pulled to just before it."""
        local = (np.array(points, float) - self.at) @ np.array(self.turn.to_matrix())
        span = self.width or np.maximum(-local[:, 2:], 0.05) * SENSOR / self.lens
        return local[:, :2] * (1, -1) / span * self.canvas.w + self.canvas.centre

    def to_pixels(self, rect):
        scaled = Rect(*(value * self.density for value in rect.shifted(-self.canvas.x, -self.canvas.y)))
        return scaled.whole() & self.pixels

    def to_units(self, rect):
        return Rect(*(value / self.density for value in rect)).shifted(self.canvas.x, self.canvas.y)

    def install(self):
        scene = bpy.context.scene
        if scene.camera is None:
            scene.camera = bpy.data.objects.new("camera", bpy.data.cameras.new("camera"))
            scene.collection.objects.link(scene.camera)
        assign(scene.camera, location=self.at, rotation_euler=self.turn)
        lens = configure(scene.camera.data, type="ORTHO" if self.width else "PERSP", lens=self.lens, clip_start=0.02)
        configure(lens, ortho_scale=self.width, sensor_fit="HORIZONTAL", sensor_width=SENSOR, clip_end=2000)
        distance = np.linalg.norm(np.subtract(self.towards, self.at))
        configure(lens.dof, use_dof=self.fstop > 0, aperture_fstop=self.fstop, focus_distance=distance)
