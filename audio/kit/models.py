"""The models of `audio/orchestra`, with names for their settings.

A force is a curve, and so may be any pitch, rate or centre. A contact is in milliseconds:
0.1 is steel on steel, 1 a wooden mallet, 5 a boot.
"""

import math

from kit.curves import PUSH, STEADY
from studio.sound import Cue, Sound, Take


def strike(body, contact, grit):
    return _play("Strike", 0.03, _ring(body), _table(body), contact / 1000, grit)


def slip(body, seconds, rate, force=PUSH, unrest=0.25):
    return _play("Slip", seconds, _ring(body), _table(body), _curve(rate), force, unrest)


def scrape(body, seconds, force=PUSH, bumps=120, brightness=3000):
    return _play("Scrape", seconds, _ring(body), _table(body), force, bumps, brightness)


def grains(seconds, density, band, force=PUSH, ring=0.0012):
    return _play("Grains", seconds, ring, density, force, *band, ring)


def bow(body, seconds, pitch, force):
    return _play("Bow", seconds, _ring(body), _table(body), pitch, force)


def air(seconds, centre, force=PUSH, width=1, flutter=0.3, flutter_rate=20):
    return _play("Air", seconds, 0.02, _curve(centre), force, width, flutter, flutter_rate)


def bubbles(seconds, density, band, force=PUSH):
    return _play("Bubbles", seconds, 0.15, density, force, *band)


def blast(seconds, front, roar):
    return _play("Blast", seconds, 0, front, roar)


def voice(seconds, pitch, mouth, force=PUSH, scale=1, rasp=0.1):
    return _play("Voice", seconds, 0.03, _curve(pitch), force, _curve(mouth), scale, rasp)


def tone(seconds, pitch, force=STEADY, brightness=0.3, breath=0):
    return _play("Tone", seconds, 0, _curve(pitch), force, brightness, breath)


def engine(seconds, rate, load, exhaust):
    return _play("Engine", seconds, 0.02, _curve(rate), load, exhaust)


def _play(model, seconds, ring, *settings):
    return Sound((Cue(Take(model, seconds, ring, settings)),))


def _curve(value):
    return value if isinstance(value, tuple) else (value, value)


def _ring(body):
    return max(mode.ring for mode in body)


def _table(body):
    total = math.hypot(*(mode.gain for mode in body))
    return tuple(value for mode in body for value in (mode.pitch, mode.ring, mode.gain / total))
