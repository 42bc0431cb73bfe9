#!/usr/bin/python3
"""Says where on a window of the size the middle of an object of the art's layout is shown, as the game places it."""

import json
import sys
from pathlib import Path

# The menus show the middle of their canvas, a little too large; the rooms fill what the inventory leaves.
CANVAS, MENU_SHOWS, OVERSCAN = (1136, 720), (960, 540), 1.002
CONTENT, SCENE_SHOWS, INVENTORY, REFERENCE_SCREEN = (1036, 720), (860, 540), 100, (960, 640)


def transform(width, height, shows, canvas, inventory=0, overscan=1.0):
    general = min(width / REFERENCE_SCREEN[0], height / REFERENCE_SCREEN[1])
    view = (width - inventory * general, height)
    scale = min(view[0] / shows[0], view[1] / shows[1]) * overscan
    scroll = [(whole - side / scale) / 2 for whole, side in zip(canvas, view)]
    return lambda x, y: ((x - scroll[0]) * scale, (y - scroll[1]) * scale)


def main():
    art, width, height, document, name = Path(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), *sys.argv[4:]
    screens = json.loads((art / "screens" / "layout.json").read_text())
    if document in screens:
        place, objects = transform(width, height, MENU_SHOWS, CANVAS, overscan=OVERSCAN), screens[document]
    else:
        place, objects = transform(width, height, SCENE_SHOWS, CONTENT, INVENTORY), None
        for layout in art.glob("room*/layout.json"):
            objects = objects or json.loads(layout.read_text()).get(document)
    x, y, w, h = objects[name]["rect"]
    print(*(round(value) for value in place(x + w / 2, y + h / 2)))


if __name__ == "__main__":
    main()
