"""Reads lines of music.

Bars are divided by "|". An event is a note such as "Bb4", a chord such as "D3+F3+A3" or a rest
"-", followed by ":" and its length in beats unless that is 1.
"""

import math

from kit.chance import chance
from studio.sound import layers

BEAT = 1.0
BEATS_PER_BAR = 4
BAR = BEAT * BEATS_PER_BAR

SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
CHORD_SPREAD = 0.03


def play(instrument, line, level=0, arch=3):
    """Plays a line as a person would: a little late, a little uneven, and in one long breath.

    The middle of the line is `arch` decibels louder than its ends.
    """
    dice = chance(line)
    bars = line.split("|")
    notes = []
    for beat, names, beats in _events(bars):
        phrasing = arch * math.sin(math.pi * beat / (len(bars) * BEATS_PER_BAR))
        for index, name in enumerate(names):
            time = beat * BEAT + index * CHORD_SPREAD + dice.uniform(0, 0.025)
            note = instrument(_pitch(name), beats * BEAT)
            notes.append(note.at(time, level + phrasing + dice.uniform(-1.2, 1.2)))
    return layers(*notes)


def _events(bars):
    beat = 0
    for number, bar in enumerate(bars, start=1):
        for event in bar.split():
            names, _, length = event.partition(":")
            beats = float(length or 1)
            if names != "-":
                yield beat, names.split("+"), beats
            beat += beats
        if beat != number * BEATS_PER_BAR:
            raise ValueError(f"the bar '{bar.strip()}' does not have {BEATS_PER_BAR} beats")


def _pitch(name):
    letter, accidental, octave = name[0], name[1:-1], int(name[-1])
    semitones = SEMITONES_FROM_A[letter] + {"": 0, "#": 1, "b": -1}[accidental]
    return round(440 * 2 ** (octave - 4 + semitones / 12), 3)
