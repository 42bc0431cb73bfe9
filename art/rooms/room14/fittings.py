"""The armory's own furniture: the locked gun racks, the strongbox with its target wheels, and the safe."""

from kit.materials import metal, paint, plastic, wood
from kit.palette import BLACK, BRASS, IRON, STEEL
from kit.shapes import box, cut, cylinder, lathe, ring, rod
from kit.stage import UPRIGHT, prop, thing
from props import doors, hardware, signs
from props.locks import drums, keypad

from . import pictures

OLIVE = paint("#4c5634", 0.4, "#2a2c20", rough=0.4, metal=0.3)
GUNMETAL = metal("#3a3c3e", 0.35)
WALNUT = wood("#9a6234", "#4c2a12", "z", 0.35)
SAFE_GREEN = paint("#2e4a3a", 0.25, "#1a1a18", rough=0.3, metal=0.4, size=0.3)
LINING = paint("#d8d0b4", 0.2, rough=0.6)
BOX_PITCH = 0.04
# The safe's opening, and where its door hangs, measured from the safe's origin at its foot.
SAFE_WIDTH, SAFE_HEIGHT, SAFE_DEPTH = 0.76, 0.86, 0.6
HINGE = (-0.33, -SAFE_DEPTH / 2, 0.53)
KEYPAD_ON_DOOR = (0.44, -0.088, 0.03)


@prop
def rifle():
    """Standing on its butt with the muzzle up, as a rack holds it."""
    box((0.045, 0.11, 0.3), WALNUT, (0, 0.01, 0.15), bevel=0.015)
    box((0.04, 0.06, 0.34), WALNUT, (0, -0.005, 0.46), bevel=0.01)
    box((0.034, 0.05, 0.16), GUNMETAL, (0, 0.0, 0.7), bevel=0.006)
    rod((0, -0.005, 0.62), (0, -0.005, 1.18), 0.011, GUNMETAL)
    box((0.03, 0.04, 0.28), WALNUT, (0, 0.005, 0.92), bevel=0.008)
    ring(0.014, 0.003, STEEL, (0, -0.005, 1.0))


@prop
def gun_rack(slots=7):
    """A wooden rack against the wall with its rifles, behind a locked cage of mesh 0.45 in front of it."""
    pitch = 0.26
    width = slots * pitch + 0.2
    backing = paint("#2e3426", 0.3, rough=0.5)
    box((width, 0.3, 0.06), backing, (0, -0.16, 0.12), bevel=0.01)
    box((width, 0.05, 0.12), backing, (0, -0.26, 1.1), bevel=0.01)
    box((width, 0.03, 1.5), backing, (0, -0.015, 0.8), bevel=0.006)
    signs.decal(pictures.rack_numbers(slots), slots * pitch, 0, at=(0, -0.286, 1.1))
    for slot in range(slots):
        if slot != 4:
            rifle(at=((slot - (slots - 1) / 2) * pitch, -0.16, 0.15), turn=(8, 0, 0))
    frame = paint("#3a3e36", 0.5, rough=0.4, metal=0.5)
    cage_y, height = -0.45, 2.4
    for x in -width / 2 - 0.05, -0.3, 0.3, width / 2 + 0.05:
        box((0.04, 0.04, height), frame, (x, cage_y, height / 2))
    box((width + 0.14, 0.04, 0.04), frame, (0, cage_y, height))
    box((width + 0.14, 0.04, 0.04), frame, (0, cage_y, 0.02))
    for x, w in (-(width / 2 + 0.3) / 2 - 0.012, width / 2 - 0.28), ((width / 2 + 0.3) / 2 + 0.012, width / 2 - 0.28):
        doors.wire_mesh(w, height - 0.06, pitch=0.15, wire=0.0018, at=(x, cage_y, 0.03))
    doors.wire_mesh(0.56, height - 0.06, pitch=0.15, wire=0.0018, at=(0, cage_y - 0.02, 0.03))
    for side in -1, 1:
        box((0.015, 0.05, 0.12), IRON, (side * 0.03, cage_y - 0.04, 1.2))
    padlock(at=(0, cage_y - 0.07, 1.16))


@prop
def padlock():
    box((0.07, 0.028, 0.07), BRASS, (0, 0, -0.035), bevel=0.008)
    ring(0.024, 0.006, STEEL, (0, 0, 0.005), UPRIGHT)
    cylinder(0.006, 0.004, BLACK, (0, -0.015, -0.045), UPRIGHT)


@prop
def strongbox():
    """An olive ammunition box, 0.5 by 0.3, shut; its lid ("lid") carries five target wheels on its front."""
    body = box((0.5, 0.3, 0.16), OLIVE, (0, 0, 0.08), bevel=0.008)
    cut(body, box((0.46, 0.26, 0.2), OLIVE, (0, 0, 0.11), bevel=0))
    box((0.46, 0.26, 0.09), plastic("#34362f", 0.9), (0, 0, 0.055), bevel=0.004)
    for side in -1, 1:
        box((0.03, 0.06, 0.015), IRON, (side * 0.2, -0.155, 0.14), bevel=0.003)
        rod((side * 0.27, -0.05, 0.1), (side * 0.27, 0.05, 0.1), 0.006, IRON)
        box((0.015, 0.02, 0.03), IRON, (side * 0.258, 0.0, 0.1), bevel=0.002)
    signs.stencilled("14", 0.04, "#d8d0a8", at=(0.18, -0.151, 0.06))
    with thing("lid", (0, 0.15, 0.16)):
        box((0.51, 0.31, 0.016), OLIVE, (0, -0.15, 0.008), bevel=0.006)
        box((0.51, 0.016, 0.1), OLIVE, (0, -0.297, -0.034), bevel=0.005)
        drums(5, 9, pictures.target_face, BOX_PITCH, metal("#8c8c78", 0.35), at=(0, -0.305, -0.034))


@prop
def safe():
    """A floor safe, 0.76 wide and 0.86 high, whose door ("door") turns about its left hinge and bears the keypad."""
    shell = box((SAFE_WIDTH, SAFE_DEPTH, SAFE_HEIGHT), SAFE_GREEN, (0, 0, SAFE_HEIGHT / 2 + 0.06), bevel=0.02)
    cut(shell, box((0.62, SAFE_DEPTH, 0.68), SAFE_GREEN, (0, -0.08, HINGE[2]), bevel=0))
    box((0.62, 0.02, 0.68), LINING, (0, 0.21, HINGE[2]), bevel=0)
    box((0.6, 0.5, 0.018), LINING, (0, -0.04, HINGE[2] + 0.02), bevel=0.003)
    box((0.82, 0.64, 0.06), IRON, (0, 0, 0.03), bevel=0.01)
    with thing("door", HINGE):
        box((0.66, 0.08, 0.72), SAFE_GREEN, (0.33, -0.04, 0), bevel=0.012)
        box((0.56, 0.01, 0.62), paint("#345440", 0.2, rough=0.3, metal=0.4), (0.33, -0.083, 0), bevel=0.004)
        for z in -0.24, 0.24:
            cylinder(0.022, 0.1, STEEL, (-0.005, -0.04, z))
        hardware.handwheel(0.075, STEEL, 4, at=(0.2, -0.1, -0.02))
        keypad(4, 0.03, metal("#5c6064", 0.3), at=KEYPAD_ON_DOOR)
        kx, _, kz = KEYPAD_ON_DOOR
        signs.decal(pictures.safe_marks(), 0.036, 0, at=(kx - 0.095, -0.0885, kz + 0.02))


@prop
def helmet():
    """A steel helmet, brim down on a shelf."""
    lathe([(0.15, 0), (0.15, 0.008), (0.13, 0.012), (0.12, 0.05), (0.085, 0.1), (0.0, 0.12)], OLIVE, bend=0.03)
