"""The band. An instrument turns a pitch and a length in seconds into a sound."""

import math

from kit.chance import chance
from kit.impacts import hit, thud
from kit.materials import Mode, wood
from kit.models import bow, strike
from studio.sound import layers

# The air and wood resonances of a cello, and the crowd of weaker ones above them.
CELLO_BODY = (
    Mode(98, 0.1, 0.25),
    Mode(175, 0.08, -0.5),
    Mode(215, 0.07, 0.55),
    Mode(305, 0.04, -0.6),
    Mode(405, 0.035, 0.9),
    *(Mode(520 * 1.105**step, 0.03 / 1.05**step, (-1.01) ** step) for step in range(22)),
)
VIOLA_BODY = tuple(mode._replace(pitch=mode.pitch * 1.7) for mode in CELLO_BODY)
BOW_STROKE = (0, 0.45, 0.75, 0.92, 1, 0.9, 0.7, 0.35, 0)
LEGATO_STROKE = (0, 0.75, 0.95, 1, 1, 0.95, 0.85, 0.5, 0)


def _partials(pitch, ring, stiffness, point, damping):
    """A stiff string's overtones run sharp, and those with a node at `point` are not excited."""
    for number in range(1, 31):
        partial = pitch * number * math.sqrt(1 + stiffness * number**2)
        if partial < 7000:
            decay = ring / (1 + 0.06 * number + (partial / damping) ** 2)
            yield Mode(partial, decay, math.sin(math.pi * number * point) / number**0.9)


def piano(pitch, seconds):
    """A felted upright. A note's strings start in step and die fast, then drift apart and sing."""
    dice = chance(pitch)
    ring = min(14 * (220 / pitch) ** 0.5, 3 + 2.2 * seconds)
    stiffness = 0.00012 + 0.0004 * (pitch / 440) ** 1.5
    modes = []
    for partial in _partials(pitch, ring, stiffness, point=0.122, damping=2400):
        gain = partial.gain * dice.uniform(0.6, 1.2) * min(1, partial.pitch / 160)
        modes.append(Mode(partial.pitch, partial.ring * 0.28, gain))
        for detuning in (-dice.uniform(0.0002, 0.0005), dice.uniform(0.0003, 0.0008)):
            modes.append(Mode(partial.pitch * (1 + detuning), partial.ring, gain * dice.uniform(0.15, 0.4)))
    hammer = 0.75 * (440 / pitch) ** 0.3
    note = layers(strike(tuple(modes), hammer, grit=0), hit(wood(95, 0.25), 1.6).at(0, -23))
    return note.panned(max(-0.4, min(0.4, math.log2(pitch / 330) * 0.2)))


def vibraphone(pitch, seconds):
    """Its bars are carved so that the overtones lie near four and ten times the pitch."""
    ring = 3.5 + seconds
    bar = (
        Mode(pitch, ring, 1),
        Mode(pitch + 3.8, ring, 0.16),
        Mode(pitch * 3.99, ring / 4, 0.7),
        Mode(pitch * 9.92, ring / 14, 0.5),
    )
    return layers(strike(bar, 240 / pitch, grit=0), thud(310, 1.5).at(0, -24)).panned(0.35)


def plucked_bass(pitch, seconds):
    string = tuple(_partials(pitch, 1.6 + seconds, 0.00004, point=0.21, damping=520))
    return layers(strike(string, 1.1, grit=0), hit(wood(68, 0.2), 2.2).at(0, -13)).panned(-0.15)


def cellos(pitch, seconds):
    return bow(CELLO_BODY, seconds + 0.35, pitch, LEGATO_STROKE).panned(0.2)


def low_strings(pitch, seconds):
    return bow(CELLO_BODY, seconds + 1.3, pitch, BOW_STROKE).panned(0.3)


def high_strings(pitch, seconds):
    return bow(VIOLA_BODY, seconds + 1.3, pitch, BOW_STROKE).panned(-0.4)


def timpani(pitch, seconds):
    """The kettle pulls a drumhead's modes nearly into tune."""
    ratios = (1, 1.5, 1.98, 2.44, 2.9, 3.36, 3.82)
    head = tuple(Mode(pitch * ratio, (1.5 + seconds / 2) / ratio, 1 / ratio) for ratio in ratios)
    return layers(strike(head, 3, grit=0.3), thud(pitch * 0.8, 4).at(0, -4))


def clock(pitch, _seconds):
    return hit(wood(pitch, 0.07), 0.4).panned(-0.5)
