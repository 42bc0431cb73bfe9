"""What the engine shows around a scene: the inventory, the back button, the dialogue and the level indicator."""

from functools import partial

from kit.drawing import Drawing, halo
from kit.rect import Rect
from kit.room import Room
from PIL import ImageFilter

from . import paintings, steelwork
from .bench import photograph_piece
from .figures import figure
from .pictograms import back_arrow, square_button

room = Room("engine")

COLUMN = Rect(0, 0, 100, 720)
FIRST_SLOT, SLOT_COUNT = Rect(0, 119, 100, 84), 6
HOLLOW = 86, 75


def glow_along_edge(rect):
    """Light to be added over a slot. Its middle stays clear, so that the item keeps its own colours."""
    light = Drawing(rect.w, rect.h)
    light.rectangle(7, 6, rect.w - 13, rect.h - 12, line="#ffa8409c", width=4, radius=9)
    return light.image().filter(ImageFilter.GaussianBlur(5))


@room.scene("InventoryView")
def inventory(shot):
    slot_ys = [COLUMN.centre[1] - FIRST_SLOT.centre[1] - slot * FIRST_SLOT.h for slot in range(SLOT_COUNT)]
    column = partial(steelwork.inventory_column, COLUMN.w, COLUMN.h, HOLLOW, slot_ys)
    photograph_piece(shot, "background12", COLUMN, column, density=2.5, light=0.95, sheen=0.25)

    last = (SLOT_COUNT - 1) * FIRST_SLOT.h
    behind, over = Rect(0, 117 + last, 100, 88), Rect(1, 118 + last, 98, 86)
    photograph_piece(shot, "selectedItemBackground6", behind, partial(steelwork.lit_slot, *HOLLOW))
    shot.drawn("selectedItemForeground6", glow_along_edge(over), over)
    for slot in range(1, SLOT_COUNT):
        for name in "selectedItemBackground", "selectedItemForeground":
            shot.repeat(f"{name}{slot}", f"{name}6", (0, (slot - SLOT_COUNT) * FIRST_SLOT.h))

    frame = Rect(2, 117, 96, 508)
    outline = Drawing(frame.w, frame.h, density=1)
    outline.rectangle(1, 1, frame.w - 2, frame.h - 2, line="#ffffff30", radius=10)
    shot.drawn("foreground", outline, frame)


@room.scene("SceneSurround")
def surround(shot):
    upright = Rect(0, 0, 60, 720)
    build = partial(steelwork.plain_upright, upright.w, upright.h)
    photograph_piece(shot, "upright", upright, build, density=2.5, light=0.7, sheen=0.2)


@room.scene("LevelNumberView")
def level_number(shot):
    plate = Rect(0, 0, 100, 40)
    for name, face in ("background", steelwork.RED_FACE), ("bottom", steelwork.SLATE_FACE):
        photograph_piece(shot, name, plate, partial(steelwork.button, plate.w, plate.h, face, 3, 2), density=2)
    for level in range(1, 19):
        shot.drawn(f"n{level}", figure(str(level), plate), plate)
    shot.drawn("nSpecial", figure("?", plate), plate)


@room.scene("SkinPictures")
def skin(shot):
    paintings.portrait(shot, "ActorPortrait")
    photograph_piece(shot, "BackButton", Rect(0, 0, 82, 82), partial(square_button, back_arrow, 70), shadow=1.8)
    dialogue = partial(steelwork.strapped_panel, 624, 130, strap=9)
    photograph_piece(shot, "DialogBackground", Rect(0, 0, 624, 130), dialogue, density=2.5, sheen=0.35)
    ring = Drawing(48, 48)
    ring.circle(24, 24, 24, halo((24, 24), 24, "#ffd89000", "#ffd89020", "#ffe8b8", "#ffd89000"))
    shot.drawn("FocusPoint", ring, Rect(0, 0, 48, 48))
