"""The inventory's icons: how each item is turned for its portrait."""

import re
from functools import partial

from kit.room import Room
from kit.studio import icon
from props import items

# A pose is a spin about the item's own upright, a tip towards the viewer and a lean in the picture, in degrees.
DIAGONAL = (0, 55, 36)
FLAT = (-12, 58, 8)
FACE = (0, 62, -14)
STANDING = (-25, 20, 0)
LEANING = (-12, 14, -16)

POSES = {
    DIAGONAL: """screwdriver chisel nightstick usb ventKey pliers wireBrush soapKey
        toiletKey crowbar wrench smallPipes bigPipe torch bottleKey knife lockPick""",
    FLAT: """paper cloth2 rope paper2 storageCardDirty storageCardClean soapPressed paperZoom2 paperZoom3 wires fuse""",
    FACE: "trolleyWheel vaveCircle vaveTriangle vaveSquare coin1 coin2 coin3",
    STANDING: "rock bricks1 bricks2 accumulator accumulatorCharged fixedTire",
    LEANING: "acidBlue acidGreen acidCombo bomb bottlesFull pump",
    (0, 12, -38): "greenBulb redBulb whiteBulb",
    (-8, 16, 0): "emptyTire pills bottlesCollect bottlesTorch armoryBullets",
    (-25, 36, 0): "smallRocks cloth1 brickBoss powder",
    (18, 42, 8): "soap matches paperZoom1",
    # The shiv leans the other way from the knife, and the bent brush lies flat to show its hook.
    (0, 55, -36): "shiv",
    (-30, 64, 24): "wireBrushBend",
    (10, 36, 6): "pot ductTape hotdogSleep",
    (0, 40, 26): "hotdog",
    (0, 42, 30): "chiselRock",
    (20, 55, -10): "duct",
    (0, 15, 32): "toothbrush",
    (0, 10, 14): "ovenPaperSmoke",
    (-12, 68, 14): "gun",
    (-38, 14, -14): "trolley lpgOnTrolley",
    (-22, 10, -24): "ladder",
}

# What an item needs to be recognised at the size of a slot.
TOUCHES = {
    "hotdogSleep": {"snoring": True},
    "ladder": {"height": 1.1, "width": 0.44},
    "trolley": {"height": 0.76},
    "lpgOnTrolley": {"height": 0.82},
    "torch": {"scale": (1, 1.35, 1.35)},
    "bigPipe": {"length": 0.6},
    "bottlesCollect": {"toppled": True},
    "wireBrush": {"scale": (1, 1.5, 1.5)},
    "wireBrushBend": {"scale": (1, 1.5, 1.5)},
    "wires": {"scale": (1, 1, 1.8)},
    "bottlesTorch": {"lit": True},
    "accumulatorCharged": {"sparking": True},
}


@Room("items").scene("Room1Items")
def catalogue(shot):
    for pose, names in POSES.items():
        for name in names.split():
            model = getattr(items, re.sub("([A-Z])", r"_\1", name).lower())
            icon(shot, name, partial(model, **TOUCHES.get(name, {})), *pose)
