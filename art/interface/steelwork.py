"""The riveted steel that buttons, panels and the inventory are made of. All measures are in units."""

import numpy as np

from kit.drawing import Drawing, halo
from kit.materials import metal, paint, printed, screen
from kit.shapes import arc, ball, bevelled, cut, cylinder, mesh, panel, rounded, slab
from kit.stage import thing

from .bench import MM

RIM = paint("#8c9294", 0.3, "#34261c", rough=0.36, metal=0.8, dirt=1, size=0.3)
UPRIGHT_STEEL = paint("#565e60", 0.5, "#3c2a1e", rough=0.45, metal=0.5, dirt=1, size=0.35)
RIVET = metal("#b4b8bc", 0.3, rust=0.4, size=0.06)
BRASS = metal("#f0b860", 0.34, rust=0.1, size=0.15)
SLATE_FACE = paint("#25343c", 0.36, "#4a3022", rough=0.48, dirt=0.9, size=0.36)
RED_FACE = paint("#621a12", 0.36, "#2c2220", rough=0.46, dirt=0.9, size=0.36)
DARK_FACE = paint("#1c2428", 0.4, "#3a281e", rough=0.58, dirt=0.95, size=0.75)
HOLLOW = paint("#101318", 0, rough=0.7)
SLOT_FLOOR = paint("#364048", 0.25, "#38302c", rough=0.6, dirt=0.8, size=0.25)
ENAMEL_GREEN = paint("#78d048", 0.1, rough=0.25, dirt=0.2, size=0.2)

RIM_TOP = 7
FACE_TOP = 3


def at(x, y, z=0):
    return x * MM, y * MM, z * MM


def oblong(width, height, radius=0):
    """An outline with rounded corners."""
    return rounded(np.array([(-1, -1), (1, -1), (1, 1), (-1, 1)]) * (width / 2, height / 2), radius, closed=True)


def raised(outline, top, material, bevel=1.5, x=0, y=0, bottom=-4):
    """An outline cut from plate, its face at the height `top`."""
    points = np.array(outline) * MM
    return slab(points, (top - bottom) * MM, material, at(x, y, (top + bottom) / 2), bevel=bevel * MM)


def rivet(x, y, top, radius=4):
    """A domed head, and the rust that has run from under it."""
    ball(np.multiply((1, 1, 0.7), radius * MM), RIVET, at(x, y, top))
    stain = Drawing(32, 64)
    with stain.at(16, 26, scale=(1, 2)):
        stain.circle(0, 0, 13, halo((0, -2), 13, "#140c06f0", "#3c241280", "#3c241200"))
    panel((radius * 4 * MM, radius * 7 * MM), printed(stain, rough=0.9), at(x, y - radius * 0.9, top + 0.1))


def framed_plate(width, height, face, rim=6, radius=12):
    """A painted plate sunk in a bare steel rim."""
    frame = raised(oblong(width, height, radius), RIM_TOP, RIM, bevel=min(rim * 0.36, 3))
    cut(frame, raised(oblong(width - 2 * rim, height - 2 * rim, max(2, radius - rim)), 20, RIM, 0, bottom=-10))
    raised(oblong(width - rim, height - rim, radius * 0.6), FACE_TOP, face, bevel=0)


def button(width, height, face=SLATE_FACE, rim=6, rivet_radius=3.8):
    framed_plate(width, height, face, rim)
    inset = rim + rivet_radius * 2.3
    for x, y in oblong(width - 2 * inset, height - 2 * inset):
        rivet(x, y, FACE_TOP, rivet_radius)


def switch(width, height, socket_x, socket_side):
    """A button with a socket for its tick."""
    button(width, height)
    with thing(at=at(socket_x, 0, 1)):
        framed_plate(socket_side, socket_side, HOLLOW, rim=3.5, radius=7)


def tick():
    raised([(-21, 0), (-13, 8), (-5, -2), (16, 23), (24, 16), (-4, -18)], 6, ENAMEL_GREEN, bevel=2.6)


def strapped_panel(width, height, strap=20):
    """A piece of a cell door: dark plate, held by a riveted strap."""
    framed_plate(width, height, DARK_FACE, strap, radius=strap * 0.9)
    reach = np.array((width - strap, height - strap)) / 2
    xs, ys = (np.linspace(-half, half, max(2, round(half / 32) + 1)) for half in reach)
    for x in xs:
        for y in ys if abs(x) == reach[0] else (ys[0], ys[-1]):
            ball(np.multiply((1, 1, 0.75), strap * 0.25 * MM), RIVET, at(x, y, RIM_TOP))


def picture_frame(width, height, window, window_y=0):
    """A plate with a brass-edged window of the side `window`, which the game fills."""
    framed_plate(width, height, SLATE_FACE)
    with thing(at=at(0, window_y, 1)):
        raised(oblong(window + 7, window + 7, 4), RIM_TOP, BRASS)
        raised(oblong(window, window), RIM_TOP + 0.5, HOLLOW, bevel=0)


def star(x, y, radius):
    tips = [point for pair in zip(arc(1, 90, 450, 5), arc(0.47, 126, 486, 5)) for point in pair]
    points = [(*np.multiply(tip, radius * MM), 0) for tip in tips] + [at(0, 0, radius * 0.42)]
    facets = [(index, (index + 1) % 10, 10) for index in range(10)]
    bevelled(mesh(points, facets, BRASS, at(x, y), crease=10), 0.5 * MM)


def five_stars():
    for place in range(-2, 3):
        star(place * 62, 3 - 3 * place**2, 33 - 2.5 * abs(place))


def diamond(radius):
    """A cut stone, seen from the side."""
    rings = [(0.02, -1), (1, 0.25), (0.6, 0.75), (0.01, 0.75)]
    points = [(x, y, z) for size, y in rings for x, z in arc(size, 22.5, 382.5, 8)]
    faces = [
        (ring + i, ring + i + 8, ring + (i + 1) % 8 + 8, ring + (i + 1) % 8) for ring in (0, 8, 16) for i in range(8)
    ]
    mesh(np.multiply(points, radius * MM), faces, paint("#78d4f4", 0, rough=0.2, metal=0.3, dirt=0), crease=5)


def slot_edge(width, height, material):
    edge = raised(oblong(width + 6, height + 6, 12), RIM_TOP, material, bevel=1.5, x=1)
    cut(edge, raised(oblong(width - 1, height - 1, 9), 20, material, 0, x=1, bottom=-10))


def inventory_column(width, height, slot_size, slot_ys):
    """A steel upright with a hollow for each item, and ventilation slits above them."""
    upright = raised(oblong(width + 20, height + 20), RIM_TOP, UPRIGHT_STEEL, bevel=2, x=10, bottom=-12)
    hollows = [(oblong(*slot_size, 9), y) for y in slot_ys]
    hollows += [(oblong(50, 6, 3), slot_ys[0] + 60 + 13 * row) for row in range(6)]
    cut(upright, *(raised(outline, 20, UPRIGHT_STEEL, 0, x=1, y=y, bottom=-20) for outline, y in hollows))
    raised(oblong(width + 20, height + 20), -12, HOLLOW, bevel=0, bottom=-14)
    for y in slot_ys:
        raised(oblong(slot_size[0] + 2, slot_size[1] + 2), -3, SLOT_FLOOR, bevel=0, x=1, y=y)
        with thing(at=at(0, y, 2.5)):
            slot_edge(*slot_size, RIM)
    for y in slot_ys[0] + 58, slot_ys[0] + 127, slot_ys[-1] - 56, slot_ys[-1] - 122:
        for x in -36, 38:
            rivet(x, y, RIM_TOP, 4.5)


def plain_upright(width, height):
    """A bare riveted upright. Set side by side, they wall in a scene where a screen is wider than the scene."""
    raised(oblong(width - 3, height + 20), RIM_TOP, UPRIGHT_STEEL, bevel=2.5, bottom=-12)
    raised(oblong(width + 20, height + 20), -12, HOLLOW, bevel=0, bottom=-14)
    for y in np.arange(-height / 2 + 45, height / 2 - 30, 126):
        rivet(0, y, RIM_TOP, 4.5)


def lit_slot(width, height):
    """The hollow of the selected item: a brass edge round warm light."""
    slot_edge(width, height, BRASS)
    light = Drawing(width, height)
    light.rectangle(0, 0, width, height, halo((width / 2, height / 2), width * 0.62, "#9c7840", "#74502a", "#3c2814"))
    panel(((width + 1) * MM, (height + 1) * MM), screen(light), at(1, 0))


def disc(radius, top, material, x=0, y=0):
    cylinder(radius * MM, top * MM, material, at(x, y, top / 2), bevel=MM)
