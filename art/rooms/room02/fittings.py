"""The ducts' own ironmongery: the sheet-metal runs, the grating over the guard room and the laundry's hatch."""

import numpy as np
from kit.materials import paint, plastic
from kit.palette import IRON, RED, STEEL
from kit.shader import Shader
from kit.shapes import block, box, cut, cylinder, mesh
from kit.stage import UPRIGHT, prop, thing
from props import hardware, items


def _old_zinc(colour, size):
    """Galvanised sheet gone dull with age: a fine spangle of light and dark crystals under a film of dust.

    It is mostly matt, so that a duct lit through a grating keeps its stripes clean instead of mirroring the gloom.
    """
    s = Shader()
    _, scratches, spangle = s.marks(size)
    mottle, _, grime = s.clouds(size * 4)
    tint = s.stain(s.ramp(spangle, 0.2, 0.8, 0, 0.28), colour, "#6c747a")
    tint = s.mix(s.times(scratches, 0.2), tint, "#c4c8ca")
    tint = s.stain(s.ramp(grime, 0.5, 0.85, 0, 0.45), tint, "#a09478")
    rough = s.ramp(mottle, 0.3, 0.7, 0.5, 0.66)
    return s.finish(s.surface(colour, tint, rough, s.uneven(s.pattern("marks", size), 0.03), 0.35))


SHEET = _old_zinc("#9aa2a6", 0.25)
SEAM = _old_zinc("#b2b8bb", 0.2)
GRATING = paint("#2e3134", 0.55, "#6a3a1e", rough=0.5, metal=0.6, size=0.3)
PRIMER = paint("#8e3a24", 0.45, "#2c2622", rough=0.5, metal=0.2, size=0.4)
INSIDE = 0.64  # Every run is as high inside as this, and its floor is at z = 0.
GAUGE = 0.02


def _pillowed(corner, along, across, bulge):
    """A sheet between four corners whose middle is pressed in by `bulge`: the cross-break that stiffens a duct."""
    corner, along, across = (np.array(v, float) for v in (corner, along, across))
    normal = np.cross(along, across)
    normal /= np.linalg.norm(normal)
    points = [corner, corner + along, corner + along + across, corner + across]
    points.append(corner + (along + across) / 2 + normal * bulge)
    mesh(points, [(0, 1, 4), (1, 2, 4), (2, 3, 4), (3, 0, 4)], SHEET, crease=2)


@prop
def run(edges, width, skip=(), bands=None):
    """A duct along +Y, `width` inside, open at both ends, its floor at z = 0.

    Its sheets lie between the `edges`, given as y. `skip` leaves out sheets, as (side, index): the left wall (-1),
    the floor (0), the right wall (1) or the ceiling (2) of the `index`th stretch. A joint stands at each of the
    `bands`, which are edges too, or at every inner edge; the sheets overlap at the other inner edges.
    """
    half = width / 2
    for index, (y0, y1) in enumerate(zip(edges, edges[1:])):
        for side, corner, along, across in (
            (0, (-half, y0, 0), (width, 0, 0), (0, y1 - y0, 0)),
            (2, (-half, y1, INSIDE), (width, 0, 0), (0, y0 - y1, 0)),
            (-1, (-half, y1, 0), (0, y0 - y1, 0), (0, 0, INSIDE)),
            (1, (half, y0, 0), (0, y1 - y0, 0), (0, 0, INSIDE)),
        ):
            if (side, index) not in skip:
                # The floor lies nearly flat under the dust; the walls and ceiling bow in by more or less.
                _pillowed(corner, along, across, 0.003 if side == 0 else 0.006 + 0.004 * ((3 * index + side) % 4))
        # The lock seams that close each corner, which lead the eye down the run.
        for wall in -1, 1:
            for level, z in (0, 0), (2, INSIDE):
                if (wall, index) not in skip and (level, index) not in skip:
                    inward = 1 if level == 0 else -1
                    x = wall * (half - 0.011)
                    box((0.022, y1 - y0, 0.004), SEAM, (x, (y0 + y1) / 2, z + inward * 0.002), bevel=0.0015)
                    box((0.004, y1 - y0, 0.022), SEAM, (wall * (half - 0.002), (y0 + y1) / 2, z + inward * 0.011))
    for y in edges[1:-1] if bands is None else bands:
        _joint(y, half)
    for index, y in enumerate(edges[1:-1], 1):
        if bands is not None and y not in bands:
            _lap(y, half, [side for side in (-1, 0, 1, 2) if (side, index) not in skip])


def _lap(y, half, sides):
    """Where one sheet is slipped over the next: its edge stands proud, held by self-tapping screws."""
    lap = 0.035
    for z, inward in ((z, inward) for side, z, inward in ((0, 0, 1), (2, INSIDE, -1)) if side in sides):
        box((2 * half, lap, 0.003), SEAM, (0, y + lap / 2, z + inward * 0.0015), bevel=0.001)
        for x in np.arange(0.1 - half, half - 0.05, 0.2):
            with thing(at=(x, y + lap / 2, z + inward * 0.003), turn=(-90 * inward, 0, 0)):
                hardware.screw(0.006, STEEL)
    for side in (side for side in (-1, 1) if side in sides):
        box((0.003, lap, INSIDE), SEAM, (side * (half - 0.0015), y + lap / 2, INSIDE / 2), bevel=0.001)
        for z in np.arange(0.12, INSIDE - 0.05, 0.2):
            with thing(at=(side * (half - 0.003), y + lap / 2, z), turn=side * 90):
                hardware.screw(0.006, STEEL)


def _joint(y, half):
    """A flanged joint: a slip band round the inside, riveted along both edges, with a standing seam in the middle."""
    band, proud = 0.06, 0.014
    for z, inward in (0, 1), (INSIDE, -1):
        box((2 * half, band, 0.005), SEAM, (0, y, z + inward * 0.0025), bevel=0.002)
        box((2 * half, 0.012, proud), SEAM, (0, y, z + inward * proud / 2), bevel=0.003)
    for side in -1, 1:
        box((0.005, band, INSIDE), SEAM, (side * (half - 0.0025), y, INSIDE / 2), bevel=0.002)
        box((proud, 0.012, INSIDE), SEAM, (side * (half - proud / 2), y, INSIDE / 2), bevel=0.003)
    for offset in -0.021, 0.021:
        for z, turn in (0.005, (-90, 0, 0)), (INSIDE - 0.005, (90, 0, 0)):
            with thing(at=(0, y + offset, z), turn=turn):
                hardware.rivets((0.05 - half, 0, 0), (half - 0.05, 0, 0), 0.11, 0.006, SEAM)
        for side in -1, 1:
            with thing(at=(side * (half - 0.005), y + offset, 0), turn=side * 90):
                hardware.rivets((0, 0, 0.05), (0, 0, INSIDE - 0.05), 0.11, 0.006, SEAM)


def plate(xs, ys, zs, hole=None):
    """A flat sheet where a duct has an opening: `hole` is (x, y, z, width, depth, height) to take out of it."""
    sheet = block(xs, ys, zs, SHEET, bevel=0)
    if hole:
        cut(sheet, box(hole[3:], SHEET, hole[:3], bevel=0))
    return sheet


@prop
def cap(width):
    """A blank end to a run, facing -Y at y = 0."""
    _pillowed((width / 2, 0, 0), (-width, 0, 0), (0, 0, INSIDE), -0.005)
    block((-width / 2 - GAUGE, width / 2 + GAUGE), (0.002, 0.002 + GAUGE), (-GAUGE, INSIDE + GAUGE), SHEET, bevel=0)


@prop
def grating(width, length, pitch=0.05):
    """Flat bars across X in a flange, its top at z = 0. The origin is the middle of its far (+Y) edge, its hinge."""
    with thing(at=(0, -length / 2, 0)):
        cut(
            box((width, length, 0.012), GRATING, (0, 0, -0.006), bevel=0.003),
            box((width - 0.07, length - 0.07, 0.1), GRATING, bevel=0),
        )
        for y in np.arange(-(length - 0.09) / 2, (length - 0.08) / 2, pitch):
            box((width - 0.06, 0.016, 0.02), GRATING, (0, y, -0.01), bevel=0.002)
        for x in -width / 4, width / 4:
            box((0.008, length - 0.06, 0.02), GRATING, (x, 0, -0.024), bevel=0.0015)
        for x in -1, 1:
            for y in -1, 1:
                at = (x * (width / 2 - 0.018), y * (length / 2 - 0.018), 0.002)
                hardware.bolt(0.009, STEEL, at=at, turn=(-90, 0, 0))


@prop
def hatch(size=0.6):
    """A riveted lid with a louvred panel, in a frame round an opening `size` square, its top at z = 0.012.

    The lid is the thing "lid", hinged along the +X edge so that `rotate("lid", (0, 100, 0))` throws it open. Near
    its -X edge is the lock, whose "bar" turns a quarter turn off the frame to unlock it and holds the hidden "key".
    """
    edge = 0.05
    cut(
        box((size + 2 * edge, size + 2 * edge, 0.014), IRON, (0, 0, -0.007), bevel=0.003),
        box((size - 0.01, size - 0.01, 0.1), IRON, bevel=0),
    )
    for y in -size / 3, size / 3:
        cylinder(0.014, 0.12, STEEL, (size / 2 + 0.018, y, 0.012), UPRIGHT, bevel=0.002)
    with thing("lid", (size / 2 + 0.018, 0, 0.012)), thing(at=(-size / 2 - 0.018, 0, 0)):
        window = 0.34
        cut(
            box((size, size, 0.012), PRIMER, (0, 0, -0.006), bevel=0.004),
            box((window, window * 0.8, 0.1), PRIMER, bevel=0),
        )
        cut(
            box((window + 0.04, window * 0.8 + 0.04, 0.006), PRIMER, (0, 0, 0.003), bevel=0.002),
            box((window, window * 0.8, 0.1), PRIMER, bevel=0),
        )
        # Bars rather than louvres, so that the light below comes up through it in stripes.
        for y in np.linspace(-window * 0.34, window * 0.34, 7):
            box((window - 0.01, 0.018, 0.012), PRIMER, (0, y, -0.006), bevel=0.002)
        for y in -size / 3, size / 3:
            box((0.12, 0.05, 0.006), STEEL, (size / 2 - 0.04, y, 0.003), bevel=0.002)
        hardware.riveted_border(size - 0.05, size - 0.05, 0.1, 0.006, PRIMER, turn=(-90, 0, 0))
        with thing("lock", (-size / 2 + 0.07, 0, 0)):
            # The barrel goes down through the lid, deep enough to take the key's blade.
            cylinder(0.024, 0.09, IRON, (0, 0, -0.045), bevel=0.002)
            cylinder(0.036, 0.008, RED, (0, 0, 0.004), bevel=0.002)
            with thing("bar", (0, 0, 0.008)):
                box((0.12, 0.028, 0.008), STEEL, (-0.05, 0, 0.004), bevel=0.003)
                cylinder(0.022, 0.012, STEEL, (0, 0, 0.006), bevel=0.003)
                box((0.005, 0.02, 0.004), plastic("#030304", 1), (0, 0, 0.0105), bevel=0)
                with thing("key", (0, 0, 0.012), turn=90, hidden=True):
                    items.vent_key(turn=(0, 90, 0), scale=1.25)
