"""The visiting room's own fittings: the booths' phones, the vending machine and the tear-off calendar."""

from kit.materials import glass, glow, paint, plastic, printed
from kit.palette import BLACK, CHROME, RUBBER, STEEL
from kit.shapes import ball, box, cut, cylinder, limb, panel, shadowless, tube
from kit.stage import UPRIGHT, area_lamp, point_lamp, prop, thing
from props import items, lamps
from props.hardware import cable, corner_screws, screw
from props.locks import keypad

from . import pictures

PHONE_STEEL = paint("#9ca2a0", 0.5, "#3c3834", rough=0.3, metal=0.55, size=0.25)
HANDSET = plastic("#26282a", 0.35, dirt=0.3)
MACHINE_PAINT = paint("#d0561e", 0.35, "#3c2c24", rough=0.3, size=0.4)
TRIM = paint("#e8dcc0", 0.3, rough=0.3, size=0.3)
LAMP_GREEN = "#48ff70"
GLOW = "#ffc47c"
# The pages of the calendar, 0.34 by 0.47, and how far each lies in front of the next.
PAGE, LEAF = (0.34, 0.47), 0.0009


@prop
def wall_phone(mark, hand=1):
    """A booth's steel phone, its back on the wall at y = 0 and its keypad on the origin.

    The handset hangs on the left, or with `hand` -1 on the right. Named: "pad" (keys "key1" to "key9"), and "lamp"
    with its lit "glow".
    """
    box((0.27, 0.07, 0.42), PHONE_STEEL, (-0.05 * hand, -0.035, 0.07), bevel=0.012)
    corner_screws(0.27, 0.42, 0.018, 0.005, at=(-0.05 * hand, -0.07, 0.07))
    keypad(pitch=0.034, plate=STEEL, round_keys=True, name="pad", at=(0, -0.07, 0))
    plate = printed(pictures.phone_plate(mark), 0.25, 0.25)
    panel((0.058, 0.058), plate, (-0.025 * hand, -0.0712, 0.123), UPRIGHT)
    with thing("lamp", (0.04 * hand, -0.07, 0.123)):
        lamps.indicator(LAMP_GREEN, lit=False, radius=0.011)
        with thing("glow", hidden=True):
            lamps.indicator(LAMP_GREEN, radius=0.0112, watts=0.35)
    # The handset hangs in its cradle, its cord coiling down to the box.
    box((0.035, 0.03, 0.06), CHROME, (-0.15 * hand, -0.085, 0.18), bevel=0.006)
    with thing(at=(-0.15 * hand, -0.1, 0.06)):
        limb([(0, 0, -0.1, 0.017), (0, 0, 0.0, 0.013), (0, 0, 0.1, 0.017)], HANDSET, scale=(1, 0.8, 1))
        for z in -0.11, 0.11:
            ball((0.03, 0.024, 0.026), HANDSET, (0, -0.004, z))
    cord = [(-0.15 * hand, -0.1, -0.06), (-0.11 * hand, -0.095, -0.16), (-0.08 * hand, -0.07, -0.12)]
    cable(cord, 0.05, 0.006, RUBBER)


def _display_window(width, height):
    """The glazed front with its shelves of bottles. Named: "dark", the unlit backdrop, and "lights", the lit one."""
    box((width + 0.04, 0.04, height + 0.04), BLACK, (0, 0.065, 0), bevel=0.006)
    with thing("dark"):
        panel((width, height), printed(pictures.machine_backdrop(False), 0.2, 0.5), (0, 0.04, 0), UPRIGHT)
    with thing("lights", hidden=True):
        shadowless(panel((width, height), glow(GLOW, 1.4), (0, 0.039, 0), UPRIGHT))
        area_lamp(GLOW, 60, (0, -0.12, 0), (0, -2, -0.6), (width, height))
    for row, z in enumerate((-0.33, -0.11, 0.11)):
        box((width, 0.2, 0.01), CHROME, (0, -0.06, z - 0.005), bevel=0.002)
        for column in range(4):
            x = (column - 1.5) * width / 4.2
            items.pop_bottle(at=(x, -0.06, z), turn=(row * 11 + column * 37) % 40 - 20, scale=0.8)
    panel((width, height), glass("#f0f4ec", 0.7), (0, -0.17, 0), UPRIGHT)


@prop
def vending_machine():
    """A drinks machine, 0.9 wide and 1.85 high, its front at y = -0.38.

    Named: "dark" and "lights" (its two looks), "pad" (its keys), "slot", "coinsLamp" with its "glow", the "hatch"
    that the "bottle" and its "bottleKey" drop into, the "board" behind the keys, and the "cord" at the back.
    """
    body = box((0.9, 0.76, 1.85), MACHINE_PAINT, (0, 0, 0.925), bevel=0.02)
    window = box((0.58, 0.5, 0.86), MACHINE_PAINT, (-0.13, -0.38, 1.22), bevel=0)
    hatch = box((0.26, 0.3, 0.13), MACHINE_PAINT, (0.3, -0.38, 0.92), bevel=0)
    cut(body, window, hatch)
    with thing(at=(-0.13, -0.2, 1.22)):
        _display_window(0.56, 0.84)
    box((0.86, 0.02, 0.16), TRIM, (0, -0.385, 1.74), bevel=0.01)
    panel((0.74, 0.13), glow("#ffd8a0", 0.9), (0, -0.3965, 1.74), UPRIGHT)
    with thing("sign"):
        panel((0.74, 0.13), printed(pictures.machine_header(), 0.1, 0.3), (0, -0.397, 1.74), UPRIGHT)
    box((0.3, 0.02, 0.47), TRIM, (0.3, -0.385, 1.265), bevel=0.008)
    keypad(pitch=0.055, plate=STEEL, name="pad", at=(0.3, -0.395, 1.2))
    with thing("slot", (0.245, -0.395, 1.395)):
        box((0.07, 0.012, 0.09), CHROME, (0, -0.006, 0), bevel=0.004)
        box((0.008, 0.03, 0.05), BLACK, (0, -0.004, 0), bevel=0.001)
    with thing("coinsLamp", (0.36, -0.395, 1.395)):
        lamps.indicator("#ffb020", lit=False, radius=0.016)
        with thing("glow", hidden=True):
            lamps.indicator("#ffb020", radius=0.0162, watts=0.5)
    with thing("hatch", (0.3, -0.36, 0.86)):
        box((0.25, 0.16, 0.012), plastic("#1c1a1a", 0.6), (0, 0.06, 0.006), bevel=0.002)
        box((0.25, 0.01, 0.13), plastic("#1c1a1a", 0.6), (0, 0.14, 0.065), bevel=0)
        for z in -0.006, 0.136:
            box((0.29, 0.02, 0.016), CHROME, (0, -0.03, z), bevel=0.004)
        items.pop_bottle(name="bottle", at=(0.105, 0.03, 0.046), turn=(0, -90, 2), hidden=True)
        items.bottle_key(name="bottleKey", at=(0.005, -0.025, 0.02), turn=(40, 0, 12), scale=1.15, hidden=True)
        point_lamp(GLOW, 0.15, (0, 0.0, 0.1), 0.02)
    for x in -0.38, 0.38:
        cylinder(0.03, 0.03, RUBBER, (x, -0.3, 0.0), bevel=0.004)
        cylinder(0.03, 0.03, RUBBER, (x, 0.3, 0.0), bevel=0.004)
    # The back: a louvred vent, and the keypad's board, brought down on a ribbon to where a fitter can reach it.
    box((0.04, 0.004, 0.3), plastic("#b8b0a0", 0.5), (0.3, 0.382, 1.08), bevel=0.001)
    for z in range(10):
        box((0.5, 0.012, 0.015), BLACK, (-0.1, 0.381, 1.0 + z * 0.04), bevel=0.002)
    with thing("board", (0.3, 0.383, 0.8)):
        box((0.27, 0.006, 0.27), STEEL, (0, 0.002, 0), bevel=0.003)
        panel((0.24, 0.24), printed(pictures.keypad_back(), 0.25, 0.4), (0, 0.0062, 0), (90, 0, 180))
        for x in -0.12, 0.12:
            for z in -0.12, 0.12:
                screw(0.005, at=(x, 0.006, z), turn=(-90, 0, 0))


@prop
def tear_off_calendar():
    """Five pages on a board that hangs from a nail at the origin. Named: "page1" (on top) to "page5", "spring"."""
    width, height = PAGE
    box((width + 0.03, 0.008, height + 0.06), paint("#7c4a2c", 0.3, rough=0.4), (0, -0.004, -height / 2 - 0.03))
    for number in range(1, 6):
        with thing(f"page{number}"):
            panel(
                PAGE,
                printed(pictures.calendar_page(number), 0.25, 0.7),
                (0, -0.009 - (5 - number) * LEAF, -0.035 - height / 2),
                UPRIGHT,
            )
    with thing("spring"):
        for x in [index * 0.022 - 0.154 for index in range(15)]:
            tube(
                [(x - 0.003, -0.003, -0.05), (x, -0.022, -0.036), (x + 0.003, -0.003, -0.022)],
                0.0022,
                CHROME,
                bend=0.01,
            )
        box((width + 0.02, 0.01, 0.024), paint("#c85a1e", 0.3), (0, -0.01, -0.012), bevel=0.004)
    ball((0.004, 0.008, 0.004), STEEL, (0, -0.012, 0.008))
