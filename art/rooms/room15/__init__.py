"""Room 15, the chair room: one hanging lamp over an old oak chair, leather straps, long shadows."""

from kit.rect import SCENE
from kit.room import Room
from kit.shot import EVERYWHERE
from kit.stage import hide, move, rotate, show

from . import pictures
from .fittings import BACK_Y, PULL, THROW
from .sets import LAMP_STEPS, WIRE_BOARD, chair_room, on_chair

room = Room("room15")

SWITCHES = range(1, 9)
# Cutting the wires puts out the hanging lamp; what is left is the dawn at the window and the luminous paint.
LIGHTS_OUT = hide("pendant/light", "glare", "board/loop"), show("paint", "board/stubs")


def lamp_moved(step):
    shift, turn = LAMP_STEPS[step - 1]
    return move("lamp", shift), rotate("lamp", turn)


@room.scene("Room15Main", chair_room)
def main(shot):
    shot.camera((1.6, -5.1, 1.72), (-0.75, -1.0, 1.08), lens=23)
    shot.background()
    # The room goes dark only once the lamp stands aside, so this view shows it there too.
    shot.picture("dark", *lamp_moved(3), *LIGHTS_OUT, reach=EVERYWHERE)
    shot.drawn("multy", pictures.shade(), SCENE)
    shot.area("lamp", "lamp", "board")
    shot.area("chairBack", on_chair(0.4, BACK_Y, 0.5), on_chair(-0.4, BACK_Y, 1.62))
    for step in 1, 2:
        shot.picture(f"moved{step}", *lamp_moved(step), reach=20)
    # The last step stays shown once the room is dark; in the light it lies under the lit lamp of "cutWires".
    shot.picture("moved3", *lamp_moved(3), over=LIGHTS_OUT, reach=20)
    shot.picture("cutWires", *lamp_moved(3), reach=20)
    # The panel is worked in the dark, so its pictures are lit as the room is then.
    _panel_pictures(shot, (*lamp_moved(3), *LIGHTS_OUT), reach=6)


def _panel_pictures(shot, over, reach):
    """The leads, the battery with its lamps, the lever and the switches on the back of the chair."""
    shot.picture("wires", show("chair/leads"), over=over, reach=reach)
    shot.picture("acumulator", show("chair/battery"), over=over, reach=reach * 2)
    shot.picture("acumulatorOff", show("lampEmpty"), over=over, reach=reach)
    charged = show("lampFull", "charged"), hide("chair/battery")
    shot.picture("acumulatorOn", *charged, over=[*over, "acumulator"], reach=reach * 2)
    shot.picture("leverPulled", rotate("lever", PULL), over=over, reach=reach * 2)
    for number in SWITCHES:
        shot.picture(f"b{number}", rotate(f"switch{number}", THROW), show(f"pip{number}"), over=over, reach=reach)


@room.scene("Room15Lamp", chair_room)
def lamp(shot):
    x = WIRE_BOARD[0]
    shot.camera((x - 0.3, -2.5, 1.45), (x - 0.36, 0, 1.3), lens=30)
    shot.background()
    for step in 1, 2, 3:
        shot.picture(f"moved{step}", *lamp_moved(step), reach=36)
    shot.area("moved", shot.rect("lamp") | shot.rect("lamp", state=lamp_moved(3)))
    shot.area("cutWires", "board/loop", margin=12)
    shot.picture("dark", *LIGHTS_OUT, over="moved3", reach=EVERYWHERE)
    shot.drawn("multy", pictures.gloom(), SCENE)


@room.scene("Room15ChairBack", chair_room)
def chair_back(shot):
    shot.camera(on_chair(-0.07, BACK_Y + 1.5, 1.02), on_chair(-0.07, BACK_Y, 0.93), lens=29, exposure=1.8)
    # The panel is mostly worked in the dark, once the wires are cut, so its close-up is lit as the room is then.
    shot.stage(hide("pendant/light", "glare"))
    shot.background()
    # Until the wires are cut, the hanging lamp's light is added to it.
    shot.added_light("moved", show("pendant/light", "glare"))
    shot.repeat("cutWires", "moved")
    _panel_pictures(shot, (), reach=12)
    shot.area("pullLever", shot.rect("lever") | shot.rect("lever", state="leverPulled"))
    battery = shot.area("putAcumulator", "chair/battery", margin=10)
    shot.area("takeAcumulator", battery)
    for number in SWITCHES:
        shot.area(f"bArea{number}", f"switch{number}", f"pip{number}", margin=10, least=64)
    shot.area("putWires", "chair/leads", *(f"switch{number}" for number in SWITCHES))
