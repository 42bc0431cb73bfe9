"""The shapes that props are built from. Each takes its measures, a material, and then `at`, `turn` and `scale`."""

import random
import subprocess
from functools import cache
from math import cos, hypot, pi, radians, sin, tau

import bmesh
import bpy
import numpy as np
from mathutils import Vector, noise
from scipy import interpolate

from .drawing import SANS
from .shader import configure
from .stage import HERE, STAGE, aim, place


def modify(shape, kind, **settings):
    """Adds one of Blender's modifiers, such as "SOLIDIFY" or "SUBSURF", and returns the shape."""
    configure(shape.modifiers.new(kind, kind), **settings)
    plain = {key: value for key, value in settings.items() if key != "object"}
    shape["modifiers"] = shape.get("modifiers", "") + repr((kind, plain))
    return shape


def cut(shape, *cutters):
    """Takes closed shapes out of a closed shape, and returns it. The cutters' material lines the hollows."""
    for cutter in cutters:
        cutter["cutter"] = True
        for material in cutter.data.materials:
            if material.name not in shape.data.materials:
                shape.data.materials.append(material)
        modify(shape, "BOOLEAN", object=cutter)
        # The cut goes ahead of the bevel, or flat faces shade in triangles.
        with bpy.context.temp_override(object=shape):
            bpy.ops.object.modifier_move_to_index(modifier=shape.modifiers[-1].name, index=0)
    return shape


def shadowless(*things):
    """Makes shapes or props let light through: a bulb round its lamp, a beam, far scenery."""
    for each in things:
        for part in [p for member in each.family() for p in member.parts] if hasattr(each, "family") else [each]:
            part.visible_shadow = part.visible_diffuse = False


def mesh(points, faces, material, at=HERE, turn=0, scale=1, crease=40, uv=None):
    """Any polygons. Edges sharper than `crease` degrees stay sharp; `uv` has a pair for each corner of each face."""
    points = np.array(points, float)
    faces = [[int(index) for index in face] for face in faces]
    data = configure(bpy.data.meshes.new("mesh"), use_auto_smooth=True, auto_smooth_angle=radians(crease))
    data.from_pydata(points.tolist(), [], faces)
    data.polygons.foreach_set("use_smooth", [True] * len(faces))
    data.materials.append(material)
    if uv is not None:
        data.uv_layers.new().data.foreach_set("uv", np.ravel(uv))
    return place(data, np.int64(points.round(5) * 1e5).tobytes() + bytes([len(faces) % 256, crease]), at, turn, scale)


def bevelled(shape, width):
    """Rounds a shape's edges, where paint also wears first. The glint on an edge is what makes it look real."""
    if not width:
        return shape
    worn = shape.data.materials[0].get("edge") if width <= 0.012 else None
    if worn:
        shape.data.materials.append(worn)
    segments = 2 if width < 0.006 else 4
    return modify(shape, "BEVEL", width=width, segments=segments, harden_normals=True, material=1 if worn else -1)


def slab(outline, depth, material, at=HERE, turn=0, scale=1, bevel=0.003):
    """An XY outline given a thickness along Z, centred on it."""
    outline = np.array(outline, float)
    if np.cross(outline, np.roll(outline, -1, 0)).sum() < 0:
        outline = outline[::-1]
    n = len(outline)
    points = [(x, y, z) for z in (-depth / 2, depth / 2) for x, y in outline]
    faces = [range(n)[::-1], range(n, 2 * n)] + [(i, (i + 1) % n, (i + 1) % n + n, i + n) for i in range(n)]
    return bevelled(mesh(points, faces, material, at, turn, scale), bevel)


def box(size, material, at=HERE, turn=0, scale=1, bevel=0.004):
    """A box centred on `at`."""
    corners = np.array([(-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5)]) * size[:2]
    return slab(corners, size[2], material, at, turn, scale, bevel)


def block(xs, ys, zs, material, bevel=0.004):
    """A box given by its extents, as in `block((-1, 1), (0, 0.2), (0, 2.8), WALL)`."""
    extents = np.array([xs, ys, zs], float)
    return box(np.ptp(extents, axis=1), material, extents.mean(axis=1), bevel=bevel)


def _grid(points, material, placing, closed=False, crease=180, uv=(1, 1)):
    """Quads over an array [u, v] of points; `closed` joins the last u to the first."""
    columns, rows = points.shape[:2]
    spans = columns if closed else columns - 1
    corners = np.mgrid[:spans, : rows - 1].reshape(2, -1).T[:, None] + np.array([(0, 0), (1, 0), (1, 1), (0, 1)])
    faces = corners[..., 0] % columns * rows + corners[..., 1]
    mapping = corners / (spans, rows - 1) * uv
    return mesh(points.reshape(-1, 3), faces.tolist(), material, *placing, crease=crease, uv=mapping)


def sheet(point, material, at=HERE, turn=0, scale=1, steps=(32, 32), thickness=0, uv=(1, 1)):
    """The surface `point(u, v)` for u and v from 0 to 1: a blanket, a curled poster, a vault, a hill."""
    us, vs = (np.linspace(0, 1, count + 1) for count in steps)
    shape = _grid(np.array([[tuple(point(u, v)) for v in vs] for u in us]), material, (at, turn, scale), uv=uv)
    return modify(shape, "SOLIDIFY", thickness=thickness, offset=0) if thickness else shape


def panel(size, material, at=HERE, turn=0, scale=1, crumple=0.0):
    """A flat XY rectangle to carry a drawing; `crumple` is the height of its creases in metres."""
    width, height = size

    def point(u, v):
        return (u - 0.5) * width, (v - 0.5) * height, crumple * (1 + folds(u * 2.5, v * 2.5, width * 9)) / 2

    return sheet(point, material, at, turn, scale, steps=(40, 40) if crumple else (1, 1))


def rounded(points, radius, closed=False, steps=6):
    """A 2D or 3D path with its corners rounded."""
    corners = [Vector(point) for point in points]
    if not radius:
        return corners
    ring = [corners[-1], *corners, corners[0]] if closed else corners
    path = []
    for before, corner, after in zip(ring, ring[1:], ring[2:]):
        start, end = (corner.lerp(far, min(0.49, radius / max((far - corner).length, 1e-9))) for far in (before, after))
        path += [start.lerp(corner, t).lerp(corner.lerp(end, t), t) for t in np.linspace(0, 1, steps)]
    return path if closed else [corners[0], *path, corners[-1]]


def arc(radius, start=0, end=360, steps=24, centre=(0, 0)):
    """Points on a circle in XY, anticlockwise from +X. A whole circle does not repeat its first point."""
    angles = np.radians(np.linspace(start, end, steps, endpoint=abs(end - start) != 360))
    return [(centre[0] + radius * cos(angle), centre[1] + radius * sin(angle)) for angle in angles]


def lathe(profile, material, at=HERE, turn=0, scale=1, bend=0, flutes=0, square=2, sides=40, warp=None):
    """(radius, z) pairs spun about Z.

    `bend` rounds the profile, `flutes` ribs it, `square` above 2 squares it off, and `warp` moves each point.
    """
    radii, heights = np.array(rounded(profile, bend)).T
    angles = np.linspace(0, tau, max(sides, flutes * 6), endpoint=False)[:, None] + pi / 2
    reach = radii * (1 + 0.06 * np.sin(angles * flutes))
    reach = reach / (abs(np.cos(angles)) ** square + abs(np.sin(angles)) ** square) ** (1 / square)
    points = np.dstack(np.broadcast_arrays(reach * np.cos(angles), reach * np.sin(angles), heights))
    if warp:
        points = np.array([[tuple(warp(Vector(point))) for point in column] for column in points])
    shape = _grid(points, material, (at, turn, scale), closed=True, crease=50)
    return modify(shape, "WELD", merge_threshold=1e-6) if radii.min() < 1e-6 else shape


def cylinder(radius, height, material, at=HERE, turn=0, scale=1, bevel=0.002, sides=32):
    """A cylinder along Z, centred on `at`. With six `sides` it is a nut."""
    return slab(arc(radius, steps=sides), height, material, at, turn, scale, bevel)


def rod(start, end, radius, material):
    """A plain straight bar between two points."""
    length = (Vector(end) - Vector(start)).length
    return cylinder(radius, length, material, np.add(start, end) / 2, aim(start, end), bevel=0, sides=14)


def ball(radii, material, at=HERE, turn=0, scale=1):
    """A sphere, or with three radii an ellipsoid."""
    profile = [(sin(angle), -cos(angle)) for angle in np.linspace(0, pi, 13)]
    return lathe(profile, material, at, turn, scale, sides=24, warp=lambda point: np.multiply(point, radii))


def ring(radius, wire, material, at=HERE, turn=0, scale=1):
    return lathe([(radius + x, z) for x, z in arc(wire, 0, 359.9, 13)], material, at, turn, scale)


def tubes(paths, radius, material, at=HERE, turn=0, scale=1, bend=0.05):
    """Many wires as one shape: a grille, a fence, a brush."""
    curve = configure(bpy.data.curves.new("tube", "CURVE"), dimensions="3D", bevel_depth=radius, use_fill_caps=True)
    curve.bevel_resolution = 4 if radius > 0.006 else 1
    curve.materials.append(material)
    paths = [rounded(path, bend) for path in paths]
    for path in paths:
        line = curve.splines.new("POLY").points
        line.add(len(path) - 1)
        line.foreach_set("co", [value for point in path for value in (*point, 1)])
    return place(curve, np.int64(np.vstack([*paths, [[radius] * 3]]) * 1e5).tobytes(), at, turn, scale)


def tube(path, radius, material, at=HERE, turn=0, scale=1, bend=0.05):
    """A pipe, wire or rail through points, its corners rounded by `bend`."""
    return tubes([path], radius, material, at, turn, scale, bend)


def folds(*point):
    """Ridged noise from about -1 to 1 that reads as creases in cloth or paper."""
    at = Vector(point)
    return 1 - 3.2 * hypot(noise.noise(at + 0.5 * noise.noise_vector(at * 0.7)), 0.08)


def cushion(size, material, at=HERE, turn=0, scale=1, plump=0.35, rumple=0.008):
    """A mattress (low `plump`), a pillow or a sack (high)."""
    profile = [(cos(a) / 2, np.sign(a) * abs(sin(a)) ** plump / 2) for a in np.linspace(-pi / 2, pi / 2, 49)]

    def rumpled(point):
        point = point * Vector(size)
        return point + (noise.noise_vector(point * 7) + Vector((0, 0, folds(*point * 6)))) * rumple

    return lathe(profile, material, at, turn, scale, square=7, sides=96, warp=rumpled)


def lump(size, material, at=HERE, turn=0, scale=1, seed=0):
    """A broken stone with flat facets."""
    pick = random.Random(seed)
    hull = bmesh.new()
    for _ in range(22):
        hull.verts.new(Vector([pick.gauss(0, 1) for _ in range(3)]).normalized() * Vector(size) / 2)
    bmesh.ops.convex_hull(hull, input=hull.verts)
    hull.verts.index_update()
    faces = [[vertex.index for vertex in face.verts] for face in hull.faces]
    shape = mesh([vertex.co for vertex in hull.verts], faces, material, at, turn, scale, crease=15)
    return modify(shape, "BEVEL", width=min(size) * 0.04, segments=2, angle_limit=0.2)


def limb(joints, material, at=HERE, turn=0, scale=1, wide=1, crumple=0.0):
    """A closed, smooth body through (x, y, z, radius) joints: a sleeve, a sausage, a tail. `wide` stretches Y."""
    path = interpolate.PchipInterpolator(np.linspace(0, 1, len(joints)), joints)
    side, rings = Vector((0.001, 1, 0)), []
    for u in np.linspace(-0.15, 1.15, 64):
        t = min(1, max(0, u))
        dome = (u - t) / 0.15 * pi / 2
        *centre, radius = path(t)
        along = Vector((path(min(1, t + 0.02)) - path(max(0, t - 0.02)))[:3]).normalized()
        side = (side - along * side.dot(along)).normalized()
        rings.append([])
        for x, y in arc(1, steps=28):
            out = (side * x * wide + along.cross(side) * y) * cos(dome) + along * sin(dome) * 0.6
            crease = folds(x * 0.6 + joints[0][1] * 9, y * 0.6, t * len(joints) * 1.8 + x * 0.7)
            rings[-1].append(tuple(Vector(centre) + out * (radius + crumple * crease)))
    return _grid(np.array(rings).swapaxes(0, 1), material, (at, turn, scale), closed=True)


@cache
def _font(family):
    path = subprocess.check_output(["fc-match", "--format=%{file}", f"{family}:bold"], text=True)
    return bpy.data.fonts.load(path)


def lettering(text, size, material, at=HERE, turn=0, scale=1, raised=0.0, font=SANS):
    """Letters as geometry, centred in XY: cast, stamped or painted, and crisp under any camera."""
    data = configure(bpy.data.curves.new("text", "FONT"), body=text, size=size, align_x="CENTER", align_y="CENTER")
    configure(data, font=_font(font), extrude=raised, bevel_depth=min(raised / 3, size / 80), resolution_u=5)
    data.materials.append(material)
    return place(data, (text, size, raised, font), at, turn, scale)


def wall(length, height, material, at=HERE, turn=0, thickness=0.24, openings=()):
    """A wall whose face lies in XZ, centred on `at` at its foot. `openings` are (x, bottom, width, height)."""
    pieces = []
    edges = sorted({-length / 2, length / 2, *(x + side * w / 2 for x, _, w, _ in openings for side in (-1, 1))})
    for left, right in zip(edges, edges[1:]):
        gaps = sorted((z, z + h) for x, z, w, h in openings if abs((left + right) / 2 - x) < w / 2)
        levels = [0, *(level for gap in gaps for level in gap), height]
        pieces += [((left, right), span) for span in zip(levels[::2], levels[1::2]) if span[1] > span[0] + 1e-6]
    sides = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
    points = [(x, y, z) for xs, zs in pieces for x in xs for y in (0, thickness) for z in zs]
    faces = [np.add(side, 8 * index) for index in range(len(pieces)) for side in sides]
    return mesh(points, faces, material, at, turn)


def chamber(width, depth, height, walls, floor, ceiling, back=(), left=(), right=(), front=()):
    """A closed room: back wall at y = 0, front wall at y = -depth, side walls at x = -width / 2 and width / 2.

    Each side takes openings as for `wall`, given by x on the back and front walls and by y on the side walls.
    """
    for material, levels in (floor, (-0.1, 0)), (ceiling, (height, height + 0.1)):
        block((-width / 2 - 0.24, width / 2 + 0.24), (-depth - 0.24, 0.24), levels, material, bevel=0)
    wall(width + 0.48, height, walls, openings=back)
    wall(width + 0.48, height, walls, (0, -depth, 0), 180, openings=[(-x, *rest) for x, *rest in front])
    for side, openings in (-1, left), (1, right):
        along = [(-side * (y + depth / 2), *rest) for y, *rest in openings]
        wall(depth, height, walls, (side * width / 2, -depth / 2, 0), -side * 90, openings=along)


def corners_of(name):
    """The world positions of the vertices of a thing's visible shapes."""
    graph = bpy.context.evaluated_depsgraph_get()
    found = [np.empty((0, 3))]
    for part in STAGE.find(name).shapes():
        evaluated = part.evaluated_get(graph)
        vertices = evaluated.to_mesh().vertices
        vertices.foreach_get("co", local := np.empty(len(vertices) * 3, np.float32))
        matrix = np.array(part.matrix_world)
        found.append(local.reshape(-1, 3) @ matrix[:3, :3].T + matrix[:3, 3])
        evaluated.to_mesh_clear()
    return np.vstack(found)
