"""Room 9, the prison yard: blue hour, searchlights, chain-link and wet tarmac; the playground behind the wire."""

from kit.rect import Rect
from kit.room import Room
from kit.shot import EVERYWHERE
from kit.stage import hide, move, rotate, show
from props.locks import drum_pictures

from . import pictures
from .fittings import PEG_PITCH, PLATE, STAND, TILES, needle_turn
from .sets import (
    BENCH,
    BENCH_MOVED,
    CONSOLE,
    GATE,
    FENCE_Y,
    LIGHTS_ON,
    PANEL,
    RACK,
    SOCKET,
    STORE_CONSOLE,
    STORE_DOOR,
    STORE,
    DOOR,
    DOOR_SILL,
    cabin,
    playground,
    storage,
    yard,
)

room = Room("room09")

LIGHTS_OUT = hide(*LIGHTS_ON)
TOWER_DOOR_OPEN = rotate("towerDoor/leaf", -100)
WIRE_DOOR_OPEN = rotate("wireGate", -105), hide("wireGate/lock")
STORE_DOOR_OPEN = rotate("storeDoor/leaf", 100)
BENCH_ASIDE = move("bench", BENCH_MOVED)
LID_ASIDE = move("manhole/lid", (0.42, -0.42, 0.02)), rotate("manhole/lid", 25)
LID_BACK = rotate("manhole/lid", -25), move("manhole/lid", (-0.42, 0.42, -0.02))
# The weight tree as the close-ups find it: the pegs and the stack on the left one are pictures.
RACK_BARE = hide("pipe1", "pipe2", "pipe3", "stack1")
# The dials turn, which the wider views cannot follow: there the lamp's glare hides their hands.
DIALS_GLAZED = hide("leftDial", "rightDial"), show("station/dials/glare")
TORCH_STRUCK = rotate("shelf/board", (0, 62, 0)), hide("shelf/board/resting")
# The patrol's gauges, as the storage door's wheels want them.
READINGS = (4, 8, 3, 7, 2)
POWERED = [show("socket/pipes", *(f"lit{n}" for n in range(1, 6)))]
POWERED += [rotate(f"needle{n}", needle_turn(reading)) for n, reading in enumerate(READINGS, 1)]
# The plate that each column-3 picture shows, and its height on the peg; the other positions repeat these.
WEIGHTS = {"large": ("w1", 0), "middle": ("w3", 1), "small": ("w6", 2)}
WEIGHTS_BY_PLACE = {position: level for position, level in WEIGHTS.values()}
SPOTS = {"w6": ("w6", 2), "w5": ("w6", 1), "w4": ("w6", 0), "w3": ("w3", 1), "w2": ("w3", 0), "w1": ("w1", 0)}


# The yard


@room.scene("Room9Main", yard)
def main(shot):
    shot.camera((0.4, -13.6, 1.75), (0.9, 0, 3.6), lens=24)
    shot.stage(LIGHTS_OUT, hide("ladder"))
    shot.background()
    shot.picture("wireDoorOpen", *WIRE_DOOR_OPEN, reach=30)
    shot.picture("lightsOff", show(*LIGHTS_ON), reach=EVERYWHERE)
    x, width, height = GATE
    shot.area("wireDoor", (x - width / 2, FENCE_Y, 0), (x + width / 2, FENCE_Y, height))
    shot.picture("ladder", show("ladder"), reach=24)
    shot.area("ladder", "ladder", margin=8)
    shot.picture("ladderOn", show("ladderUp"), reach=30)
    shot.picture("towerDoorOpen", TOWER_DOOR_OPEN, reach=30)
    shot.area("ladders", "ladderUp", (DOOR[0] + 0.6, DOOR[1], DOOR_SILL + 2.1))


@room.scene("Room9Ladders", yard)
def foot_of_the_tower(shot):
    shot.camera((2.7, -5.2, 1.6), (4.3, 1.5, 2.6), lens=26)
    shot.background()
    shot.picture("ladderOn", show("ladderUp"), reach=40, solid="ladderUp")
    shot.area("ladder", "ladderUp")


@room.scene("Room9TowerDoor", yard)
def tower_door(shot):
    shot.camera((4.25, 0.35, 4.45), (4.6, 2.0, 4.05), lens=24)
    shot.stage(show("ladderUp"))
    shot.background()
    shot.area("towerDoorConsole", "console", margin=10)
    shot.picture("towerDoorOpen", TOWER_DOOR_OPEN, reach=40)
    shot.area("towerInside", (DOOR[0] - 0.45, DOOR[1], DOOR_SILL + 0.1), (DOOR[0] + 0.45, DOOR[1], DOOR_SILL + 2.0))


@room.scene("Room9Memory", yard)
def memory(shot):
    shot.head_on(CONSOLE, 0.66, distance=0.7)
    shot.stage(hide(*(f"tile{index}" for index in range(10))))
    shot.background()
    for index, name in reversed(list(enumerate(TILES))):
        tile = f"tile{index}"
        shot.cutout(f"tile{name}_s2", tile, hide(f"{tile}/back"), show(f"{tile}/front"))
        shot.cutout(f"tile{name}_s1", tile)


@room.scene("Room9WireDoor", yard)
def wire_door(shot):
    shot.camera((-2.3, -2.6, 1.65), (-3.0, FENCE_Y, 1.3), lens=27)
    shot.stage(LIGHTS_OUT)
    shot.background()
    shot.picture("wireDoorOpen", *WIRE_DOOR_OPEN, reach=60)
    x, width, height = GATE
    shot.area("playground", (x - width / 2, FENCE_Y, 0.1), (x + width / 2, FENCE_Y, height - 0.1))


# The tower's cabin


@room.scene("Room9TowerInside", cabin)
def cabin_view(shot):
    shot.camera((0, -3.2, 1.5), (0, 0, 1.3), lens=21)
    shot.background()
    shot.picture("pipePower", *POWERED, reach=20)
    shot.area("towerLeft", "panel", margin=10)
    shot.area("towerRight", "socket", margin=10)


@room.scene("Room9TowerLeft", cabin)
def sequence(shot):
    shot.head_on((PANEL[0] + 0.1, PANEL[1], PANEL[2]), 1.05, normal=(1, 0, 0), distance=0.8)
    shot.background()
    for number in range(5, 0, -1):
        shot.area(f"button{number}", f"button{number}", margin=6, least=96)
        shot.picture(f"blink{number}", show(f"button{number}/light"), reach=24)
    for name in "trueIndicator", "failIndicator", "successIndicator":
        shot.picture(name, show(f"{name}/light"), reach=24)


@room.scene("Room9TowerRight", cabin)
def socket(shot):
    shot.head_on((SOCKET[0] - 0.08, SOCKET[1], SOCKET[2] - 0.1), 1.4, normal=(-1, 0, 0), distance=0.9)
    shot.background()
    shot.picture("pipePower", *POWERED, reach=30)
    shot.area("putPipe", "socket/pipes", margin=8)


# The playground


@room.scene("Room9Playground", playground)
def playground_view(shot):
    shot.camera((0.3, -2.4, 1.7), (0.3, 4, 1.1), lens=22)
    shot.stage(RACK_BARE)
    shot.background()
    shot.picture("weightDown", hide("bench/weight"), show("weightDown"), reach=20)
    shot.picture("bigPipeDown", hide("bench/bar"), over="weightDown", reach=20)
    shot.picture("benchMoved", BENCH_ASIDE, over="bigPipeDown", reach=30)
    # Shown from the start, unlike its twins: it only darkens a puddle, so it gives away nothing.
    shot.picture("sewerLidOpen", show("puddle"), reach=6)
    shot.area("gymBench", "bench", margin=10)
    shot.area("gymWeight", "rack", margin=10)
    shot.picture("storageDoorPower", show("storeConsole/power"), reach=20)
    shot.picture("gymDoorOpen", STORE_DOOR_OPEN, over="storageDoorPower", reach=30)
    x, width, height = STORE_DOOR
    shot.area("gymStorageDoor", (x - width / 2, STORE[1], 0), (STORE_CONSOLE[0] + 0.25, STORE[1], height + 0.2))
    _rack_pictures(shot)
    # The bottles stand by the lid, which lies aside; until it is prised off, a cover shuts it over the hole.
    shot.picture("sewerBottle", show("bottles"), *LID_ASIDE, over="benchMoved", reach=20)
    shot.picture("openLid", *LID_BACK, over="sewerBottle", reach=10)


def _rack_pictures(shot):
    """The pegs, and the stack on whichever of them it stands, over a background that has neither."""
    for number in 1, 2, 3:
        shot.picture(f"smallPipe{number}", show(f"pipe{number}"), reach=14)
    for number, name in (3, "weightRight"), (2, "weightMiddle"), (1, "weightLeft"):
        shot.picture(name, show(f"stack{number}"), over=f"smallPipe{number}", reach=20)


@room.scene("Room9Bench", playground)
def bench(shot):
    shot.camera((BENCH[0] - 1.0, BENCH[1] - 2.3, 1.75), (BENCH[0] + 0.1, BENCH[1] + 0.1, 0.4), lens=30)
    shot.stage(hide("bench/weight", "bench/bar"))
    shot.background()
    shot.picture("bigPipe", show("bench/bar"), reach=24)
    shot.picture("weightUp", show("bench/weight"), over="bigPipe", reach=24)
    bar = shot.area("bigPipe", "bench/bar", "bench/weight", state="weightUp", margin=10)
    shot.area("weightUp", bar)
    shot.picture("benchMoved", BENCH_ASIDE, reach=40)
    shot.area("moveBench", "bench", margin=6)
    shot.picture("sewerBottle", show("bottles"), over="benchMoved", reach=30)
    shot.picture("sewerLidOpen", *LID_ASIDE, over=["benchMoved", "sewerBottle"], reach=30)
    shot.area("moveCloser", "manhole", margin=20)


@room.scene("Room9GymSewer", playground)
def sewer_lid(shot):
    shot.camera((BENCH[0] - 0.35, BENCH[1] - 1.7, 1.55), (BENCH[0] - 0.1, BENCH[1] - 0.2, 0.05), lens=30)
    shot.stage(BENCH_ASIDE, hide("bench/weight", "bench/bar"))
    shot.background()
    shot.picture("sewerBottle", show("bottles"), reach=30)
    lid = shot.area("putBottle", "manhole", "bottles", margin=6)
    shot.picture("sewerLidOpen", *LID_ASIDE, over="sewerBottle", reach=40)
    shot.area("openLid", lid)


@room.scene("Room9GymWeight", playground)
def weight_rack(shot):
    shot.camera((RACK[0] + 0.3, RACK[1] - 2.1, 1.6), (RACK[0], RACK[1] + 0.2, 0.72), lens=30)
    shot.stage(RACK_BARE)
    shot.background()
    _rack_pictures(shot)
    shot.area("puzzleHanoi", "rack", margin=8)


@room.scene("Room9GymWeightPuzzle", playground)
def weight_puzzle(shot):
    shot.head_on((RACK[0], RACK[1] - 0.3, STAND + 0.55), 2.4, distance=3.0)
    shot.stage(RACK_BARE)
    shot.background()
    for number in 3, 2, 1:
        shot.picture(f"smallPipe{number}", show(f"pipe{number}"), reach=14)
    pipe = shot.rect("pipe1")
    shot.area("takePipes", Rect.centred(pipe.centre, 150, max(120, pipe.h + 20)).whole())
    pegs = {number: RACK[0] + (number - 2) * PEG_PITCH for number in (1, 2, 3)}
    across = {
        number: shot.point((x, RACK[1], 0))[0] - shot.point((pegs[3], RACK[1], 0))[0] for number, x in pegs.items()
    }
    lift = shot.point((0, 0, PLATE))[1] - shot.point((0, 0, 0))[1]
    for name, (position, level) in WEIGHTS.items():
        shot.cutout(f"weight3_{position}", name, move(name, (0, 0, level * PLATE)))
    for number in 3, 2, 1:
        for place, (source, level) in SPOTS.items():
            if (number, place) not in ((3, "w6"), (3, "w3"), (3, "w1")):
                height = WEIGHTS_BY_PLACE[source]
                shot.repeat(f"weight{number}_{place}", f"weight3_{source}", (across[number], lift * (level - height)))
        x = pegs[number]
        foot = shot.rect((x - 0.25, RACK[1], STAND + 0.06), (x + 0.25, RACK[1], STAND + 0.72))
        shot.area(f"putWeight{number}", foot.grown(6))
    top = shot.point((RACK[0] + PEG_PITCH, RACK[1], STAND + 0.72))
    shot.drawn("marker3", pictures.marker(), Rect.centred((top[0], top[1] - 40), 70, 70))
    for number in 2, 1:
        shot.repeat(f"marker{number}", "marker3", (across[number], 0))


@room.scene("Room9GymStorageDoor", playground)
def storage_door(shot):
    shot.camera((1.8, 4.3, 1.6), (1.65, STORE[1], 1.25), lens=28)
    shot.background()
    shot.picture("storageDoorPower", show("storeConsole/power"), reach=30)
    shot.area("gymStorageConsole", "storeConsole", margin=16)
    shot.picture("gymDoorOpen", STORE_DOOR_OPEN, over="storageDoorPower", reach=40)
    x, width, height = STORE_DOOR
    shot.area("gymStorageInside", (x - width / 2 + 0.05, STORE[1], 0.1), (x + width / 2 - 0.05, STORE[1], height))
    drum_pictures(shot, 5, bounds=False)


@room.scene("Room9GymStorageConsole", playground)
def storage_console(shot):
    shot.head_on((STORE_CONSOLE[0], STORE_CONSOLE[1] - 0.02, STORE_CONSOLE[2] + 0.01), 0.5, distance=0.6)
    shot.stage(show("storeConsole/power"))
    shot.background()
    drum_pictures(shot, 5)


# The storage room


@room.scene("Room9GymStorageInside", storage)
def storage_room(shot):
    shot.camera((0.1, -3.35, 1.6), (0.1, 0, 1.25), lens=22)
    shot.stage(hide("bottles"), *DIALS_GLAZED)
    shot.background()
    shot.picture("bottles", show("bottles"), reach=16)
    shot.picture("torchHit", *TORCH_STRUCK, reach=20)
    shot.picture("torch", show("torchDown"), over="torchHit", reach=16)
    shot.picture("bottlesRefill", show("cylinders"), reach=20)
    shot.area("gasRefill", "station", margin=6)
    shot.area("storageTable", "table", "shelf", margin=6)


@room.scene("Room9StorageTable", storage)
def storage_table(shot):
    shot.camera((-1.0, -2.1, 1.85), (-1.05, -0.2, 1.2), lens=27)
    shot.stage(hide("bottles"))
    shot.background()
    shot.picture("torchHit", *TORCH_STRUCK, reach=30)
    shot.area("hit", "shelf", margin=10)
    shot.picture("torch", show("torchDown"), over="torchHit", reach=24)
    shot.area("torch", "torchDown", margin=12)
    shot.picture("bottles", show("bottles"), reach=24)
    shot.area("bottles", "bottles", margin=8)


@room.scene("Room9GasRefill", storage)
def gas_refill(shot):
    shot.camera((1.35, -1.95, 1.35), (1.55, 0, 0.92), lens=30)
    shot.stage(*DIALS_GLAZED)
    shot.background()
    shot.area("setBottles", "cylinders", margin=10)
    shot.picture("bottlesRefill", show("cylinders"), reach=30)
    shot.area("gasPuzzle", "station/dials", margin=8)


@room.scene("Room9GasPuzzle", storage)
def gas_dials(shot):
    # Framed high enough that the rims of the gauges below stay out of the picture.
    centre = (1.55, -0.07, 1.35)
    shot.head_on(centre, 0.69, distance=0.6)
    shot.stage(hide("leftDial", "rightDial"))
    shot.background()
    for name in "rightDial", "leftDial":
        shot.cutout(name, name, pivot=name, shadow=3)
        shot.area(name, Rect.centred(shot.point(name), 200, 200).whole())
