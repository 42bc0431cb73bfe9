"""Room 14, the armory: olive walls, gun racks behind mesh, and hard white lamps."""

from kit.room import Room
from kit.stage import hide, rotate, show
from props.locks import dialled, drum_pictures, keypad_pictures

from .fittings import HINGE, KEYPAD_ON_DOOR
from .sets import BOARD, BOX_AT, DOORWAY, SAFE_AT, TABLE, WIDTH, armory

room = Room("room14")

# The strongbox's lid swings up and back about its hinge; the set is built with it shut and its wheels on 1.
LID_OPEN, LID_SHUT = rotate("box/lid", (-105, 0, 0)), rotate("box/lid", (105, 0, 0))
COMBINATION = 3, 8, 6, 1, 5
SOLVED = [step for drum, state in enumerate(COMBINATION, 1) for step in dialled(f"drum{drum}", state)]
# The safe's door swings out to the left; the set is built with it shut.
DOOR_OPEN, DOOR_SHUT = rotate("safe/door", (0, 0, -100)), rotate("safe/door", (0, 0, 100))
SAFE_CONTENTS = "bullets", "tape"
TINS = [f"tin{step}" for step in range(4)]


def _reset(drum, state):
    """Turns a drum that stands on `state` back to 1."""
    return [hide(f"{drum}/face{state}"), show(f"{drum}/face1")]


BACK_TO_ONE = [step for drum, state in enumerate(COMBINATION, 1) for step in _reset(f"drum{drum}", state)]


@room.scene("Room14ArmoryMain", armory)
def main(shot):
    shot.camera((1.5, -4.75, 1.75), (-0.9, -0.4, 1.3), lens=20, exposure=1.45)
    shot.stage(hide("bulb"), DOOR_OPEN, hide(*SAFE_CONTENTS))
    shot.background()
    x, width, height = DOORWAY
    shot.area("armoryRoom", (x - width / 2, 0, 0.05), (x + width / 2, 0, height))
    shot.area("armoryLeft", (-WIDTH / 2, -3.8, 0.7), (-WIDTH / 2, -1.3, 2.0), (-2.2, -2.0, 0.86))
    # What the close-ups change, as this view sees it from the door.
    shot.picture("whiteBulb", show("bulb"), reach=8)
    shot.picture("boxOpen", LID_OPEN, *SOLVED, reach=12)
    shot.picture("knife", show("knife"), over="boxOpen", reach=6)
    shot.picture("armorySafeOpen", DOOR_SHUT, solid="safe/door", reach=24)
    _bomb_pictures(shot, 3, 10)


@room.scene("Room14ArmoryLeft", armory)
def left_wall(shot):
    shot.camera((0.3, -2.2, 1.85), (-2.8, -2.35, 1.25), lens=33)
    shot.stage(hide("bulb"))
    shot.background()
    shot.picture("whiteBulb", show("bulb"), reach=16)
    shot.area("whiteBulb", "bulb", least=64)
    # Seen from across the room, the open box shows only the knife, which is the one item that this view follows.
    shot.picture("boxOpen", LID_OPEN, *SOLVED, reach=30)
    shot.picture("knife", show("knife"), over="boxOpen", reach=10)
    shot.area("box", "box", least=72)
    shot.picture("boardDraw", hide("sheet"), show("rubbing"), reach=6)
    shot.area("boardPaper", "sheet", least=72)


@room.scene("Room14Box", armory)
def strongbox(shot):
    x, y, z = BOX_AT
    shot.camera((x + 0.62, y - 0.02, z + 0.82), (x + 0.0, y, z + 0.1), lens=36)
    shot.stage(LID_OPEN, *SOLVED)
    shot.background()
    for item in "knife", "fuse", "matches":
        shot.picture(item, show(item), reach=10)
        shot.area(item, item, least=64)
    shot.picture("boxOpen", LID_SHUT, *BACK_TO_ONE, over=["knife", "fuse", "matches"], solid="box/lid", reach=40)
    shot.area("armoryBoxConsole", "drum1", "drum5", state="boxOpen", least=72)


@room.scene("Room14ArmoryBoxConsole", armory)
def box_lock(shot):
    x, y, z = BOX_AT
    # The wheels sit on the front of the shut lid, which faces into the room.
    shot.head_on((x + 0.16, y, z + 0.126), 0.34, normal=(1, 0, 0), distance=0.6)
    shot.background()
    drum_pictures(shot, 5)


@room.scene("Room14BoardPaper", armory)
def board_paper(shot):
    x, y, z = BOARD
    shot.head_on((x + 0.02, y, z), 0.7, normal=(1, 0, 0), distance=0.7, exposure=1.35)
    shot.background()
    shot.picture("boardDraw", hide("sheet"), show("rubbing"), reach=6)
    shot.area("draw", "sheet")


@room.scene("Room14ArmoryRoom", armory)
def back_room(shot):
    shot.camera((1.45, 0.45, 1.62), (1.62, 3.0, 0.62), lens=22)
    # This view does not follow what lies in the safe, so it shows the safe empty behind its door.
    shot.stage(DOOR_OPEN, hide(*SAFE_CONTENTS))
    shot.background()
    shot.picture("armorySafeOpen", DOOR_SHUT, solid="safe/door", reach=70)
    shot.area("safe", "safe", state="armorySafeOpen")
    tx, ty, tz = TABLE
    shot.area("bombTable", (tx - 0.6, ty - 0.34, tz), (tx + 0.6, ty + 0.34, tz), "tin0")
    _bomb_pictures(shot, 4, 24)


@room.scene("Room14ArmorySafe", armory)
def safe(shot):
    x, y, _ = SAFE_AT
    shot.camera((x - 0.05, y - 1.4, 1.02), (x, y, 0.5), lens=30)
    shot.stage(DOOR_OPEN, hide(*SAFE_CONTENTS))
    shot.background()
    shot.picture("armoryBullets", show("bullets"), reach=14)
    shot.area("armoryBullets", "bullets", least=72)
    shot.picture("ductTape", show("tape"), reach=14)
    shot.area("ductTape", "tape", least=72)
    # The shut door lies over both and takes their taps until the keypad opens it.
    shot.picture("armorySafeOpen", DOOR_SHUT, over=["armoryBullets", "ductTape"], solid="safe/door", reach=40)
    shot.area("armorySafeConsole", "safe/key1", "safe/key9", state="armorySafeOpen", least=80)


@room.scene("Room14ArmorySafeConsole", armory)
def safe_keypad(shot):
    x, y, z = SAFE_AT
    hx, hy, hz = HINGE
    kx, ky, kz = KEYPAD_ON_DOOR
    # Off centre to the right, so that the handwheel beside the keypad stays out of the frame rather than cut by it.
    shot.head_on((x + hx + kx + 0.035, y + hy + ky, z + hz + kz + 0.02), 0.42)
    shot.background()
    keypad_pictures(shot, slots=4)


@room.scene("Room14ArmoryTableBomb", armory)
def bomb_table(shot):
    tx, ty, tz = TABLE
    shot.camera((tx + 0.04, ty - 0.72, tz + 0.55), (tx + 0.03, ty - 0.06, tz + 0.11), lens=38)
    shot.background()
    spot = shot.area("placePowder", "tin3", least=110)
    # Each step of the making takes its taps on the same spot, over the tin.
    for later in "placeDuctTape", "placeFuse", "takeBomb":
        shot.area(later, spot)
    _bomb_pictures(shot, 10, 110)


def _bomb_pictures(shot, reach, taken):
    """The tin filled, taped and fused on the table, then taken; `taken` is how far the tin's shadow reaches."""
    for step in 1, 2, 3:
        earlier = [f"bomb{step - 1}"] if step > 1 else ()
        grown = reach + 2 if step == 3 else reach
        shot.picture(f"bomb{step}", hide(TINS[step - 1]), show(TINS[step]), over=earlier, reach=grown)
    shot.picture("bomb4", hide(TINS[3]), over="bomb3", reach=taken)
