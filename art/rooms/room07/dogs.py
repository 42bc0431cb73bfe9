"""The lobby's guard dogs: standing against the light from the exit, or curled up asleep. No face is ever seen."""


from kit.materials import cloth, glow, paint, plastic
from kit.palette import BRASS
from kit.shapes import ball, lettering, limb, ring, shadowless
from kit.stage import prop, thing

COAT = cloth("#1e1a18", dirt=0.2)
TAN = cloth("#6c4424", dirt=0.2)
COLLAR = paint("#8c1c14", 0.3, rough=0.4)
SNORE = glow("#b4d4ff", 0.8)


@prop
def snores():
    """The same sign of sleep as on the hotdog that brought it about, rising from the origin and facing -Y."""
    for x, z, size in (0.0, 0.0, 0.15), (0.13, 0.22, 0.19), (0.3, 0.48, 0.24):
        lettering("Z", size, SNORE, (x, 0, z), (90, 0, 0), raised=0.006)


def _leg(x, joints, paw):
    """A leg down through (y, z, radius) joints to a tan paw."""
    limb([(x, y, z, radius) for y, z, radius in joints], COAT)
    limb([(x, joints[-1][0], joints[-1][1], joints[-1][2]), (x, paw[0], paw[1], paw[2])], TAN)
    ball((paw[2] * 1.2, paw[2] * 1.6, paw[2] * 0.8), TAN, (x, paw[0] - paw[2] * 0.5, paw[2] * 0.8))


@prop
def standing_dog(head_turn=0.0):
    """A big guard dog, 1.0 long along Y, facing -Y with its head and ears up; its feet are on z = 0."""
    torso = [(0, 0.36, 0.54, 0.12), (0, 0.16, 0.52, 0.13), (0, -0.08, 0.55, 0.165), (0, -0.28, 0.6, 0.175)]
    limb(torso, COAT, wide=0.8)
    for side in -1, 1:
        x = side * 0.09
        _leg(x, [(-0.27, 0.52, 0.09), (-0.29, 0.34, 0.062), (-0.3, 0.14, 0.046)], (-0.31, 0.03, 0.04))
        _leg(x * 1.1, [(0.3, 0.5, 0.11), (0.39, 0.33, 0.072), (0.41, 0.19, 0.045)], (0.35, 0.03, 0.04))
    limb([(0, 0.44, 0.6, 0.045), (0, 0.6, 0.5, 0.035), (0, 0.66, 0.32, 0.022)], COAT)
    with thing(at=(0, -0.36, 0.7), turn=head_turn):
        limb([(0, 0.05, 0.0, 0.11), (0, -0.06, 0.14, 0.09), (0, -0.1, 0.22, 0.08)], COAT)
        ball((0.095, 0.12, 0.09), COAT, (0, -0.13, 0.26))
        limb([(0, -0.2, 0.25, 0.058), (0, -0.3, 0.22, 0.042), (0, -0.34, 0.21, 0.034)], TAN)
        ball((0.024, 0.02, 0.018), plastic("#0a0808", 0.15), (0, -0.365, 0.225))
        for side in -1, 1:
            ear = [
                (side * 0.05, -0.1, 0.32, 0.035),
                (side * 0.065, -0.095, 0.4, 0.022),
                (side * 0.075, -0.09, 0.46, 0.004),
            ]
            limb(ear, COAT, wide=0.45)
            # The eyes only catch the light from the exit: two glints, not a face.
            shadowless(ball(0.009, glow("#ffd890", 1.4), (side * 0.045, -0.235, 0.29)))
        ring(0.1, 0.016, COLLAR, (0, 0.0, 0.06), (65, 0, 0))
        ball((0.018, 0.008, 0.022), BRASS, (0, -0.09, 0.0))


@prop
def sleeping_dog(seed=0):
    """The same dog asleep on its side, its back to -Y, its head on its paws at -X; it lies on z = 0."""
    spine = [(0.42, 0.02, 0.17, 0.12), (0.15, 0.0, 0.19, 0.15), (-0.15, 0.02, 0.19, 0.16), (-0.34, 0.06, 0.16, 0.12)]
    limb(spine, COAT, wide=0.75)
    ball((0.16, 0.13, 0.15), COAT, (0.36, 0.04, 0.15))
    for y in 0.12, 0.2:
        limb([(0.34, y, 0.1, 0.06), (0.5, y + 0.12, 0.05, 0.035), (0.62, y + 0.14, 0.03, 0.028)], COAT)
        limb([(-0.25, y, 0.1, 0.05), (-0.42, y - 0.1, 0.04, 0.03), (-0.6, y - 0.12, 0.03, 0.028)], TAN)
    limb(
        [(0.5, 0.0, 0.14, 0.04), (0.62, -0.12, 0.06, 0.035), (0.45, -0.24, 0.03, 0.025), (0.2, -0.26, 0.03, 0.015)],
        COAT,
    )
    with thing(at=(-0.5, -0.02, 0.12), turn=(0, -8, 12 + seed * 6)):
        limb([(0.12, 0.0, 0.04, 0.09), (-0.02, 0.0, 0.02, 0.09)], COAT)
        ball((0.12, 0.095, 0.085), COAT, (-0.06, 0, 0.02))
        limb([(-0.14, 0, 0.0, 0.055), (-0.26, 0, -0.03, 0.036)], TAN)
        ball((0.02, 0.018, 0.016), plastic("#0a0808", 0.15), (-0.285, 0, -0.025))
        limb([(-0.02, -0.07, 0.07, 0.035), (0.06, -0.1, 0.02, 0.028), (0.1, -0.1, -0.05, 0.01)], COAT, wide=0.4)
        ring(0.09, 0.015, COLLAR, (0.06, 0, 0.02), (0, 90, 0))
