"""Room 4, the laundry and the roof outside its window: white tile and copper; slate under the moon."""

from kit.room import Room
from kit.stage import hide, rotate, show

from .laundry import AIRER, SHELF, WINDOW, WINDOW_SIZE, laundry
from .roof import DROP, FLAT, HATCH, PILE, RING, STACK, WALL_TOP, WALL_Y, roof

room = Room("room04")

ACIDS = "acidBlue", "acidGreen"
CLOTHS = "cloth1", "cloth2"
ACID_POURED = hide("window/bars"), show("window/eaten")
WINDOW_OPENED = (rotate("window/sash", 72),)
BRICKS_STACKED = hide("loose"), show("stack1", "stack2")


def _window_pictures(shot, reach):
    """The bars eaten away, then the casement swung out: one sequence, in the laundry and at the window."""
    width, height = WINDOW_SIZE
    pane = shot.rect((WINDOW[0] - width / 2, 0, WINDOW[1]), (WINDOW[0] + width / 2, 0.24, WINDOW[1] + height))
    shot.picture("acidPlaced", *ACID_POURED, within=pane.grown(reach))
    shot.picture("windowOpen", *WINDOW_OPENED, over="acidPlaced", within=pane.grown(reach))
    return pane


@room.scene("Room4Main", laundry)
def main(shot):
    shot.camera((0.55, -4.0, 1.6), (-0.1, 0, 1.33), lens=24)
    shot.stage(hide(*ACIDS, *CLOTHS))
    shot.background()
    # The cloths and the acids stand apart, so that each is taken without touching another's picture.
    shot.picture("cloth2", show("cloth2"), reach=30)
    shot.picture("cloth1", show("cloth1"), reach=20)
    pane = _window_pictures(shot, 30)
    shot.picture("acidBlue", show("acidBlue"), reach=14)
    shot.picture("acidGreen", show("acidGreen"), reach=14)
    shot.area("window", pane)
    shot.area("washing", "airer", "basket")
    shot.area("laundryAcid", "shelf")


@room.scene("Room4Window", laundry)
def window(shot):
    x, z = WINDOW
    shot.camera((x + 0.2, -1.45, z + 0.55), (x, 0, z + 0.45), lens=30)
    shot.background()
    pane = _window_pictures(shot, 40)
    # The acid goes on the bars, and the climb out through the same opening.
    opening = shot.area("useAcid", pane)
    for hot_spot in "goOut2", "goOut1", "openWindow":
        shot.area(hot_spot, opening)


@room.scene("Room4Washing", laundry)
def washing(shot):
    x, y = AIRER
    shot.camera((x - 0.4, y - 1.85, 1.2), (x - 0.45, y, 0.72), lens=28)
    shot.stage(hide(*CLOTHS))
    shot.background()
    shot.picture("cloth1", show("cloth1"), reach=30)
    shot.picture("cloth2", show("cloth2"), reach=40)


@room.scene("Room4LaundryAcid", laundry)
def acid_shelf(shot):
    x, z = SHELF
    shot.camera((x + 0.12, -1.15, z + 0.45), (x, 0, z + 0.16), lens=32)
    shot.stage(hide(*ACIDS))
    shot.background()
    for acid in ACIDS:
        shot.picture(acid, show(acid), reach=24)
        shot.area(acid, acid, least=80)


def _stacks(shot, within):
    """The loose bricks stacked at the foot of the wall, then the carried bricks on top: on the roof and beside it."""
    shot.picture("bricks1", hide("loose"), show("stack1"), within=within)
    shot.picture("bricks2", show("stack2"), over="bricks1", reach=20)


@room.scene("Room4RoofTop", roof)
def roof_top(shot):
    shot.camera((0.35, 1.2, 1.7), (1.1, 7, 0.95), lens=24)
    shot.stage(hide("pile"))
    shot.background()
    # The way right covers the lower flat and its wall, well clear of the window that the stones break.
    shot.area("roofRight", (1.75, 3.2, FLAT), (6.2, WALL_Y, FLAT), (1.75, WALL_Y, WALL_TOP))
    shot.picture("windowBroken", hide("gable/pane"), show("gable/broken"), reach=30)
    shot.area("throwRock", "gable/pane", least=80)
    _stacks(shot, shot.rect("loose", "stack1", "stack2").grown(12))
    shot.picture("guardGone", hide("guard"), reach=30)
    shot.picture("brickNotCollect", show("pile"), reach=20)
    shot.area("roofBricks", "pile", least=80)


@room.scene("Room4RoofRight", roof)
def roof_right(shot):
    x, y = STACK
    shot.camera((x - 0.45, y - 2.8, 1.2), (x - 0.2, y, 0.5), lens=24)
    shot.stage(hide("smallRocks"))
    shot.background()
    _stacks(shot, shot.rect("loose", "stack1", "stack2").grown(20))
    bricks = shot.area("moveBricks", "loose", "stack1")
    shot.area("placeBricks", bricks)
    shot.picture("smallRocks", show("smallRocks"), reach=20)
    shot.area("smallRocks", "smallRocks", least=80)
    shot.area("roofTop", (x - 0.6, WALL_Y, WALL_TOP), (x + 0.6, WALL_Y + 0.3, WALL_TOP + 0.5), least=80)


@room.scene("Room4RoofBricks", roof)
def roof_bricks(shot):
    x, y = PILE
    shot.camera((x + 0.3, y - 1.25, 1.05), (x + 0.25, y, 0.35), lens=30)
    # The pile can be reached only once the guard has gone.
    shot.stage(hide("guard", "pile"))
    shot.background()
    shot.picture("brickCollect", show("pile"), reach=30)
    shot.area("brickCollect", "pile")


@room.scene("Room4RoofTopWall", roof)
def roof_top_wall(shot):
    x, y = RING
    # Standing on the wall, over the drop: the ring at one's feet, and the skylight far below.
    shot.camera((x - 1.35, WALL_Y + 0.28, WALL_TOP + 1.5), (x + 0.85, WALL_Y + 1.6, DROP + 1.2), lens=22)
    # Whoever stands up here has stacked the bricks.
    shot.stage(*BRICKS_STACKED)
    shot.background()
    shot.picture("rope", show("rope"), reach=30)
    ring = shot.area("placeRope", "ring", least=110)
    shot.area("downRoof", ring)


@room.scene("Room4DownRoof", roof)
def down_roof(shot):
    x, y = HATCH
    shot.camera((x - 1.6, y + 1.3, DROP + 1.9), (x - 0.1, y - 0.35, DROP - 0.4), lens=24)
    shot.stage(*BRICKS_STACKED, show("rope"))
    shot.background()
    shot.area("hallway", "hatch")
