"""Room 8, the boss's office over the fire escape, and the staff toilet: walnut, brass, a green lamp; cracked tile."""

from kit.room import Room
from kit.stage import hide, move, rotate, show
from props.locks import keypad_pictures

from .furnishings import DISPLAY_LIGHT
from .sets import DRAWER, DRAWER_FRONT, PULLED, SAFE_AT, fire_escape, note_in_hand, office, staff_toilet

room = Room("room08")

LID_OPEN = rotate("closet/lid", -108)
DRAWER_OUT = move(DRAWER, PULLED), move("toiletKey", PULLED)
# The safe's door swings out towards the room; the set is built with it shut.
DOOR_OPEN, DOOR_SHUT = rotate("safe/door", -105), rotate("safe/door", 105)
FIRST_BLOW = show("cracked")
SECOND_BLOW = rotate("door/leaf", 74), hide("pane"), show("shards")


def safe_wall(shot, **margins):
    """Over the safe standing open and empty: the gun, the shut door and the painting, put back in that order.

    Taken down, the painting leans against the panelling below, where the wider view sees it.
    """
    shot.picture("gun", show("gun"), reach=margins.get("gun", 20))
    shot.picture("safeOpen", DOOR_SHUT, over="gun", solid="safe/door", reach=margins.get("door", 30))
    hung = show("painting"), hide("leaning")
    shot.picture("paintingDown", *hung, over="safeOpen", solid="painting", reach=margins.get("painting", 30))


@room.scene("Room8BossDoor", fire_escape)
def boss_door(shot):
    shot.camera((0.62, -1.22, 1.42), (0.32, 0, 1.0), lens=22)
    shot.stage(hide("brick"))
    shot.background()
    # The cracks alone are thin, so the whole pane and panel take the second blow.
    shot.picture("bossDoorKick1", FIRST_BLOW, solid="cracked", reach=16)
    shot.picture("bossDoorKick2", *SECOND_BLOW, reach=90)
    shot.area("kickBossDoor", "leaf")
    shot.picture("brickBoss", show("brick"), reach=14)
    shot.area("brickBoss", "brick", least=64)


@room.scene("Room8BossDraw", office)
def boss_drawer(shot):
    shot.camera((1.32, -2.7, 1.2), (1.02, -1.9, 0.6), lens=32)
    shot.background()
    shot.area("pullDraw", *DRAWER_FRONT)
    shot.picture("draw", *DRAWER_OUT, reach=40)
    shot.picture("toiletKeyTaken", hide("toiletKey"), over="draw", reach=12)
    shot.area("toiletKey", "toiletKey", state="draw", least=64)


@room.scene("Room8BossMain", office)
def office_hub(shot):
    shot.camera((1.0, -4.35, 1.72), (-0.75, -0.6, 0.8), lens=24)
    # The pieces on the desk and in the closet are too small to be seen from the door.
    shot.stage(hide("piece1", "piece2", "piece3"))
    shot.background()
    shot.picture("closetLid", LID_OPEN, reach=24)
    shot.picture("paperPiece1", show("piece1"), reach=8)
    shot.area("leftTable", "closet")
    shot.area("bossTable", "desk")


@room.scene("Room8BossTable", office)
def desk(shot):
    shot.camera((-0.15, -3.55, 1.58), (1.45, -1.3, 1.0), lens=28)
    shot.stage(hide("piece3", "toiletKey"), DOOR_OPEN, show("leaning"))
    shot.background()
    shot.picture("paperPiece3", show("piece3"), reach=10)
    shot.area("paperPiece3", "piece3")
    shot.picture("draw", move(DRAWER, PULLED), reach=30)
    shot.area("bossDraw", *DRAWER_FRONT)
    safe_wall(shot)
    shot.area("safe", "painting", state="paintingDown")


@room.scene("Room8FireEscapeExit", fire_escape)
def fire_escape_landing(shot):
    shot.camera((2.35, -3.2, 1.7), (-0.45, 0, 0.95), lens=26)
    # This view does not follow the brick, so it shows the gap that the brick leaves.
    shot.stage(hide("brick"))
    shot.background()
    shot.picture("bossDoorKick1", FIRST_BLOW, reach=10)
    shot.picture("bossDoorKick2", *SECOND_BLOW, reach=60)
    shot.area("bossDoor", "door")


@room.scene("Room8LeftTable", office)
def left_table(shot):
    shot.camera((-0.82, -1.8, 1.32), (-1.42, -0.3, 0.6), lens=30)
    shot.stage(hide("piece1"))
    shot.background()
    shot.picture("paperPiece1", show("piece1"), reach=10)
    shot.area("paperPiece1", "piece1", least=64)
    shot.area("openClosetLid", "closet/lid")
    shot.picture("closetLid", LID_OPEN, reach=30)
    shot.picture("paperPiece2Taken", hide("piece2"), over="closetLid", reach=10)
    shot.area("paperPiece2", "piece2", state="closetLid", least=64)


@room.scene("Room8PaperZoom", note_in_hand)
def torn_note(shot):
    shot.camera((0, -0.68, 0), (0, 0, 0), lens=50)
    for piece in 1, 2, 3:
        shot.cutout(f"paperPiece{piece}", f"strip{piece}", shadow=10, drop=6)


@room.scene("Room8Safe", office)
def safe(shot):
    shot.camera((0.72, -1.4, 1.46), (SAFE_AT[0], SAFE_AT[1] - 0.05, 1.36), lens=28)
    shot.stage(DOOR_OPEN)
    shot.background()
    safe_wall(shot, painting=40)
    mouth = shot.area("safeZoom", "safe", state="safeOpen")
    shot.area("gun", mouth)
    shot.area("paintingDown", "painting", state="paintingDown")


@room.scene("Room8SafeZoom", office)
def keypad(shot):
    shot.head_on((SAFE_AT[0] - 0.04, SAFE_AT[1] - 0.004, SAFE_AT[2] + 0.008), 0.44, normal=(-1, 0, 0))
    shot.background()
    keypad_pictures(shot, slots=5, light=DISPLAY_LIGHT)


@room.scene("Room8Toilet", staff_toilet)
def toilet(shot):
    shot.camera((0.5, -2.35, 1.55), (-0.15, 0, 0.98), lens=26)
    # The soap is not followed here, so it is left for the close-up to show.
    shot.stage(hide("toothbrush", "soap"))
    shot.background()
    shot.picture("toothbrush", show("toothbrush"), reach=8)
    shot.area("toiletSink", "sink")


@room.scene("Room8ToiletSink", staff_toilet)
def sink(shot):
    shot.camera((-0.3, -1.05, 1.38), (-0.4, -0.1, 0.96), lens=32)
    shot.stage(hide("toothbrush", "soap"))
    shot.background()
    shot.picture("soap", show("soap"), reach=14)
    shot.area("soap", "soap", least=72)
    shot.picture("toothbrush", show("toothbrush"), reach=12)
    shot.area("toothbrush", "toothbrush", least=64)
