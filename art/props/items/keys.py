"""Keys, the soap that copies one, and coins."""

from kit.materials import metal, paint, plastic
from kit.shapes import arc, ball, box, cut, cylinder, lathe, lettering, ring, rounded, slab
from kit.stage import prop, thing

from .parts import BRASS, BRIGHT, COPPER, RED, STEEL, WHITE, plate, spindle, translucent, wire

SOAP = plastic("#f498b4", 0.35, dirt=0.1)
TOOTHBRUSH = plastic("#20c4b8", 0.2, dirt=0.1)
TEETH = [(0.058, 0), (0.058, -0.026), (0.051, -0.026), (0.051, -0.017), (0.044, -0.017), (0.044, -0.023)]
TEETH += [(0.038, -0.023), (0.038, -0.014), (0.032, -0.014), (0.032, -0.026), (0.026, -0.026), (0.026, 0)]


def _door_key(material):
    ring(0.018, 0.0055, material, (-0.042, 0, 0.007))
    shank = [(0.005, -0.025), (0.005, -0.019), (0.0085, -0.016), (0.005, -0.012), (0.0048, 0.063), (0, 0.066)]
    spindle(shank, material, (0, 0, 0.007), bend=0.002)
    plate(TEETH, 0.005, material, 0.007)


@prop
def toilet_key(tag=True):
    """A brass door key, 0.13 long, with a tag."""
    _door_key(BRASS)
    if tag:
        with thing(at=(-0.05, -0.016, 0), turn=-38):
            ring(0.009, 0.0016, STEEL, (0.003, 0, 0.007), (35, 0, 0))
            plate(
                [(0.006, 0), (0.018, -0.014), (0.06, -0.014), (0.06, 0.014), (0.018, 0.014)], 0.004, WHITE, corner=0.004
            )
            lettering("WC", 0.024, plastic("#1c4c9c"), (0.038, 0, 0.0045))


@prop
def soap_key():
    """The toilet key's copy, cast in the toothbrush's plastic, with its flash still on."""
    _door_key(TOOTHBRUSH)
    for x, y, size in (-0.02, 0.006, 0.008), (0.012, -0.004, 0.007), (-0.058, -0.014, 0.007), (0.045, 0.004, 0.006):
        ball((size * 1.5, size, 0.0015), TOOTHBRUSH, (x, y, 0.007))


@prop
def vent_key():
    """A flat steel key with a red head, 0.1 long."""
    cuts = [(0.056 - 0.0065 * step, -0.0095 + 0.0065 * (step % 2) * (1 - step % 3 / 5)) for step in range(9)]
    plate([(-0.014, 0.01), (0.055, 0.009), (0.063, 0), *cuts, (-0.002, -0.013), (-0.014, -0.013)], 0.004, BRIGHT, 0.004)
    box((0.056, 0.0025, 0.0046), metal("#70767e"), (0.025, 0.003, 0.004), bevel=0)
    head = plate([(-0.052, -0.024), (-0.008, -0.022), (-0.008, 0.022), (-0.052, 0.024)], 0.008, RED, corner=0.016)
    cut(head, cylinder(0.005, 0.03, RED, (-0.042, 0, 0), bevel=0))
    for x in -0.03, -0.024, -0.018:
        box((0.003, 0.024, 0.002), WHITE, (x, 0, 0.008), bevel=0.0005)


@prop
def bottle_key():
    """A gaoler's key with a clover bow and a loop of string, 0.14 long."""
    for x, y in (-0.056, 0), (-0.038, 0.014), (-0.038, -0.014):
        ring(0.0115, 0.004, BRIGHT, (x, y, 0.007))
    shank = [(0, -0.04), (0.005, -0.03), (0.009, -0.022), (0.005, -0.017), (0.008, -0.012), (0.0048, -0.008)]
    spindle([*shank, (0.0048, 0.07), (0, 0.072)], BRIGHT, (0, 0, 0.007), bend=0.002)
    bit = [(0.066, 0), (0.066, -0.028), (0.056, -0.028), (0.056, -0.016), (0.048, -0.016), (0.048, -0.028)]
    plate([*bit, (0.038, -0.028), (0.038, 0)], 0.005, BRIGHT, 0.007)
    loop = [(-0.06, -0.002, 0.012), (-0.074, -0.01, 0.012), (-0.05, -0.05, 0.003), (0.0, -0.048, 0.003)]
    wire(
        [*loop, (-0.03, -0.03, 0.003), (-0.068, -0.014, 0.002), (-0.06, -0.002, 0.002)],
        0.0022,
        plastic("#40b850"),
        0.02,
    )


def _bar_of_soap():
    outline = rounded([(-0.058, -0.036), (0.058, -0.036), (0.058, 0.036), (-0.058, 0.036)], 0.026, closed=True, steps=9)
    return slab(outline, 0.032, SOAP, (0, 0, 0.016), bevel=0.008)


@prop
def soap():
    """A pink bar with suds, 0.12 long."""
    _bar_of_soap()
    ring(0.022, 0.0014, SOAP, (0, 0, 0.032), scale=(1.9, 1, 1))
    lettering("SOAP", 0.026, plastic("#d8688c"), (0, 0, 0.032), raised=0.001)
    suds = [(0.046, 0.026, 0.036, 0.013), (0.03, 0.033, 0.035, 0.008), (0.056, 0.01, 0.032, 0.008)]
    for *at, radius in [
        *suds,
        (-0.054, -0.034, 0.01, 0.01),
        (-0.04, -0.04, 0.007, 0.007),
        (-0.063, -0.02, 0.006, 0.006),
    ]:
        ball(radius, translucent("#f4faff", 0.55), at)


@prop
def soap_pressed():
    """The bar with the hollow of the toilet key."""
    hollow = plastic("#842848", 0.6)
    with thing(at=(0.001, 0.003, 0.032), scale=(0.78, 0.85, 1)):
        bow = [*arc(0.023, 14, 346, 24, (-0.042, 0)), (0.026, -0.0056), *TEETH[-2:0:-1], (0.058, -0.0056)]
        key = slab([*bow, (0.065, -0.005), (0.065, 0.0056)], 0.009, hollow, bevel=0)
        cylinder(0.012, 0.005, SOAP, (-0.042, 0, -0.0026), bevel=0.001)
    cut(_bar_of_soap(), key)


def _coin(material, sides, radius, device):
    """`device` is the outline that is struck on it."""
    cylinder(radius, 0.004, material, (0, 0, 0.002), bevel=0.0006, sides=sides)
    rim = [(radius * 0.86, 0.004), (radius * 0.88, 0.0052), (radius * 0.97, 0.0052), (radius * 0.99, 0.004)]
    lathe(rim, material, turn=-90, sides=sides)
    for x, y in arc(radius * 0.72, steps=22):
        ball(0.0009, material, (x, y, 0.004))
    slab(device, 0.0026, material, (0, 0, 0.0046), bevel=0.0007)
    slab(device, 0.0004, plastic("#4c4030", 0.7), (0, 0, 0.004), scale=1.16, bevel=0)


@prop
def coin1():
    """Gold and round, with a star; 0.045 across."""
    star = [arc(0.006 if point % 2 else 0.0145, 90, 450, 10)[point] for point in range(10)]
    _coin(BRASS, 48, 0.023, star)


@prop
def coin2():
    """Silver and seven-sided, with a crown."""
    crown = [(-0.009, -0.008), (0.009, -0.008), (0.012, 0.007), (0.005, 0.001), (0, 0.011), (-0.005, 0.001)]
    _coin(paint("#e4e8f0", 0, rough=0.35, metal=0.7, size=0.06), 7, 0.024, [*crown, (-0.012, 0.007)])


@prop
def coin3():
    """Copper, with a square hole."""
    lathe([(0.023, 0), (0.023, 0.0052), (0.02, 0.0052), (0.0195, 0.003)], COPPER, bend=0.0005)
    face = cylinder(0.021, 0.0038, COPPER, (0, 0, 0.002), bevel=0)
    cut(face, box((0.012, 0.012, 0.02), COPPER, bevel=0))
    for turn in range(0, 360, 90):
        with thing(turn=turn):
            box((0.0145, 0.002, 0.002), COPPER, (0.001, 0.007, 0.0042), bevel=0.0005)
            ball((0.004, 0.0024, 0.0015), COPPER, (0, 0.0138, 0.004))
