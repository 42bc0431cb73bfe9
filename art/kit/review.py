"""Sheets for looking at the work: a proof of each scene in all its states, and a contact sheet of each room."""

import re

from PIL import Image, ImageChops, ImageDraw, ImageFont

from .paths import work_folder
from .rect import BUTTONS, SAFE_VIEW, SCENE, SLOT, Rect

WIDTH = 1320
GROUND = "#30343c"
FONT = ImageFont.truetype("LiberationSans-Bold.ttf", 13)
LATER_STATE = re.compile(r"_[a-z]([2-9]|\d\d)$")


def _compose(shot, names, view, width):
    """The named pictures laid over each other as the game does it, seen through the rectangle `view`."""
    scale = width / view.w
    canvas = Image.new("RGBA", (width, round(view.h * scale)), GROUND)
    for name in names:
        picture = shot.album.load(f"{shot.document}_{shot.sources.get(name, name)}")
        if picture and name in shot.layout:
            place = Rect(*(v * scale for v in Rect(*shot.layout[name]["rect"]).shifted(-view.x, -view.y))).whole()
            picture = picture.resize((max(1, place.w), max(1, place.h)), Image.LANCZOS)
            if name in shot.additive:
                picture = ImageChops.add(
                    canvas.crop((place.x, place.y, place.right, place.bottom)), picture.convert(canvas.mode)
                )
            canvas.paste(picture, place[:2], picture.convert("RGBA"))
    return canvas.convert("RGB")


def _labelled(picture, text, at=(3, 1), colour="white"):
    ImageDraw.Draw(picture).text(at, text, colour, FONT, stroke_width=2, stroke_fill="black")
    return picture


def _with_areas(shot, picture):
    pen, scale = ImageDraw.Draw(picture), picture.width / SCENE.w

    def outline(rect, colour):
        pen.rectangle([edge * scale for edge in (rect.x, rect.y, rect.right, rect.bottom)], outline=colour)

    for rect, colour in (SAFE_VIEW, "white"), *((button, "#ff5050") for button in BUTTONS):
        outline(rect, colour)
    for name, entry in shot.layout.items():
        if "polygon" in entry:
            pen.polygon([(x * scale, y * scale) for x, y in entry["polygon"]], outline="#30ffb0")
        elif "rect" in entry and name not in shot.beneath:
            outline(rect := Rect(*entry["rect"]), "#ffd040")
            _labelled(picture, name.removesuffix("_area"), (rect.x * scale + 2, rect.y * scale), "#ffd040")
    return picture


def _flow(tiles):
    """Pictures in rows, from left to right."""
    places, x, y, bottom = [], 0, 0, 1
    for tile in tiles:
        if x + tile.width > WIDTH:
            x, y = 0, bottom
        places.append((x, y))
        x, bottom = x + tile.width, max(bottom, y + tile.height)
    sheet = Image.new("RGB", (WIDTH, bottom), "black")
    for tile, place in zip(tiles, places):
        sheet.paste(tile, place)
    return sheet


def _state_tiles(shot, width):
    tiles, ground = [], ["background"]
    for name in (name for name in shot.beneath if name in shot.layout and name not in (*ground, *shot.sources)):
        rect = Rect(*shot.layout[name]["rect"])
        side = max(rect.w, rect.h * 1.3, 100) * 1.15
        view = SLOT if rect == rect & SLOT else Rect.centred(rect.centre, side, side / 1.3)
        small = LATER_STATE.search(name) or view == SLOT
        tiles.append(
            _labelled(_compose(shot, [*ground, *shot.beneath[name], name], view, width // 2 if small else width), name)
        )
    return tiles


def _overviews(shot, width):
    if "background" not in shot.layout and not any(name not in shot.beneath for name in shot.layout):
        return []
    everything = [name for name in shot.beneath if not LATER_STATE.search(name)]
    return [_compose(shot, names, SCENE, width) for names in (["background"], everything)]


def write_proof(shot, folder):
    """The scene with all its pictures, large; then its bare background with the areas; then each picture."""
    tiles = []
    if views := _overviews(shot, WIDTH):
        tiles = [views[1], _with_areas(shot, views[0].resize((WIDTH // 2, views[0].height // 2), Image.LANCZOS))]
        tiles = [tiles[0], _flow([tiles[1], _with_areas(shot, _overviews(shot, WIDTH // 2)[1])])]
    _flow(tiles + _state_tiles(shot, WIDTH // 5)).save(work_folder(folder) / f"{shot.document}.jpg", quality=88)


def write_contact_sheet(name, shots, folder):
    """Every scene of a room, bare and with all its pictures."""
    tiles = [_labelled(view, shot.document) for shot in shots for view in _overviews(shot, WIDTH // 4)]
    _flow(tiles).save(work_folder(folder) / f"{name}.jpg", quality=88)
