"""Room 12, the hospital: mint tile and chrome, a closet shut by sixteen switches, a light machine in a dim corner."""

from kit.rect import Rect
from kit.room import Room
from kit.stage import hide, rotate, show

from .fittings import LIGHTS, switch_places
from .sets import CLOSET, SPOT, cube_on_tray, hospital

room = Room("room12")

CLOSED = rotate("doorLeft", (0, 0, 108)), rotate("doorRight", (0, 0, -108))
OPENED = rotate("doorLeft", (0, 0, -108)), rotate("doorRight", (0, 0, 108))
SWITCHED = rotate("machine/toggle", (-70, 0, 0)), show("pilot/light")
GREEN_IN, RED_IN = show("greenBulbIn"), show("redBulbIn")
GREEN_SHUT, RED_SHUT = rotate("greenLid", (100, 0, 0)), rotate("redLid", (100, 0, 0))
# The light machine's colours that bring out a code, and the ink that each brings out.
CODES = {"blue": "blueInk", "yellow": "yellowInk", "purple": "purpleInk"}


def _machine_states(shot, reach):
    """The switch, the sockets and their lids, as the close-up and the room share them."""
    shot.picture("lightMachineSwitched", *SWITCHED, reach=reach)
    shot.picture("greenBulbPlaced", GREEN_IN, reach=reach)
    shot.picture("greenLidClosed", GREEN_SHUT, over="greenBulbPlaced", reach=reach)
    shot.picture("redBulbPlaced", RED_IN, reach=reach)
    shot.picture("redLidClosed", RED_SHUT, over="redBulbPlaced", reach=reach)


@room.scene("Room12HospitalMain", hospital)
def main(shot):
    shot.camera((0.15, -4.75, 1.62), (0.05, 0, 1.12), lens=25)
    shot.stage(*CLOSED)
    shot.background()
    shot.picture("hospitalClosetOpen", *OPENED, reach=30)
    _machine_states(shot, 14)
    shot.area("hospitalCloset", "closet", "trolley", state="hospitalClosetOpen", margin=0)
    shot.area("hospitalLight", "machine", (SPOT[0] - 0.45, 0, SPOT[2] + 0.4), margin=0)
    shot.picture("greenBulb", show("greenBulb"), over="hospitalClosetOpen", reach=10)
    shot.picture("hospitalClosetClosed", *CLOSED, over="greenBulb", solid=("doorLeft", "doorRight"), reach=30)


@room.scene("Room12HospitalLight", hospital)
def light_machine(shot):
    shot.camera((1.15, -2.75, 1.7), (1.62, -0.5, 1.38), lens=22)
    shot.background()
    _machine_states(shot, 24)
    shot.area("lightMachineSwitch", "machine/toggle", "pilot", least=64)
    for colour in "green", "red":
        # The lids lie open behind the sockets: the area keeps to where the bulb and the shut lid will stand.
        bulb = shot.rect(f"{colour}BulbIn")
        socket = shot.area(f"place{colour.title()}Bulb", Rect.centred(bulb.centre, 74, max(bulb.h + 20, 96)).whole())
        shot.area(f"close{colour.title()}Lid", socket)
    for colour in "green", "blue", "red":
        shot.area(f"button{colour.title()}", f"{colour}Button", margin=8)
    wall = shot.rect((SPOT[0] - 0.7, 0, SPOT[2] - 0.6), (SPOT[0] + 0.7, 0, SPOT[2] + 0.6), "head")
    for colour in LIGHTS:
        shot.picture(f"{colour}Light", show(f"{colour}Light"), within=wall)
    for colour, ink in CODES.items():
        shot.picture(f"{colour}Code", show(ink), over=f"{colour}Light", reach=12)


@room.scene("Room12HospitalCloset", hospital)
def closet(shot):
    shot.camera((-1.45, -2.35, 1.22), (-1.5, 0, 1.0), lens=30)
    shot.background()
    shot.picture("greenBulb", show("greenBulb"), reach=16)
    shot.picture("hospitalClosetClosed", *CLOSED, over="greenBulb", solid=("doorLeft", "doorRight"), reach=30)
    bulb = shot.area("greenBulb", "greenBulb", margin=8, least=64)
    pot = shot.area("colorBulb", "lacquer", margin=8, least=64)
    doors = shot.rect("doorLeft", "doorRight", state="hospitalClosetClosed")
    shot.area("hospitalClosetPuzzle", (doors | bulb | pot).grown(2))
    shot.area("cubeZoom", "trolley/cube", margin=14, least=72)


@room.scene("Room12HospitalClosetPuzzle", hospital)
def closet_lock(shot):
    shot.head_on((CLOSET[0] + 0.205, -0.47, 1.187), 0.44, distance=0.5)
    shot.stage(*CLOSED)
    shot.background()
    last = "switch16"
    for number in sorted(switch_places(), reverse=True):
        switch = f"switch{number}"
        if number == 16:
            shot.cutout("lock16_s2", switch, show(f"{switch}/lit"), occluded=True)
            shot.cutout("lock16_s1", switch, occluded=True)
        else:
            shift = shot.shift(last, switch)
            shot.repeat(f"lock{number}_s2", "lock16_s2", shift)
            shot.repeat(f"lock{number}_s1", "lock16_s1", shift)
        shot.place(f"lock{number}_bounds", shot.rect(switch).grown(4))


@room.scene("Room12CubeZoom", cube_on_tray)
def cube_zoom(shot):
    shot.camera((0, -0.74, 0.34), (0, 0, 0.05), lens=58)
    shot.cutout("background", "tray", shadow=14, drop=10)
    for face in range(1, 5):
        shot.cutout(f"cube{face}", "cube", hide("cube/face1"), show(f"cube/face{face}"))
    for name, plate in ("left", "arrowLeft"), ("right", "arrowRight"):
        shot.cutout(name, plate)
        shot.area(name, plate, margin=12, least=72)
