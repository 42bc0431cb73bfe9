"""The buttons over a level, and the diamond counter. The game puts each one's origin into a corner of the screen."""

from functools import partial

from kit.drawing import Drawing, halo
from kit.rect import Rect
from kit.room import Room
from kit.shapes import arc

from . import pictograms, steelwork
from .bench import photograph_piece
from .figures import figure

room = Room("screens")

BUTTON = Rect(0, 0, 80, 80)
COUNTER = Rect(0, 0, 150, 80)
DIAMOND = Rect(16, 14, 52, 52)
COUNT = Rect(74, 22, 54, 36)


def shine():
    rays = Drawing(120, 120, density=1)
    tips = [point for pair in zip(arc(60, steps=8), arc(7, 22.5, 382.5, 8)) for point in pair]
    with rays.at(60, 60):
        rays.polygon(tips, halo((0, 0), 60, "#ffffff", "#b8e8ff00"))
    return rays


def diamond_counter(shot, name):
    photograph_piece(
        shot, name + "_background", COUNTER, partial(steelwork.framed_plate, 138, 68, steelwork.SLATE_FACE)
    )
    shot.drawn(name + "_container", Drawing(4, 4, "#101318"), COUNT)
    for count in range(16):
        shot.drawn(f"{name}_number1{count or ''}", figure(str(count), COUNT), COUNT)
    for part in "_flyingDiamond", "_Layer10":
        photograph_piece(shot, name + part, DIAMOND, partial(steelwork.diamond, 22), density=2)
    shot.repeat(name + "_target", name + "_flyingDiamond")
    shot.drawn(name + "_shines_shine3", shine(), DIAMOND.grown(34))
    for number in 2, 1:
        shot.repeat(f"{name}_shines_shine{number}", name + "_shines_shine3")


@room.scene("OverlayView")
def overlay(shot):
    signs = {
        "buttonHelp": pictograms.question_mark,
        "buttonMenu": pictograms.three_bars,
        "buttonMoreGames": pictograms.three_tiles_and_a_plus,
    }
    for name, sign in signs.items():
        photograph_piece(shot, name, BUTTON, partial(pictograms.square_button, sign), shadow=1.8)
    diamond_counter(shot, "buttonDiamonds")
