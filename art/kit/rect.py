"""Rectangles in a document's units, and the parts of a scene that a player can always see and reach."""

from typing import NamedTuple

import numpy as np


class Rect(NamedTuple):
    x: float
    y: float
    w: float
    h: float

    @classmethod
    def between(cls, left, top, right, bottom):
        return cls(left, top, max(0, right - left), max(0, bottom - top))

    @classmethod
    def around(cls, points):
        return cls.between(*np.min(points, 0).tolist(), *np.max(points, 0).tolist())

    @classmethod
    def centred(cls, centre, w, h):
        return cls(centre[0] - w / 2, centre[1] - h / 2, w, h)

    @property
    def right(self):
        return self.x + self.w

    @property
    def bottom(self):
        return self.y + self.h

    @property
    def centre(self):
        return self.x + self.w / 2, self.y + self.h / 2

    def grown(self, margin):
        return Rect.centred(self.centre, self.w + 2 * margin, self.h + 2 * margin)

    def at_least(self, side):
        return Rect.centred(self.centre, max(side, self.w), max(side, self.h))

    def shifted(self, x, y):
        return Rect(self.x + x, self.y + y, self.w, self.h)

    def whole(self):
        return Rect.between(*(round(edge) for edge in (self.x, self.y, self.right, self.bottom)))

    def __and__(self, other):
        left, top = max(self.x, other.x), max(self.y, other.y)
        return Rect.between(left, top, min(self.right, other.right), min(self.bottom, other.bottom))

    def __or__(self, other):
        return Rect.around([self[:2], other[:2], (self.right, self.bottom), (other.right, other.bottom)])

    def without(self, other):
        """The largest part of this rectangle that keeps clear of `other`."""
        common = self & other
        if not common.w * common.h:
            return self
        parts = [
            Rect.between(self.x, self.y, other.x, self.bottom),
            Rect.between(other.right, self.y, self.right, self.bottom),
            Rect.between(self.x, self.y, self.right, other.y),
            Rect.between(self.x, other.bottom, self.right, self.bottom),
        ]
        return max(parts, key=lambda part: part.w * part.h)


SCENE = Rect(0, 0, 1036, 720)
SAFE_VIEW = Rect(88, 90, 860, 540)
# Where the back button and the corner buttons can lie, over all shapes of window.
BUTTONS = Rect(88, 560, 78, 70), Rect(88, 90, 76, 68), Rect(792, 90, 156, 68)
SLOT = Rect(0, 0, 100, 84)
