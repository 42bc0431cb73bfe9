"""Shapes for a force that changes. A curve is a tuple of values spread evenly over an action."""

_STEPS = [step / 96 for step in range(97)]


def _shape(rise, fall, bend=1):
    return tuple(round(min(1, time / rise, ((1 - time) / fall) ** bend), 4) for time in _STEPS)


BURST = _shape(rise=0.02, fall=0.98, bend=3)
FADE = _shape(rise=0.04, fall=0.9, bend=1.5)
PUSH = _shape(rise=0.15, fall=0.5)
SWELL = _shape(rise=0.45, fall=0.55, bend=1.5)
GATHER = _shape(rise=0.85, fall=0.1)
STEADY = _shape(rise=0.04, fall=0.1)
