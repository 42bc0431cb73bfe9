"""What the staff leave lying about."""

from kit.materials import metal, paint, plastic, wood
from kit.shapes import arc, box, cylinder, lathe, limb, ring, rounded, slab
from kit.stage import prop, thing

from .keys import TOOTHBRUSH
from .parts import BRASS, BRIGHT, DARK, STEEL, WHITE, plate, rivet, spindle, wire


@prop
def nightstick():
    """A baton with a side handle, 0.5 long."""
    lacquer, axis = plastic("#565c6a", 0.2, size=0.2), (0, 0, 0.023)
    spindle([(0, -0.25), (0.02, -0.25), (0.023, 0.25), (0, 0.25)], lacquer, axis, bend=0.016)
    for start, turn in (-0.1, 180), (-0.085, -90):
        with thing(at=(start, 0, 0), turn=turn):
            ribs = [(0.02 + 0.003 * (step % 2), 0.024 + step * 0.0065) for step in range(16)]
            spindle([(0.018, 0), *ribs], plastic("#9c6034", 0.5), axis)
            spindle([(0.02, 0.12), (0.028, 0.126), (0.028, 0.15), (0, 0.154)], STEEL, axis, bend=0.01)
    spindle([(0.019, -0.112), (0.024, -0.11), (0.024, -0.06), (0.019, -0.058)], STEEL, axis)
    spindle([(0.022, 0.19), (0.0236, 0.19), (0.0236, 0.215), (0.022, 0.215)], WHITE, axis)


@prop
def usb():
    """A memory stick, 0.09 long."""
    case = plastic("#7c44d0", 0.25, size=0.08)
    plate([(-0.045, -0.015), (0.02, -0.015), (0.02, 0.015), (-0.045, 0.015)], 0.012, case, corner=0.007, bevel=0.0025)
    box((0.026, 0.02, 0.008), BRIGHT, (0.032, 0, 0.006), bevel=0.0006)
    box((0.001, 0.017, 0.005), DARK, (0.045, 0, 0.006), bevel=0)
    for y in -0.005, 0.005:
        box((0.005, 0.0045, 0.001), DARK, (0.036, y, 0.0098), bevel=0)
    for branch in (
        [(0.008, 0)],
        [(-0.022, 0), (-0.014, 0.007), (-0.006, 0.007)],
        [(-0.016, 0), (-0.008, -0.007), (0, -0.007)],
    ):
        wire([(x, y, 0.012) for x, y in [(-0.028, 0), *branch]], 0.001, WHITE)
        rivet(0.0024, (*branch[-1], 0.012), WHITE)
    rivet(0.0032, (-0.029, 0, 0.012), WHITE)
    ring(0.008, 0.0015, STEEL, (-0.05, 0, 0.006))


@prop
def toothbrush():
    """0.19 long, bristles up."""
    joints = [(-0.088, 0.007, 0.006), (-0.04, 0.008, 0.008), (0.005, 0.01, 0.0065), (0.04, 0.008, 0.004)]
    limb([(x, 0, z, r) for x, z, r in [*joints, (0.06, 0.006, 0.0052), (0.094, 0.006, 0.005)]], TOOTHBRUSH, wide=1.5)
    limb([(-0.06, 0, 0.0115, 0.003), (-0.035, 0, 0.012, 0.0052), (-0.005, 0, 0.013, 0.003)], WHITE, wide=1.5)
    for row in range(7):
        for y in -0.0045, 0, 0.0045:
            tuft = plastic("#3880e0") if row in (2, 3, 4) else WHITE
            lathe([(0.0019, 0), (0.0029, 0.019), (0, 0.02)], tuft, (0.058 + row * 0.0058, y, 0.008), sides=8)


@prop
def gun():
    """A revolver on its side, 0.24 long."""
    nickel, z = paint("#9ca6b4", 0.1, rough=0.26, metal=0.75, size=0.14), 0.02
    frame = [(-0.085, 0.002), (-0.066, 0.03), (-0.05, 0.053), (0.022, 0.055), (0.022, 0.01), (0.008, -0.002)]
    plate([*frame, (-0.05, -0.006)], 0.017, nickel, z, corner=0.008, bevel=0.002)
    spindle([(0.0105, 0.02), (0.0095, 0.13), (0.006, 0.13), (0.006, 0.1)], nickel, (0, 0.041, z))
    spindle([(0.005, 0.02), (0.005, 0.08), (0, 0.082)], STEEL, (0, 0.025, z))
    plate([(0.108, 0.048), (0.124, 0.06), (0.127, 0.048)], 0.004, nickel, z)
    spindle([(0, -0.038), (0.021, -0.038), (0.021, 0.01), (0, 0.01)], STEEL, (0, 0.027, z), bend=0.003)
    for y, height in arc(0.019, 30, 390, 6):
        limb([(x, 0.027 + y, z + height, 0.0036) for x in (-0.02, -0.005, 0.007)], metal("#484e58"))
    plate([(-0.064, 0.03), (-0.064, 0.05), (-0.08, 0.058), (-0.076, 0.063), (-0.05, 0.052)], 0.007, STEEL, z)
    wire([(-0.052, -0.004, z), (-0.046, -0.032, z), (-0.006, -0.032, z), (-0.002, 0, z)], 0.003, nickel, 0.016)
    wire([(-0.028, -0.003, z), (-0.034, -0.015, z), (-0.024, -0.024, z)], 0.003, BRIGHT, 0.008)
    butt = [(-0.078, 0.018), (-0.052, -0.002), (-0.068, -0.03), (-0.066, -0.078), (-0.116, -0.074), (-0.106, -0.02)]
    grip = wood("#b06430", "#5c280e", "y", 0.3, 0.06)
    slab(rounded(butt, 0.012, closed=True), 0.028, grip, (0, 0, z), bevel=0.004)
    cylinder(0.0055, 0.03, BRASS, (-0.086, -0.032, z), bevel=0.001)
