"""The game's icon on the desktop: the prison's crest in brass on a riveted plate."""

from functools import partial

from kit.materials import printed
from kit.rect import Rect
from kit.room import Room
from kit.shapes import panel
from props import emblems

from .bench import MM, photograph_piece
from .steelwork import FACE_TOP, SLATE_FACE, at, button

room = Room("desktop")

SIDE = 128
BRASS_INK = "#e8b868"


def crested_plate(side):
    button(side, side, SLATE_FACE, rim=7, rivet_radius=4.2)
    crest = emblems.alone(emblems.crest, BRASS_INK)
    reach = side * 0.74
    panel((reach * MM, reach * MM), printed(crest, age=0.15, rough=0.35), at(0, 0, FACE_TOP + 0.3))


@room.scene("AppIcon")
def icon(shot):
    photograph_piece(shot, "icon", Rect(0, 0, SIDE, SIDE), partial(crested_plate, SIDE - 6), shadow=3, density=2)
