"""Shader nodes written as expressions. Use it to make a material that `materials` does not offer."""

import hashlib

import bpy
import numpy as np

from . import grain
from .colours import linear


def configure(target, **settings):
    for key, value in settings.items():
        setattr(target, key, value)
    return target


class Shader:
    """Any argument may be a number, a vector, a "#rrggbb" or the result of another call.

    `space` says what the patterns stick to: "object" moves with the shape, "world" lies flat on each wall and floor
    so that joints run on across shapes, and "uv" follows a sheet or a lathe.
    """

    def __init__(self, space="object", owner=None):
        self.owner = configure(owner or bpy.data.materials.new("material"), use_nodes=True)
        self._tree = self.owner.node_tree
        self._tree.nodes.clear()
        self._digest = hashlib.sha1()
        self._flat = space != "object"
        self.geometry = self.node("NewGeometry")
        self.ray = self.node("LightPath")
        self.at = self._coordinates(space)

    def _coordinates(self, space):
        if space == "uv":
            return self.node("TexCoord")["UV"]
        if space == "object":
            return self.vector("ADD", self.node("TexCoord")["Object"], self.node("ObjectInfo")["Color"])
        x, y, z = self.split(self.geometry["Position"])
        across, along, up = self.split(self.vector("ABSOLUTE", self.geometry["True Normal"]))
        wall = self.join(self.mix(self.math("GREATER_THAN", across, along), x, y), z)
        return self.mix(self.math("GREATER_THAN", up, 0.75), wall, self.join(x, y))

    def node(self, kind, inputs=None, **settings):
        node = configure(self._tree.nodes.new("ShaderNode" + kind), **settings)
        described = {key: getattr(value, "name", value) for key, value in settings.items()}
        for key, value in (inputs or {}).items():
            socket = node.inputs[key]
            if isinstance(value, bpy.types.NodeSocket):
                self._tree.links.new(value, socket)
                described[key] = (value.node.name, value.identifier)
                continue
            described[key] = value
            if isinstance(value, str):
                value = linear(value)
            if socket.type != "VALUE":
                value = np.broadcast_to(value, 3).tolist() + [1] * (socket.type == "RGBA")
            socket.default_value = value
        self._digest.update(repr((kind, described)).encode())
        return node.outputs

    def math(self, operation, *values):
        return self.node("Math", dict(enumerate(values)), operation=operation)[0]

    def vector(self, operation, *values):
        return self.node("VectorMath", dict(enumerate(values)), operation=operation)[0]

    def split(self, vector):
        return self.node("SeparateXYZ", {0: vector})

    def join(self, x, y, z=0):
        return self.node("CombineXYZ", {0: x, 1: y, 2: z})[0]

    def times(self, first, second):
        return self.math("MULTIPLY", first, second)

    def ramp(self, value, low, high, start=0, end=1):
        """Goes from `start` to `end` while `value` goes from `low` to `high`."""
        return self.node("MapRange", dict(enumerate((value, low, high, start, end))))[0]

    def mix(self, amount, first, second, mode="MIX"):
        return self.node("MixRGB", {0: amount, 1: first, 2: second}, blend_type=mode)[0]

    def stain(self, amount, colour, dirt):
        return self.mix(amount, colour, dirt, "MULTIPLY")

    def pattern(self, name, size):
        """A grain tile as a colour. `size` is the metres that the tile covers: one figure, or one to each axis."""
        at = self.vector("DIVIDE", self.at, size)
        projection = "FLAT" if self._flat else "BOX"
        return self.node("TexImage", {0: at}, image=grain.tile(name), projection=projection, projection_blend=0.15)[0]

    def clouds(self, size):
        """Three unrelated noises around 0.5: smooth, rough and medium."""
        return self.split(self.pattern("clouds", size))

    def marks(self, size):
        """The distance to a crack, scratches, and the tone of small flakes."""
        return self.split(self.pattern("marks", size))

    def picture(self, drawing):
        """The colour and opacity of a Drawing or a PIL picture, stretched over the shape."""
        pixels = np.asarray((drawing.image() if hasattr(drawing, "image") else drawing).convert("RGBA"))
        name = hashlib.sha1(pixels.tobytes()).hexdigest()
        image = bpy.data.images.get(name)
        if image is None:
            image = bpy.data.images.new(name, pixels.shape[1], pixels.shape[0], alpha=True)
            image.pixels.foreach_set(np.float32(pixels[::-1]).ravel() / 255)
        return self.node("TexImage", {0: self.node("TexCoord")["UV"]}, image=image, extension="EXTEND")

    def uneven(self, pattern, amount, normal=None):
        """The surface's normal, tilted by a "clouds" pattern. Much cheaper than `relief`."""
        tilt = self.vector("MULTIPLY_ADD", pattern, amount, -amount / 2)
        return self.vector("NORMALIZE", self.vector("ADD", normal or self.geometry["Normal"], tilt))

    def relief(self, height, depth):
        """The normal of a surface that `height` raises by up to `depth` metres."""
        return self.node("Bump", {"Height": height, "Distance": depth})[0]

    def either(self, amount, first, second):
        return self.node("MixShader", {0: amount, 1: first, 2: second})[0]

    def clear(self, colour="#ffffff"):
        return self.node("BsdfTransparent", {0: colour})[0]

    def surface(self, plain, colour, rough, normal=None, metal=0, gloss=0.4):
        """A lit surface. Scattered light sees only the colour `plain`, which saves evaluating the rest."""
        inputs = {"Base Color": colour, "Roughness": rough, "Metallic": metal, "Specular": gloss}
        full = self.node("BsdfPrincipled", inputs | ({"Normal": normal} if normal else {}))[0]
        return self.either(self.ray["Is Diffuse Ray"], full, self.node("BsdfDiffuse", {0: plain})[0])

    def shine(self, colour, strength):
        """Bright to the eye and in reflections, but it lights nothing: glowing shapes speckle, lamps do not."""
        self.owner.cycles.sample_as_light = False
        reflected = self.times(self.math("SUBTRACT", 1, self.ray["Diffuse Depth"]), self.math("MINIMUM", strength, 2))
        seen = self.mix(self.ray["Is Camera Ray"], self.math("MAXIMUM", reflected, 0), strength)
        return self.node("Emission", {0: colour, 1: seen})[0]

    def finish(self, shader):
        """Ends the expression and returns the material."""
        self.node("OutputWorld" if isinstance(self.owner, bpy.types.World) else "OutputMaterial", {0: shader})
        self.owner["digest"] = self._digest.hexdigest()
        return self.owner
