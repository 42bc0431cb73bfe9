"""Light fittings. With `watts` each holds its real lamp; with 0 it only glows, and with `lit=False` it is dark.

In all of them the glowing part and the lamp are the thing "light", so `hide("pendant/light")` switches one off.
"""

from contextlib import contextmanager

from kit.colours import blend
from kit.materials import glow, haze, paint, plastic
from kit.palette import BLACK, BRASS, CHROME, ENAMEL, IRON, RUBBER, STEEL
from kit.shapes import arc, ball, box, cylinder, lathe, ring, rod, shadowless, tube, tubes
from kit.stage import ALONG_X, HERE, UPRIGHT, aim, area_lamp, point_lamp, prop, spot_lamp, thing

from .hardware import bolt

WARM = "#ffd2a0"
COLD = "#d8ecff"
DEAD_GLASS = plastic("#8c8c84", 0.12)
DOWN = (0, 0, -10)


@contextmanager
def _bulb(radii, at, colour, strength, lit):
    """Dead glass inside a glowing skin. What is made in the `with` is switched together with the glow."""
    shadowless(ball(radii, DEAD_GLASS, at, scale=0.96))
    with thing("light", hidden=not lit):
        shadowless(ball(radii, glow(colour, strength), at))
        yield


@prop
def bulkhead(watts=0, colour=WARM, lit=True, body=IRON):
    """An oval caged lamp, 0.26 wide, with its back at y = 0."""
    base = [(0, 0), (0.085, 0), (0.085, 0.035), (0.07, 0.045), (0, 0.045)]
    lathe(base, body, HERE, UPRIGHT, (1.5, 1, 1))
    hoops = [[(x, -0.04 - y * 0.95, z * 0.9) for z, y in arc(0.08 - abs(x) * 0.2, 0, 180, 12)] for x in (-0.05, 0.05)]
    spine = [(x * 1.45, -0.04 - y * 0.95, 0) for x, y in arc(0.08, 0, 180, 16)]
    shadowless(tubes([*hoops, spine], 0.004, body, bend=0))
    for side in -1, 1:
        bolt(0.008, body, at=(side * 0.135, -0.004, 0))
    with _bulb((0.098, 0.062, 0.06), (0, -0.042, 0), colour, 5, lit):
        if watts:
            point_lamp(colour, watts, (0, -0.17, 0))


@prop
def pendant(watts=0, colour=WARM, lit=True, drop=0.4, shade=None, radius=0.2, angle=150, caged=False):
    """An enamel shade whose bulb hangs `drop` below the origin on the ceiling, and shines down in a cone of `angle`."""
    lathe([(0.055, 0), (0.055, -0.015), (0.015, -0.04), (0, -0.04)], IRON)
    rod(HERE, (0, 0, 0.14 - drop), 0.005, RUBBER)
    with thing(at=(0, 0, -drop)):
        cone = [(radius, 0), (radius * 0.9, 0.035), (radius * 0.5, 0.085), (0.042, 0.105)]
        lathe([*cone, (0.038, 0.17), (0, 0.18)], shade or paint("#2c5444", 0.35, rough=0.25, size=0.3), bend=0.03)
        lining = [(across - 0.003, up - 0.003) for across, up in cone]
        lathe([*lining, (0, 0.1)], ENAMEL, bend=0.03)
        ring(radius, 0.004, BLACK)
        if caged:
            ribs = [[(x, y, 0.07), (x, y, -0.06), (0, 0, -0.09)] for x, y in arc(0.06, steps=6)]
            shadowless(tubes(ribs, 0.0025, IRON), ring(0.06, 0.0025, IRON, (0, 0, -0.015)))
        with _bulb((0.034, 0.034, 0.045), (0, 0, -0.005), colour, 14, lit):
            shadowless(lathe([*lining, (0, 0.1)], glow(colour, 1.1), (0, 0, -0.003), bend=0.03))
            if watts:
                spot_lamp(colour, watts, (0, 0, -0.03), DOWN, angle, 0.45)


@prop
def fluorescent(watts=0, colour=COLD, lit=True, length=1.2, drop=0.0, body=ENAMEL):
    """Two tubes along X under a reflector, `drop` below the origin on the ceiling."""
    for side in (-1, 1) if drop else ():
        rod((side * length * 0.35, 0, 0), (side * length * 0.35, 0, -drop), 0.005, IRON)
    with thing(at=(0, 0, -drop)):
        box((length + 0.06, 0.13, 0.05), body, (0, 0, -0.025))
        for side in -1, 1:
            box((length + 0.06, 0.07, 0.004), body, (0, side * 0.09, -0.06), (-side * 35, 0, 0), bevel=0.001)
            box((0.025, 0.11, 0.055), BLACK, (side * (length / 2 + 0.012), 0, -0.072))
            shadowless(cylinder(0.015, length, DEAD_GLASS, (0, side * 0.032, -0.078), ALONG_X, bevel=0, sides=12))
        with thing("light", hidden=not lit):
            for y in -0.032, 0.032:
                shadowless(cylinder(0.016, length - 0.04, glow(colour, 6), (0, y, -0.078), ALONG_X, bevel=0, sides=12))
            if watts:
                area_lamp(colour, watts, (0, 0, -0.11), DOWN, (length, 0.12))


@prop
def desk_lamp(watts=0, colour=WARM, lit=True, body=None, tilt=20, angle=125):
    """A jointed lamp, 0.5 high, that leans towards -Y. `tilt` lifts its beam from straight down."""
    body = body or paint("#35503c", 0.35, rough=0.28, size=0.2)
    lathe([(0.085, 0), (0.085, 0.014), (0.06, 0.028), (0.016, 0.036), (0.014, 0.06), (0, 0.06)], body, bend=0.008)
    joints = [(0, 0.06), (0.08, 0.32), (-0.15, 0.5)]
    tubes([[(x, y, z) for y, z in joints] for x in (-0.011, 0.011)], 0.0045, STEEL, bend=0)
    rod((0, -0.012, 0.07), (0, 0.035, 0.22), 0.007, CHROME)
    for y, z in joints:
        cylinder(0.014, 0.036, BRASS, (0, y, z), ALONG_X)
    tube([(0, 0.08, 0.01), (0.03, 0.15, 0.004), (0.14, 0.2, 0.004)], 0.0035, RUBBER)
    with thing(at=(0, -0.18, 0.47), turn=(-tilt, 0, 0)):
        bell = [(0.092, -0.11), (0.082, -0.06), (0.036, -0.015)]
        lathe([*bell, (0.033, 0.045), (0, 0.055)], body, bend=0.025)
        ring(0.092, 0.003, BRASS, (0, 0, -0.11))
        with _bulb((0.028, 0.028, 0.036), (0, 0, -0.082), colour, 14, lit):
            shadowless(lathe(bell, glow(colour, 1.4), (0, 0, -0.004), scale=(0.95, 0.95, 0.96), bend=0.025))
            if watts:
                spot_lamp(colour, watts, (0, 0, -0.11), DOWN, angle, 0.5, 0.025)


@prop
def beam(start, end, radii=(0.1, 1.0), colour=COLD, strength=0.12, patchy=0.3):
    """A visible cone of lit air, which fades towards `end`."""
    length = sum((a - b) ** 2 for a, b in zip(start, end)) ** 0.5
    cone = [(radii[0] + (radii[1] - radii[0]) * step / 8, -length * step / 8) for step in range(9)]
    shadowless(lathe(cone, haze(colour, strength, patchy), start, aim(start, end)))


@prop
def floodlight(watts=0, colour=COLD, lit=True, tilt=25, angle=70, body=IRON, throw=0.0):
    """A drum lamp in a yoke that stands on the origin. It faces -Y, `tilt` downwards; `throw` is its visible beam."""
    cylinder(0.07, 0.02, body, (0, 0, 0.01))
    tube([(-0.2, 0, 0.26), (-0.2, 0, 0.03), (0.2, 0, 0.03), (0.2, 0, 0.26)], 0.013, body)
    cylinder(0.025, 0.44, STEEL, (0, 0.03, 0.26), ALONG_X)
    with thing(at=(0, 0, 0.26), turn=(tilt - 90, 0, 0)):
        drum = [(0.165, -0.12), (0.185, -0.12), (0.185, -0.09), (0.17, -0.085), (0.16, 0.05), (0.08, 0.14), (0, 0.15)]
        lathe(drum, body)
        for z in -0.04, -0.01, 0.02:
            ring(0.167, 0.006, body, (0, 0, z))
        shadowless(tubes([[(x, y, -0.135), (-x, y, -0.135)] for x, y in arc(0.175, -35, 35, 3)], 0.003, body))
        with _bulb((0.165, 0.165, 0.02), (0, 0, -0.105), colour, 12, lit):
            if watts:
                spot_lamp(colour, watts, (0, 0, -0.17), DOWN, angle, 0.4, 0.04)
            if throw:
                beam((0, 0, -0.12), (0, 0, -throw), (0.16, throw * angle / 260), colour)


@prop
def indicator(colour="#ff3020", lit=True, radius=0.012, watts=0, bezel=CHROME):
    """A jewel lamp with its back at y = 0."""
    lathe([(1.4, 0), (1.4, 0.35), (1.15, 0.5), (1, 0.5), (1, 0)], bezel, HERE, UPRIGHT, radius, sides=24)
    shadowless(ball(radius * 0.97, plastic(blend(colour, "#101010", 0.7), 0.12), (0, -radius * 0.2, 0)))
    with thing("light", hidden=not lit):
        shadowless(ball(radius, glow(colour, 3.5), (0, -radius * 0.2, 0)))
        if watts:
            point_lamp(colour, watts, (0, -radius * 4, 0), radius)
