"""Room 10, the sewer: brick vaults, moss and green mist, two streams, three valves and a water gate."""

from kit.rect import Rect
from kit.room import Room
from kit.stage import hide, move, rotate, show

from .sets import BOARD, COVER, GATE_HEIGHT, GATE_WIDTH, SHAFT_SPRING, SHAFT_WIDTH, SHAFTS, sewer

room = Room("room10")

GATE_OPEN = rotate("gate/leaf", 86)
BOLTS = [f"bolt{number}" for number in (1, 2, 3)]
# The lid of the first shaft, eased out of its frame by the rings, then prised off and stood against the wall.
LID_NUDGED = move("cover/lid", (0.0, -0.045, -0.01)), rotate("cover/lid", (4, 0, 7))
LID_OFF = move("cover/lid", to=(0.5, -0.42, -0.83)), rotate("cover/lid", (-14, 4, -38))
# The rings as the cover's close-up deals them, clockwise from upright; solved, they stand upright again.
RINGS_DEALT = tuple(rotate(f"cover/lid/ring{number}", (0, turn, 0)) for number, turn in enumerate((315, 315, 270), 1))
RINGS_UPRIGHT = tuple(
    rotate(f"cover/lid/ring{number}", (0, -turn, 0)) for number, turn in enumerate((315, 315, 270), 1)
)
# The board faces -X, so its close-up looks along +X; the spindles stand 1.1 metres from the camera.
BOARD_VIEW = (BOARD[0] - 0.1, BOARD[1], BOARD[2])
VALVE_REACH = 140


def _valve_states(shot, number, reach=14):
    wheel = f"wheel{number}"
    for state in range(6, 0, -1):
        shot.picture(f"vave{number}_s{state}", show(wheel), rotate(wheel, (0, 0, -60 * (state - 1))), reach=reach)


def _valve(shot, number):
    _valve_states(shot, number)
    wheel = f"wheel{number}"
    place = shot.area(f"vave{number}", Rect.centred(shot.point(wheel), VALVE_REACH, VALVE_REACH))
    shot.area(f"putVave{number}", place)


@room.scene("Room10Main", sewer)
def main(shot):
    shot.camera((0.35, -5.9, 1.62), (0, 0, 1.28), lens=20)
    shot.stage(hide("hatch"), *RINGS_DEALT)
    shot.background()
    shot.picture("gateOpen", GATE_OPEN, reach=30)
    shot.area("gateOpen", (-GATE_WIDTH / 2, 0, 0), (GATE_WIDTH / 2, 0, GATE_HEIGHT))
    shot.picture("vaveCircle", show("vaveCircle"), reach=20)
    shot.area("vaveCircle", "vaveCircle", least=64)
    # The board as its close-up leaves it: the hatch, its bolts, and the wheels at their settings.
    shot.picture("hatch", show("hatch"), hide(*BOLTS), solid="hatch", reach=8)
    for bolt in BOLTS:
        shot.picture(bolt, show(bolt), over="hatch", reach=4)
    for number in 3, 2, 1:
        _valve_states(shot, number, reach=4)
    _cover_pictures(shot, reach=16)
    shot.picture("crowbar", show("crowbar"), reach=20)
    shot.area("crowbar", "crowbar", least=64)
    for number, x in enumerate(SHAFTS, 1):
        shot.picture(f"water{number}", show(f"stream{number}"), reach=40)
        shot.added_light(f"water{number}Smoke", show(f"spray{number}"))
        top = SHAFT_SPRING + SHAFT_WIDTH / 2
        shot.area(f"shaft{number}", (x - SHAFT_WIDTH / 2, 0, 0), (x + SHAFT_WIDTH / 2, 0, top))
    shot.area("control", "board")
    shot.added_light("fog2", show("mistGlow"))
    shot.picture("multy", show("front"), reach=12)
    # The mist carries what lies behind it, so it keeps below the gate, which opens.
    below = shot.rect((-GATE_WIDTH / 2, 0, 0), (GATE_WIDTH / 2, 0, 0)).bottom
    shot.picture("fog1", show("mistLow"), within=Rect(0, below, 1036, 720 - below))


@room.scene("Room10Control", sewer)
def control(shot):
    shot.head_on(BOARD_VIEW, 2.1, normal=(-1, 0, 0), distance=1.0)
    shot.stage(hide("hatch"))
    shot.background()
    shot.picture("hatch", show("hatch"), hide(*BOLTS), solid="hatch", reach=20)
    for number in 3, 2, 1:
        bolt = f"bolt{number}"
        shot.picture(bolt, show(bolt), over="hatch", reach=10)
        shot.area(bolt, bolt, state="hatch")
    for number in 3, 2, 1:
        _valve(shot, number)
    shot.picture("multy", show("weeds"), reach=12)


@room.scene("Room10Shaft1", sewer)
def first_shaft(shot):
    x, y, z = COVER
    shot.camera((x - 0.12, 0.3, 1.55), (x + 0.02, y, 1.38), lens=21)
    shot.stage(*RINGS_DEALT)
    shot.background()
    _cover_pictures(shot, reach=24)
    shot.area("gate2Key", "gate2Key", least=72)
    shot.area("moveCloser", "cover", state=RINGS_UPRIGHT)
    # The mist carries what lies behind it, so it keeps below the cover, which changes.
    below = shot.rect("cover", state=RINGS_UPRIGHT).bottom
    shot.picture("fog", show("shaftMist"), within=Rect(0, below, 1036, 720 - below))


def _cover_pictures(shot, reach):
    """The first shaft's lid eased out with its crest whole, then stood against the wall, and the wheel behind it."""
    shot.picture("shaftNudged", *RINGS_UPRIGHT, *LID_NUDGED, solid="cover/lid", reach=reach)
    shot.picture("shaftOpen", *RINGS_UPRIGHT, *LID_OFF, solid="cover", reach=reach * 5 // 3)
    shot.picture("gate2Key", show("gate2Key"), over="shaftOpen", reach=reach * 5 // 12)


@room.scene("Room10Shaft2", sewer)
def second_shaft(shot):
    shot.camera((SHAFTS[1] - 0.08, 0.3, 1.52), (SHAFTS[1], COVER[1], 1.2), lens=21)
    shot.background()
    shot.picture("vaveSquare", show("vaveSquare"), reach=16)
    shot.area("vaveSquare", "vaveSquare", least=72)
    shot.picture("tool", show("tool"), reach=16)
    shot.area("tool", "tool", least=72)


@room.scene("Room10ShaftZoom", sewer)
def cover(shot):
    x, y, z = COVER
    shot.head_on((x, y - 0.1, z), 1.2, distance=0.7)
    shot.stage(hide("cover/lid"))
    shot.background()
    centre = shot.point("cover/lid")
    for number, radius in enumerate((0.268, 0.186, 0.108), 1):
        ring = f"ring{number}"
        shot.cutout(f"circle{number}", ring, show("cover/lid"), pivot=ring, shadow=3)
        edge = shot.point((x + radius, y - 0.1, z))
        shot.disc(f"circle{number}", centre, edge[0] - centre[0])
