"""The making of one document's pictures and hit areas."""

import hashlib
from dataclasses import replace

import numpy as np
from PIL import Image

from . import darkroom
from .album import extent
from .camera import Camera
from .cycles import FULL, expose, fingerprint
from .rect import BUTTONS, SAFE_VIEW, SCENE, Rect
from .shapes import arc, corners_of
from .stage import STAGE, assign, show

EVERYWHERE = 10_000
THUMB = 56


def _listed(value):
    return list(value) if isinstance(value, (list, tuple)) else [value]


def _figures(values):
    return [round(float(value), 3) for value in values]


class Shot:
    """What a scene's function is handed. Objects are named as in the scene file, things as in the set."""

    def __init__(self, document, stage_set, album, quality, wanted, report):
        self.document, self.album = document, album
        self.layout, self.beneath, self.sources, self.additive = {}, {}, {}, set()
        self._set, self._quality, self._wanted, self._report = stage_set, quality, wanted, report
        self._old_layout, self._old_stamps = album.read("layout", document), album.read("stamps", document)
        self._stamps, self._states = {}, {}
        self._camera, self._base = None, []

    # The camera and the state of the set

    def use(self, stage_set):
        """Takes what follows on another set, as it was built."""
        self._set, self._base = stage_set, []

    def camera(self, at, towards, lens=28, **settings):
        """`settings`: `fstop` (focuses on `towards`), `exposure`, and outside scenes `canvas` and `density`."""
        camera = Camera(tuple(at), tuple(towards), lens, **settings)
        self._camera = replace(camera, density=camera.density * self._quality.scale)

    def head_on(self, centre, width, normal=(0, -1, 0), distance=0.6, **settings):
        """A camera without perspective, square to a surface, that sees `width` metres: for what turns or repeats."""
        self.camera(np.add(centre, np.multiply(normal, distance)).tolist(), centre, width=width, **settings)

    def stage(self, *changes):
        """Changes the set for all that follows. The background shows the set in this state."""
        self._base += changes

    def _arrange(self, changes=()):
        STAGE.build(self._set)
        STAGE.arrange([*self._base, *changes])

    def _changes(self, steps):
        """Changes, where the name of an earlier picture stands for all the changes that it shows."""
        return [change for step in steps for change in (self._states[step] if isinstance(step, str) else [step])]

    # Measuring

    def _points(self, name):
        return self._camera.project(corners_of(name))

    def point(self, target, *state):
        """Where a thing's origin, or a point of the set, lies in the document."""
        self._arrange(self._changes(state))
        at = STAGE.find(target).anchor.matrix_world.translation if isinstance(target, str) else target
        return tuple(self._camera.project([at])[0].tolist())

    def rect(self, *targets, state=()):
        """The rectangle around things, hidden or not, and points of the set, after the changes or pictures `state`."""
        names = [target for target in targets if isinstance(target, str)]
        self._arrange([*self._changes(_listed(state)), show(*names)])
        points = [self._points(t) if isinstance(t, str) else self._camera.project([t]) for t in targets]
        return Rect.around(np.vstack(points))

    def shift(self, source, target):
        """How far the thing `target` lies from the thing `source`, in units."""
        return tuple(np.subtract(self.point(target), self.point(source)).tolist())

    # Areas

    def place(self, name, rect, pivot=None):
        """Gives an object a rectangle as it stands: a text, a wheel's bounds."""
        self.layout[name] = {"rect": _figures(rect)} | ({"pivot": _figures(pivot)} if pivot else {})
        return rect

    def anchor(self, name, point):
        """Puts a container's origin at a point, for the game to move it by."""
        self.layout[name] = {"at": _figures(point)}

    def area(self, name, *targets, state=(), margin=4, least=THUMB):
        """The hit area of the object `name`, which is returned.

        Around things it is grown to suit a thumb, and kept in the safe view and clear of the buttons. A Rect is
        taken as it stands, so that areas can coincide or nest.
        """
        if isinstance(targets[0], Rect):
            return self.place(name + "_area", targets[0].whole())
        rect = (self.rect(*targets, state=state).grown(margin).at_least(least) & SAFE_VIEW).whole()
        for button in BUTTONS:
            rect = rect.without(button)
        if min(rect.w, rect.h) < least - 1:
            self._report(f"WARNING: {name} leaves only {rect.w} x {rect.h} units in reach")
        return self.place(name + "_area", rect)

    def disc(self, name, centre, radius):
        """A round hit area for the object `name`, in units."""
        self.layout[name + "_shapeArea"] = {"polygon": [_figures(p) for p in arc(radius, steps=32, centre=centre)]}

    # Pictures

    def _needed(self, name, stamp):
        """Whether a picture has to be made. If not, it keeps its old place."""
        exists = name in self._old_layout and self.album.files(f"{self.document}_{name}")
        if self._wanted(name) and not (exists and self._old_stamps.get(name) == stamp):
            self._stamps[name] = stamp
            self._report(name)
            return True
        if exists:
            self.layout[name], self._stamps[name] = self._old_layout[name], self._old_stamps.get(name)
        return False

    def _save(self, name, colours, opacity, region, pivot=None, lossless=False, cropped=True):
        crop = extent(opacity) if cropped else Rect(0, 0, region.w, region.h)
        if crop is None:
            raise ValueError(f"{self.document}: {name} shows nothing")
        window = np.s_[crop.y : crop.bottom, crop.x : crop.right]
        self.album.save(f"{self.document}_{name}", colours[window], opacity[window], lossless)
        self.place(name, self._camera.to_units(crop.shifted(region.x, region.y)), pivot)

    def _develop(self, light, region):
        return darkroom.develop(light, region, 0.2 if self._camera.width else 0.3)

    def _frame(self):
        self._arrange()
        return expose(self._camera, self._quality.samples)

    def background(self, name="background"):
        """The whole view."""
        self._arrange()
        self.beneath[name] = []
        if self._needed(name, fingerprint(self._camera, self._quality)):
            self.album.save(f"{self.document}_{name}", self._develop(self._frame().light, self._camera.pixels))
            self.place(name, self._camera.canvas)

    def picture(self, name, *changes, over=(), reach=50, solid=(), within=None):
        """A picture of what `changes` bring about, with its shadows and its light.

        `over` is the state that lies beneath it: earlier pictures by name, or changes. `reach` is how many units
        beyond the changed things their shadow or light goes (EVERYWHERE for a lamp). The picture is opaque, and so
        catches taps, where other surfaces are seen, and over the whole outline of the things named in `solid`.
        `within` is a Rect to keep to instead.
        """
        before = self._changes(_listed(over))
        after = self._states[name] = [*before, *changes]
        earlier = [step for step in _listed(over) if isinstance(step, str)]
        self.beneath[name] = [lower for step in earlier for lower in (*self.beneath[step], step)]
        stamps, points, outlines = [], [], []
        for state in before, after:
            self._arrange(state)
            stamps.append(fingerprint(self._camera))
            points += [self._points(thing) for change in changes for thing in change.names]
            outlines += [self._points(thing) for thing in _listed(solid)]
        if not self._needed(name, fingerprint(self._camera, self._quality, stamps, reach, solid, within)):
            return
        bounds = within or (SCENE if reach == EVERYWHERE else Rect.around(np.vstack(points + outlines))).grown(reach)
        region, density = self._camera.to_pixels(bounds), self._camera.density
        if not region.w * region.h:
            raise ValueError(f"{self.document}: {name} is out of the picture")
        fade = darkroom.rim_fade(region, self._camera.pixels, density * (6 if within else min(reach * 0.6, 60)))
        (old, old_levels), (new, new_levels) = (self._view(state, region) for state in (before, after))
        opaque = darkroom.changed_surfaces(old, new, density)
        for outline in (outline for outline in outlines if len(outline)):
            opaque |= darkroom.hull((outline - self._camera.canvas[:2]) * density - region[:2], opaque.shape)
        colours, opacity = darkroom.difference(old_levels, new_levels, opaque, density)
        self._save(name, colours, opacity * fade, region)

    def added_light(self, name, *changes):
        """What `changes` add to the background's brightness, on black: for an object that is blended with "add"."""
        self._arrange(changes)
        self.beneath[name] = []
        self.additive.add(name)
        if not self._needed(name, fingerprint(self._camera, self._quality)):
            return
        region = self._camera.pixels
        (_, before), (_, after) = (self._view(state, region) for state in ((), changes))
        self.album.save(f"{self.document}_{name}", darkroom.brightening(before, after, self._camera.density))
        self.place(name, self._camera.canvas)

    def _view(self, changes, region):
        """The exposure of a region in some state, and how it looks when developed as part of the whole frame."""
        frame = self._frame()
        exposure = frame.crop(region)
        if changes:
            self._arrange(changes)
            exposure = expose(self._camera, self._quality.samples, region)
            frame.crop(region).light[:] = exposure.light
        return exposure, self._develop(frame.light, region)

    def cutout(self, name, thing, *changes, pivot=None, shadow=0, drop=0, occluded=False, cropped=True):
        """A thing alone on a clear ground, lit by the set: for what turns, moves, repeats or floats over a scene.

        `pivot` is the thing or point that it turns about. `shadow` is the blur, and `drop` the offset, of a shadow
        under it in units. If `occluded`, what stands in front of it is cut away. Unless `cropped`, the picture fills
        the camera's canvas.
        """
        centre = self.point(pivot, *changes) if pivot is not None else None
        self._arrange([*changes, show(thing)])
        self.beneath[name] = []
        stamp = fingerprint(self._camera, self._quality, thing, centre, shadow, drop, occluded)
        if not self._needed(name, stamp):
            return
        region = self._camera.to_pixels(Rect.around(self._points(thing)).grown(3 + 3 * shadow + drop))
        region = region if cropped else self._camera.pixels
        others = set(STAGE.root.shapes()) - set(STAGE.find(thing).shapes())
        for part in others:
            assign(part, is_holdout=occluded, visible_camera=occluded)
        small = region.w * region.h < 200_000
        exposure = expose(self._camera, self._quality.samples * (2 if small else 1), region, transparent=True)
        for part in others:
            assign(part, is_holdout=False, visible_camera=True)
        opacity = exposure.opacity.clip(0, 1)
        colours = darkroom.bled(darkroom.tone(exposure.light / np.maximum(opacity, 1e-3)[..., None]), opacity)
        if shadow:
            density = self._camera.density
            colours, opacity = darkroom.with_shadow(colours, opacity, shadow * density, drop * density)
        self._save(name, colours, opacity, region, centre, lossless=True, cropped=cropped)

    def drawn(self, name, drawing, rect, pivot=None):
        """A Drawing or a PIL picture, stretched over a Rect."""
        pixels = np.float32((drawing.image() if hasattr(drawing, "image") else drawing).convert("RGBA"))
        self.beneath[name] = []
        if self._needed(name, hashlib.sha1(pixels.tobytes()).hexdigest()[:16]):
            opacity = pixels[..., 3] / 255
            self.album.save(f"{self.document}_{name}", darkroom.bled(pixels[..., :3], opacity), opacity, lossless=True)
        self.place(name, rect, pivot)

    def repeat(self, name, source, shift=(0, 0)):
        """An object that reuses the picture of the object `source`, moved by `shift` units."""
        if source in self.layout:
            entry = self.layout[source]
            pivot = tuple(np.add(entry["pivot"], shift)) if "pivot" in entry else None
            self.place(name, Rect(*entry["rect"]).shifted(*shift), pivot)
            self.beneath[name], self.sources[name] = [], source

    def finish(self):
        self.album.write("layout", self.document, self.layout)
        self.album.write("stamps", self.document, self._stamps)
        self.album.keep_only(self.document, self._stamps)


def photograph(stage_set, at, towards, pixels, lens=24, changes=(), exposure=1):
    """A view of a set as a PIL picture, for a monitor or a photo. In a set's function, call it before building."""
    STAGE.build(stage_set)
    STAGE.arrange(changes)
    camera = Camera(at, towards, lens, exposure=exposure, canvas=Rect(0, 0, *pixels), density=1)
    levels = darkroom.develop(expose(camera, FULL.samples).light, camera.pixels, 0.3)
    STAGE.clear()
    return Image.fromarray(np.uint8(levels))
