"""The set that is being built or shot: its named things, its lamps, its air, and the changes between its states.

Metres and degrees. Z is up; a set's back wall and every prop face -Y. A `turn` is three angles about X, Y and Z, or
one angle about Z.
"""

import functools
import hashlib
import random
from contextlib import contextmanager
from dataclasses import dataclass, field

import bpy
import numpy as np
from mathutils import Euler, Vector, noise

from .colours import linear
from .shader import Shader, configure

HERE = (0, 0, 0)
UPRIGHT = (90, 0, 0)  # Turns what points up (a lathe, a slab, a panel) to face the viewer.
ALONG_X = (0, 90, 0)  # Turns what points up to point right.


@dataclass
class Air:
    """How a set is developed. See `air`."""

    fill: str = "#283448"
    exposure: float = 1.0
    fog: str = "#000000"
    fog_distance: float = 0.0
    grime: float = 0.5
    clamp: float = field(default=2.5, repr=False)


class Thing:
    """A group of shapes, lamps and other things that is shown, hidden and moved as one."""

    def __init__(self, name, anchor, parent, hidden):
        self.name, self.anchor, self.parent, self.hidden = name, anchor, parent, hidden
        self.path = (parent.path if parent else ()) + ((name,) if name else ())
        self.rest = (hidden, anchor.location.copy(), anchor.rotation_euler.copy()) if anchor else None
        self.parts, self.children = [], []

    def family(self):
        yield self
        for child in self.children:
            yield from child.family()

    def shown(self):
        return not self.hidden and (self.parent is None or self.parent.shown())

    def shapes(self):
        """The visible shapes of this thing and of the things inside it."""
        members = (member for member in self.family() if member.shown())
        return [part for member in members for part in member.parts if part.type != "LIGHT" and "cutter" not in part]


class Stage:
    def __init__(self):
        self.builder = None
        self.root = self.open = Thing(None, None, None, False)
        self.air = Air()
        self._digests = {}

    def clear(self):
        bpy.data.batch_remove([*bpy.data.objects, *bpy.data.meshes, *bpy.data.curves, *bpy.data.lights])
        self.__init__()
        # Both generators start from the clock otherwise, and cloth would fold differently in every picture.
        noise.seed_set(1)
        random.seed(1)
        sky("#10141c")

    def build(self, builder):
        """Replaces the set by the one that the function `builder` makes, unless it stands already."""
        if builder is not self.builder:
            self.clear()
            builder()
            self.builder = builder

    def find(self, name):
        """The thing called `name`. Where that is ambiguous, name what it lies in too, as in "toilet/lid"."""
        *outer, last = name.split("/")
        found = [t for t in self.root.family() if t.name == last and all(step in t.path[:-1] for step in outer)]
        if len(found) != 1:
            raise LookupError(f'{len(found)} things are called "{name}" in the set "{self.builder.__name__}"')
        return found[0]

    def arrange(self, changes):
        """Puts the set as it was built, then makes the changes in order."""
        things = list(self.root.family())
        for each in things[1:]:
            each.hidden, each.at, each.turn = each.rest[0], each.rest[1].copy(), each.rest[2].copy()
        for change in changes:
            for name in change.names:
                change.apply(self.find(name))
        for each in things:
            if each.anchor:
                assign(each.anchor, location=each.at, rotation_euler=each.turn)
            for part in each.parts:
                assign(part, hide_render=not each.shown() or "cutter" in part)
        bpy.context.view_layer.update()

    def fingerprint(self):
        """A digest of everything that decides how the set looks as it stands."""
        digest = hashlib.sha1(bpy.context.scene.world["digest"].encode())
        for each in self.root.family():
            for part in each.parts if each.shown() else ():
                if part.name not in self._digests:
                    self._digests[part.name] = _describe(part)
                digest.update(self._digests[part.name] + _rounded(part.matrix_world) + _rounded(part.color))
                digest.update(bytes([part.visible_camera, part.is_holdout, part.visible_shadow]))
        return digest.hexdigest()


def assign(target, **settings):
    """Sets only what differs, so that the renderer keeps what it has prepared for the rest."""
    configure(target, **{key: value for key, value in settings.items() if getattr(target, key) != value})


def _rounded(values):
    return np.int64(np.round(np.array(values, float) * 1e4)).tobytes()


def _describe(part):
    materials = [slot.material["digest"] for slot in part.material_slots if slot.material]
    return hashlib.sha1(repr((part.data["digest"], part.get("modifiers"), materials)).encode()).digest()


STAGE = Stage()


def _angles(turn):
    return np.radians((0, 0, turn) if np.isscalar(turn) else turn)


def _link(data, at, turn, scale):
    placed = bpy.data.objects.new("part", data)
    bpy.context.scene.collection.objects.link(placed)
    scale = np.broadcast_to(scale, 3)
    return configure(placed, parent=STAGE.open.anchor, location=at, rotation_euler=_angles(turn), scale=scale)


def place(data, recipe, at=HERE, turn=0, scale=1):
    """Adds Blender data to the open thing. `recipe` is what the data was made from, for the fingerprint."""
    data["digest"] = hashlib.sha1(recipe if isinstance(recipe, bytes) else repr(recipe).encode()).hexdigest()
    part = _link(data, at, turn, scale)
    # Materials shift their patterns by this, so that like parts in different places wear differently.
    shift = hashlib.sha1(_rounded(at) + _rounded(STAGE.open.rest[1] if STAGE.open.rest else HERE)).digest()
    part.color = [value / 255 for value in shift[:3]] + [1]
    STAGE.open.parts.append(part)
    return part


@contextmanager
def thing(name=None, at=HERE, turn=0, scale=1, hidden=False):
    """What is made inside the `with` belongs together and is placed relative to `at`, about which it also turns."""
    outer = STAGE.open
    STAGE.open = Thing(name, _link(None, at, turn, scale), outer, hidden)
    outer.children.append(STAGE.open)
    yield STAGE.open
    STAGE.open = outer


def prop(build):
    """Lets a function that builds something at the origin take `at`, `turn`, `scale`, `name` and `hidden`."""

    @functools.wraps(build)
    def placed(*arguments, name=None, at=HERE, turn=0, scale=1, hidden=False, **options):
        with thing(name, at, turn, scale, hidden) as made:
            build(*arguments, **options)
        return made

    return placed


@dataclass(frozen=True)
class Change:
    names: tuple
    apply: callable


def show(*names):
    return Change(names, lambda each: configure(each, hidden=False))


def hide(*names):
    return Change(names, lambda each: configure(each, hidden=True))


def move(name, by=HERE, to=None):
    """Moves a thing, in the coordinates of what it lies in."""
    return Change((name,), lambda each: configure(each, at=(each.at if to is None else Vector(to)) + Vector(by)))


def rotate(name, by):
    """Turns a thing about its own origin and axes."""

    def apply(each):
        each.turn = (each.turn.to_matrix() @ Euler(_angles(by)).to_matrix()).to_euler()

    return Change((name,), apply)


def aim(at, towards):
    """The turn that points a lamp or a camera from `at` to `towards`."""
    return np.degrees((Vector(towards) - Vector(at)).to_track_quat("-Z", "Y").to_euler())


def _lamp(kind, colour, power, at, towards, **settings):
    data = configure(bpy.data.lights.new("lamp", kind), color=linear(colour), energy=power, **settings)
    return place(data, (kind, colour, power, settings), at, aim(at, towards))


def point_lamp(colour, watts, at, radius=0.05):
    return _lamp("POINT", colour, watts, at, np.subtract(at, (0, 0, 1)), shadow_soft_size=radius)


def spot_lamp(colour, watts, at, towards, angle=90, blend=0.5, radius=0.05):
    cone = {"spot_size": float(np.radians(angle)), "spot_blend": blend}
    return _lamp("SPOT", colour, watts, at, towards, shadow_soft_size=radius, **cone)


def area_lamp(colour, watts, at, towards, size=1.0):
    """A soft light; `size` is one side, or two for a strip."""
    width, height = np.broadcast_to(size, 2).tolist()
    return _lamp("AREA", colour, watts, at, towards, shape="RECTANGLE", size=width, size_y=height)


def sun_lamp(colour, strength, direction, softness=1.0):
    """Sun or moon, shining from `direction`."""
    return _lamp("SUN", colour, strength, direction, HERE, angle=float(np.radians(softness)))


def sky(horizon, zenith=None, clouds=None, stars=0.0, strength=1.0):
    """What is seen where nothing is built. Out of doors it also lights the set."""
    s = Shader(owner=bpy.context.scene.world)
    s.owner.cycles.sampling_method = "NONE"
    direction = s.node("TexCoord")["Generated"]
    height = s.math("ABSOLUTE", s.split(direction)[2])
    plain = tint = s.mix(s.math("POWER", s.ramp(height, 0, 0.6), 0.55), horizon, zenith or horizon)
    if stars:
        specks = s.node("TexVoronoi", {"Vector": direction, "Scale": 70})
        twinkle = s.times(s.ramp(specks["Distance"], 0.075, 0.02), s.math("POWER", specks["Color"], 3))
        tint = s.mix(s.times(twinkle, s.ramp(height, 0.03, 0.3, 0, stars)), tint, (3, 3.2, 3.6))
    if clouds:
        overhead = s.vector("DIVIDE", direction, s.math("ADD", height, 0.16))
        cover = s.node("TexNoise", {"Vector": overhead, "Scale": 0.9, "Detail": 7, "Roughness": 0.6, "Distortion": 0.3})
        tint = s.mix(s.ramp(cover[0], 0.47, 0.7), tint, clouds)
    backdrops = (s.node("Background", {0: colour, 1: strength})[0] for colour in (tint, plain))
    s.finish(s.either(s.ray["Is Diffuse Ray"], *backdrops))


def air(**settings):
    """Sets how the pictures of this set are developed.

    `fill` is the colour of a light from everywhere, free of cost and noise, that keeps shadows from going black;
    `exposure` multiplies all light; `fog` is the colour that things sink into at `fog_distance` metres; `grime`
    (0 to 1) darkens corners; `clamp` caps light after its first bounce, so that a dim set lit by a few small, bright
    patches does not speckle where the rare rays that find them land.
    """
    STAGE.air = Air(**settings)
