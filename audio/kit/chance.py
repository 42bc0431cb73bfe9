"""Randomness that is the same at every render."""

import random


def chance(*settings):
    """A generator seeded by a gesture's own settings: editing one recipe never alters another."""
    return random.Random(repr(settings))
