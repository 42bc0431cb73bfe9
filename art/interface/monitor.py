"""The picture behind the walkthrough's Watch button: a guard's monitor on a wall, waiting to play."""

from kit.drawing import Drawing, halo
from kit.materials import glow, paint, screen
from kit.palette import BLACK, IRON, RUBBER, STEEL, ZINC
from kit.shapes import ball, block, box, chamber, cut, cylinder, rounded, sheet, slab, tube
from kit.stage import UPRIGHT, air, point_lamp, spot_lamp, thing
from kit.surfaces import concrete, painted_blocks

CASE = paint("#78807a", 0.5, rough=0.4, size=0.5)
SHELF = 1.2


def _play_sign():
    tube_face = Drawing(400, 300)
    tube_face.rectangle(0, 0, 400, 300, halo((200, 150), 250, "#2c8468", "#124434", "#03100c"))
    tube_face.circle(200, 150, 72, line="#b8ffd8", width=8)
    tube_face.polygon([(180, 114), (180, 186), (240, 150)], "#b8ffd8", "#b8ffd8", 6)
    for y in range(0, 300, 4):
        tube_face.line([(0, y), (400, y)], "#00100860", 1.6)
    return tube_face


def _monitor():
    case = box((0.66, 0.36, 0.46), CASE, (0, 0, 0.245), bevel=0.012)
    opening = rounded([(-0.24, -0.185), (0.24, -0.185), (0.24, 0.185), (-0.24, 0.185)], 0.06, closed=True)
    cut(case, slab(opening, 0.12, BLACK, (-0.055, -0.18, 0.245), UPRIGHT, bevel=0))

    def bulge(u, v):
        return (u - 0.5) * 0.48, (v - 0.5) * 0.37, -0.06 * ((u - 0.5) ** 2 + (v - 0.5) ** 2)

    sheet(bulge, screen(_play_sign(), 1.3), (-0.055, -0.17, 0.245), UPRIGHT)
    for z in 0.39, 0.31:
        cylinder(0.026, 0.03, BLACK, (0.258, -0.19, z), UPRIGHT, bevel=0.004)
        box((0.006, 0.01, 0.042), STEEL, (0.258, -0.207, z), (0, z * 400, 0), bevel=0.001)
    for row in range(7):
        box((0.075, 0.006, 0.008), BLACK, (0.258, -0.18, 0.12 + row * 0.018), bevel=0.002)
    ball(0.008, glow("#ff4020", 5), (0.258, -0.181, 0.07))
    for x in -0.26, 0.26:
        cylinder(0.025, 0.02, RUBBER, (x, -0.12, 0.01))


def _guard_post():
    chamber(4, 3.4, 2.8, painted_blocks("#8c9088", "#2c5048", 1.25), concrete("#55524c"), concrete("#77746c"))
    block((-0.52, 0.52), (-0.44, 0), (SHELF - 0.03, SHELF), IRON)
    for x in -0.44, 0.44:
        tube([(x, -0.4, SHELF - 0.03), (x, -0.01, SHELF - 0.34)], 0.011, IRON)
    with thing(at=(0, -0.23, SHELF)):
        _monitor()
    for x, radius in (-0.92, 0.035), (-0.82, 0.018):
        tube([(x, -0.05, 0), (x, -0.05, 2.8)], radius, IRON)
        for z in 0.95, 1.75:
            cylinder(radius + 0.008, 0.05, IRON, (x, -0.05, z))
    box((0.13, 0.06, 0.17), ZINC, (0.8, -0.03, 1.55), bevel=0.008)
    tube([(0.8, -0.02, 1.6), (0.8, -0.02, 2.8)], 0.012, ZINC)
    tube([(0.8, -0.03, 1.48), (0.79, -0.04, 1.08), (0.6, -0.04, 1.04), (0.3, -0.1, 1.35)], 0.007, RUBBER, bend=0.2)
    spot_lamp("#ffc890", 150, (-0.8, -1.45, 2.55), (-0.1, -0.1, 1.3), angle=58, blend=0.9, radius=0.08)
    point_lamp("#58ffb8", 1.2, (-0.05, -0.75, 1.42), radius=0.15)
    point_lamp("#7c9cf0", 22, (1.7, -1.3, 1.3), radius=0.3)
    air(fill="#202838")


def monitor_picture(shot, name, canvas):
    shot.use(_guard_post)
    shot.camera((0, -2.25, 1.45), (0, 0, 1.34), lens=35, canvas=canvas)
    shot.background(name)
