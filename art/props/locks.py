"""Combination drums and keypads, and the pictures and areas that their close-ups need.

Both are centred on their origin with their back at y = 0. Shoot them `head_on` wherever a scene reuses pictures.
"""

from math import cos, sin

from kit.drawing import SANS, Drawing, gradient, halo
from kit.materials import cloth, metal, printed, screen
from kit.palette import BLACK, BRASS, STEEL
from kit.shapes import box, cut, lathe, lettering, panel, sheet, slab
from kit.stage import UPRIGHT, hide, prop, show, thing

from . import emblems
from .hardware import corner_screws

IVORY = "#e6dcc0"


def figures(first=1, colour=emblems.INK, font=SANS):
    """Faces for `drums` that count up from `first`."""
    return lambda d, state: d.text(str(first + state - 1), 0, 0, 92, colour, font)


def _drum_face(face, state, states, colour):
    """What is seen of a drum that stands on `state`: that face, and the edges of its neighbours."""
    d = Drawing(110, 190, colour, density=3)
    for step in -1, 0, 1:
        with d.at(55, 95 + 108 * step):
            face(d, (state - 1 + step) % states + 1)
            d.line([(-55, 54), (55, 54)], "#00000060", 2)
    d.rectangle(0, 0, 110, 190, gradient((0, 0), (0, 190), "#000000d0", *["#00000000"] * 3, "#000000d0"))
    return printed(d, age=0.35, rough=0.35)


def _drum(faces, pitch, rims):
    def curved(left, right, radius):
        def point(u, v):
            angle = (v - 0.5) * 1.4
            return (
                (left + (right - left) * u) * pitch,
                (0.72 - radius * cos(angle)) * pitch,
                radius * sin(angle) * pitch,
            )

        return point

    for state, material in enumerate(faces, 1):
        with thing(f"face{state}", hidden=state > 1):
            sheet(curved(-0.36, 0.36, 0.98), material, steps=(1, 16))
    for side in -1, 1:
        sheet(curved(side * 0.355, side * 0.41, 0.985), rims, steps=(1, 16), thickness=pitch * 0.03)
        for notch in range(-6, 7):
            at = curved(side * 0.385, side * 0.385, 1)(0, 0.5 + notch / 14)
            box((pitch * 0.05, pitch * 0.03, pitch * 0.04), rims, at, (-notch * 5.7, 0, 0), bevel=pitch * 0.006)


@prop
def drums(count, states=9, face=None, pitch=0.04, plate=BRASS, colour=IVORY, rims=STEEL, headroom=0.0):
    """A row of `count` drums, `pitch` apart, in a plate (count + 0.9) * pitch wide and 1.9 * pitch high.

    `face(drawing, state)` draws a state (from 1) about the origin, within -45 to 45; the default is the figures from 1.
    `headroom` makes the plate that many metres taller above, for emblems: its front is at y = -0.22 * pitch.
    The drums are the things "drum1" (leftmost) and so on. Each stands on state 1; see `dialled`.
    """
    width, height, depth = (count + 0.9) * pitch, 1.9 * pitch + headroom, 0.22 * pitch
    places = [(index - (count - 1) / 2) * pitch for index in range(count)]
    front = box((width, depth, height), plate, (0, -depth / 2, headroom / 2), bevel=pitch * 0.035)
    cut(front, *(box((pitch * 0.86, pitch, pitch * 1.22), plate, (x, 0, 0), bevel=0) for x in places))
    box((count * pitch, pitch * 0.02, pitch * 1.3), BLACK, (0, -pitch * 0.015, 0), bevel=0)
    corner_screws(width, height, pitch * 0.22, pitch * 0.1, at=(0, -depth, headroom / 2))
    for side in -1, 1:
        pointer = [(0, 0), (side * 0.2, 0.13), (side * 0.2, -0.13)]
        slab(pointer, 0.03, BLACK, (side * (count / 2 + 0.02) * pitch, -depth, 0), UPRIGHT, pitch, bevel=0)
    faces = [_drum_face(face or figures(), state, states, colour) for state in range(1, states + 1)]
    for number, x in enumerate(places, 1):
        with thing(f"drum{number}", (x, 0, 0)):
            _drum(faces, pitch, rims)


def dialled(drum, state):
    """The changes that turn a drum, such as "drum2" or "box/drum2", to a state."""
    return [hide(f"{drum}/face1"), show(f"{drum}/face{state}")]


def drum_pictures(shot, count, states=9, shared=True, part="s", inside="", bounds=True):
    """Makes `lock1_s1` and all the others of a scene from the set's `drums`.

    If `shared`, only the last drum is rendered, the others repeat it, and each gets its `_bounds` unless `bounds` is
    false, as in a wider view that only shows the lock. `part` is what stands before the state's number; `inside`
    names the lock, as "box/", where the set has several.
    """
    last = f"{inside}drum{count}"
    for number in range(count, 0, -1):
        drum = f"{inside}drum{number}"
        repeated = shared and number < count
        shift = shot.shift(last, drum)
        for state in range(1, states + 1):
            name = f"lock{number}_{part}{state}"
            if repeated:
                shot.repeat(name, f"lock{count}_{part}{state}", shift)
            else:
                shot.cutout(name, drum, *dialled(drum, state), occluded=True)
        if shared and bounds:
            shot.place(f"lock{number}_bounds", shot.rect(drum).grown(2))


def _display(slots, pitch, light):
    width, height = pitch * 3.1, pitch * 0.95
    step = min(pitch * 0.62, (width - pitch * 0.24) / slots)
    bezel = box((width + pitch * 0.16, pitch * 0.1, height + pitch * 0.16), BLACK, bevel=pitch * 0.02)
    cut(bezel, box((width, pitch, height), BLACK, bevel=0))
    d = Drawing(width / pitch * 100, 95, "#070908", density=3)
    d.rectangle(0, 0, d.width, 95, gradient((0, 0), (0, 95), light + "10", light + "2c"))
    for slot in range(slots):
        x = (slot - (slots - 1) / 2) * step
        emblems.segments(d, d.width / 2 + x / pitch * 100, 47.5, 68, light + "1e", figure=8)
        with thing(f"slot{slot + 1}", (x, -pitch * 0.02, 0), hidden=True):
            panel((pitch * 0.6, pitch * 0.9), BLACK, turn=UPRIGHT)
    panel((width, height), screen(d), (0, -pitch * 0.01, 0), UPRIGHT)


@prop
def keypad(slots=0, pitch=0.03, plate=STEEL, keys=None, ink=emblems.INK, light="#ff5a30", round_keys=False):
    """Keys 1 to 9, `pitch` apart and key 5 on the origin, in a plate 4 * pitch square.

    With `slots` the plate is 1.4 * pitch taller above, for a display of that many places that shines in `light`.
    The things are "key1" to "key9" and "slot1" onwards.
    """
    headroom, depth = 1.4 * pitch if slots else 0, pitch * 0.16
    box((4 * pitch, depth, 4 * pitch + headroom), plate, (0, -depth / 2, headroom / 2), bevel=pitch * 0.05)
    corner_screws(4 * pitch, 4 * pitch + headroom, pitch * 0.22, pitch * 0.09, at=(0, -depth, headroom / 2))
    caps = keys or metal("#d8d4c8", 0.42, size=0.1)
    for index in range(9):
        with thing(f"key{index + 1}", ((index % 3 - 1) * pitch, -depth, (1 - index // 3) * pitch)):
            for side, height, material in (0.92, 0.02, BLACK), (0.82, 0.2, caps):
                _key_cap(pitch * side, pitch * height, material, round_keys)
            lettering(str(index + 1), pitch * 0.72, cloth(ink), (0, -pitch * 0.203, 0), UPRIGHT)
    if slots:
        with thing(at=(0, -depth, pitch * 2.35)):
            _display(slots, pitch, light)


def _key_cap(side, height, material, round_key):
    profile = [(side / 2, 0), (side / 2, height * 0.6), (side * 0.43, height), (side * 0.41, height), (0, height)]
    lathe(profile, material, turn=UPRIGHT, square=2 if round_key else 7, sides=64)


def _lit_figure(figure, light):
    d = Drawing(60, 90, density=4)
    d.circle(30, 45, 30, halo((30, 45), 30, light + "50", light + "00"))
    emblems.segments(d, 30, 45, 68, light, figure=figure, centred_one=False)
    return d


def _key_flash(light):
    d = Drawing(100, 100)
    d.circle(50, 50, 50, halo((50, 50), 50, light + "90", light + "98", light + "a0", light + "50", light + "00"))
    return d


def keypad_pictures(shot, slots=0, light="#ff5a30", blink=None, inside=""):
    """Makes the areas `button1` to `button9` of the set's `keypad`, and with `slots` all of `display1_s1` onwards.

    `blink` is "drawn" in the scene that owns `blink9`, and "borrowed" in those that reuse it; both place `blink1` to
    `blink9`. `inside` names the keypad, as "leftPhone/", where the set has several.
    """
    for number in range(9, 0, -1):
        key = shot.rect(f"{inside}key{number}")
        shot.area(f"button{number}", key.grown(key.w * 0.03))
        flash = key.grown(key.w * 0.2)
        if blink == "drawn" and number == 9:
            shot.drawn("blink9", _key_flash(light), flash)
        elif blink:
            shot.place(f"blink{number}", flash)
    for slot in range(slots, 0, -1):
        window = shot.rect(f"{inside}slot{slot}")
        shift = shot.shift(f"{inside}slot{slots}", f"{inside}slot{slot}")
        for figure in range(1, 10):
            if slot == slots:
                shot.drawn(f"display{slot}_s{figure}", _lit_figure(figure, light), window)
            else:
                shot.repeat(f"display{slot}_s{figure}", f"display{slots}_s{figure}", shift)
