"""Room 7, the works and the way out: hazard yellow and iron, a marble lobby, floodlights at the gate."""

from kit.rect import Rect
from kit.room import Room
from kit.shot import EVERYWHERE
from kit.stage import hide, move, rotate, show

from . import pictures
from .sets import FUSE_BOX, GENERATOR_DOOR, PLUG_BOARD, forecourt, works

room = Room("room07")

LEVERS = [f"lever{number}" for number in range(1, 9)]
PLUGS = [f"plug{number}" for number in range(1, 5)]
GENERATOR_DOOR_OPEN = rotate("generatorDoor/leaf", -88)
LOBBY_DOOR_OPEN = rotate("lobbyDoor/leaf", -92)
EXIT_OPEN = rotate("exitLeft", 78), rotate("exitRight", -74)
PANEL_OFF = move("console/panel", (-0.3, -0.5, -0.375)), rotate("console/panel", (-90, 0, 14))
RUNNING = hide("generator/stopped"), show("generator/running", "runningLights")
# Each part of the works lights itself; a scene switches off the lamps that lie behind its walls.
IN_THE_HALL = hide("engineLights", "lobbyLights")
IN_THE_ENGINE_ROOM = hide("hallLights", "lobbyLights")
IN_THE_LOBBY = hide("hallLights", "engineLights")
# The hall never learns whether the cable is in, so from there it is seen neither loose nor plugged.
CABLE_UNSEEN = hide("loose")


@room.scene("Room7GeneratorMain", works)
def hall(shot):
    shot.camera((0.5, -4.8, 1.62), (-0.3, 0, 1.3), lens=21)
    shot.stage(CABLE_UNSEEN)
    shot.background()
    shot.picture("soapKeyPlace", show("soapKey"), reach=10)
    shot.picture("toiletKeyPlace", show("toiletKey"), reach=10)
    shot.picture("generatorConsoleError", show("console/screen", "console/lamp"), reach=40)
    shot.picture("generatorConsoleOpen", *PANEL_OFF, over="generatorConsoleError", reach=30)
    shot.area("generatorConsole", "console")
    shot.picture("generatorDoorOpen", GENERATOR_DOOR_OPEN, over=["soapKeyPlace", "toiletKeyPlace"], reach=40)
    shot.area("generatorDoor", "generatorDoor")
    shot.picture("lobbyDoorOpen", LOBBY_DOOR_OPEN, reach=40)
    shot.picture("exitDoorOpen", *EXIT_OPEN, over="lobbyDoorOpen", within=shot.rect("lobbyDoor").grown(10))
    lobby = shot.area("lobbyMain", "lobbyDoor")
    shot.area("lobbyMain2", lobby)


@room.scene("Room7GeneratorDoor", works)
def generator_door(shot):
    shot.camera((-0.75, -1.55, 1.45), (-0.3, 0, 1.2), lens=27)
    shot.stage(IN_THE_HALL, CABLE_UNSEEN)
    shot.background()
    shot.picture("soapKeyPlace", show("soapKey"), reach=20)
    shot.picture("toiletKeyPlace", show("toiletKey"), reach=20)
    shot.area("placeSoapKey", "soapKey", least=70)
    shot.area("placeToiletKey", "toiletKey", least=70)
    shot.picture("generatorDoorOpen", GENERATOR_DOOR_OPEN, over=["soapKeyPlace", "toiletKeyPlace"], reach=40)
    x, width, height = GENERATOR_DOOR
    shot.area("generatorInside", (x - width / 2, 0, 0.3), (x + width / 2 - 0.1, 0, height))


@room.scene("Room7GeneratorConsole", works)
def generator_console(shot):
    shot.camera((-2.3, -2.45, 1.5), (-2.72, -0.3, 0.76), lens=29)
    shot.stage(IN_THE_HALL)
    shot.background()
    shot.picture("generatorConsoleError", show("console/screen", "console/lamp"), reach=40)
    shot.picture("generatorConsoleOpen", *PANEL_OFF, over="generatorConsoleError", reach=40)
    panel = shot.area("openConsole", "console/panel")
    shot.area("consoleSwitchWire", panel)


@room.scene("Room7ConsoleSwitchWire", works)
def console_wiring(shot):
    shot.head_on(PLUG_BOARD, 0.86, distance=0.7)
    shot.stage(IN_THE_HALL, *PANEL_OFF, hide(*PLUGS))
    shot.background()
    for number in range(4, 0, -1):
        plug = f"plug{number}"
        shot.cutout(f"connector{number}", plug, pivot=plug, shadow=5, drop=3, occluded=True)
        shot.area(f"connector{number}", plug, margin=6)
    shot.drawn("marker", pictures.marker(), Rect.centred(shot.point("plug1"), 176, 176), shot.point("plug1"))


@room.scene("Room7GeneratorInside", works)
def engine_room(shot):
    shot.camera((-1.0, 0.62, 1.68), (-2.0, 4.8, 0.95), lens=20)
    shot.stage(IN_THE_ENGINE_ROOM)
    shot.background()
    shot.picture("generatorCabelPlaced", hide("loose"), show("plugged"), reach=30)
    shot.area("generatorCabel", "socket", "loose", margin=10)
    shot.picture("generatorOff", show("generator/stopped"), reach=16)
    shot.picture("generatorOn", *RUNNING, over="generatorCabelPlaced", reach=EVERYWHERE)
    shot.area("generatorFuseBox", "fuseBox")


@room.scene("Room7GeneratorCabel", works)
def cable(shot):
    shot.camera((-0.95, 1.25, 1.15), (-1.5, 2.75, 0.28), lens=30)
    shot.stage(IN_THE_ENGINE_ROOM)
    shot.background()
    shot.picture("generatorCabelPlaced", hide("loose"), show("plugged"), solid="plugged", reach=30)
    shot.area("placeCable", "socket", "loosePlug", margin=16)


@room.scene("Room7GeneratorFuseBox", works)
def fuse_box(shot):
    shot.head_on(FUSE_BOX, 1.14, distance=0.9)
    shot.stage(IN_THE_ENGINE_ROOM, hide(*LEVERS))
    shot.background()
    for lever in LEVERS:
        shot.cutout(lever, lever, pivot=lever, shadow=4)
        shot.area(lever, Rect.centred(shot.point(lever), 104, 104))


@room.scene("Room7LobbyMain", works)
def lobby(shot):
    shot.camera((2.2, 3.4, 1.55), (2.2, 9.3, 1.2), lens=25)
    shot.stage(IN_THE_LOBBY)
    shot.background()
    shot.picture("dog1", show("awake"), reach=30)
    shot.picture("dog2", show("asleep"), reach=30)
    shot.picture("exitDoorOpen", *EXIT_OPEN, over="dog2", reach=EVERYWHERE)
    shot.area("exit", "exitLeft", "exitRight")
    shot.area("placeHotdog", "bowl", least=72)


@room.scene("Room7Exit", forecourt)
def gate(shot):
    shot.camera((0, -9.0, 1.5), (0, 0, 2.7), lens=28)
    shot.stage(hide("left/light", "right/light", "leftGlare", "rightGlare"))
    shot.background()
    middle = shot.point((0, 0, 3))[0]
    for name, side in ("lightLeft", "left"), ("lightRight", "right"):
        half = Rect(0, 0, middle + 90, 720) if side == "left" else Rect(middle - 90, 0, 1036 - middle + 90, 720)
        shot.picture(name, show(f"{side}/light", f"{side}Glare"), within=half)
        shot.area(name, side, margin=12)
    shot.area("escape", (-0.75, 0.4, 0), (0.75, 0.4, 3.8))
