"""Room 6, the kitchen and its storage: steel, a chequered floor, the blue flame of the range; crates."""

from kit.rect import Rect
from kit.room import Room
from kit.stage import hide, move, rotate, show

from .fittings import BURNERS, HOB
from .sets import (
    FIRE_DOOR,
    FRIDGE,
    FRYER,
    RANGE,
    SINK,
    STORAGE_DOOR,
    kitchen,
    lit_by,
    manifold,
    storage,
    tile_centre_in_document,
)

room = Room("room06")

STORAGE_OPEN = rotate("storageDoor/leaf", -62), hide("reader/red"), show("reader/green")
FIRE_DOOR_OPEN = (rotate("fireDoor/leaf", 62),)
FRIDGE_OPEN, FRIDGE_SHUT = rotate("fridge/door", 105), rotate("fridge/door", -105)
LIT = show("range/frontLeft/flame", "range/backRight/flame"), rotate("range/knob", (0, 0, -90))
MELTED = hide("pot"), show("meltedPot")
# The needle swings from the red into the green once the manifold passes gas.
CONNECTED = hide("range/hose"), show("range/connected"), rotate("range/gauge/needle", (0, 180, 0))
BOXES_ASIDE, BOXES_BACK = (move("boxes", (0.75, 0.3, 0)),), (move("boxes", (-0.75, -0.3, 0)),)


@room.scene("Room6Kitchen", kitchen)
def entrance(shot):
    # Turned just far enough right that the range, which changes, stays out of the view.
    shot.camera((-1.9, -5.6, 1.65), (1.46, -2.46, 1.0), lens=22)
    shot.stage(hide("paper"), lit_by("rangeTubes", "sinkTubes", "tableTubes", "entranceFill", "storageBulb"))
    shot.background()
    shot.picture("storageDoorOpen", *STORAGE_OPEN, reach=60)
    shot.picture("paper2", show("paper"), reach=16)
    shot.area("paper2", "paper", least=64)
    shot.area("storageDoor", "storageDoor")
    shot.area("kitchenInside", (-0.2, 0, 0.9), (1.9, 0, 0.9), (1.9, 0, 1.7))


@room.scene("Room6KitchenFireDoor", kitchen)
def fire_door(shot):
    shot.camera((-1.2, -2.5, 1.58), (-3.5, -1.5, 1.55), lens=22)
    shot.stage(lit_by("rangeTubes", "tableTubes", "nightSky"))
    shot.background()
    shot.picture("kitchenFireDoorOpen", *FIRE_DOOR_OPEN, reach=140)
    shot.area("smokeDetector", "detector", least=72)
    door = FIRE_DOOR[1]
    shot.area("fireEscapeExit", (-3.5, door - 0.5, 0.2), (-3.5, door + 0.5, 0.2), (-3.5, door, 2.0))


@room.scene("Room6KitchenFridge", kitchen)
def fridge_close_up(shot):
    shot.camera((FRIDGE[0] - 0.3, -2.5, 1.55), (FRIDGE[0] + 0.05, -0.4, 1.3), lens=26)
    shot.stage(FRIDGE_OPEN, hide("hotdog"), lit_by("sinkTubes", "tableTubes", "entranceFill"))
    shot.background()
    shot.picture("hotdog", show("hotdog"), reach=16)
    shot.area("hotdog", "hotdog", least=70)
    shot.picture("fridgeLidOpen", FRIDGE_SHUT, over="hotdog", solid="fridge/door", reach=30)
    shot.picture("fridgePoweredOn", show("fridge/pilot"), reach=8)
    shot.area("fridgeLid", "fridge/door", state="fridgeLidOpen", margin=0)


@room.scene("Room6KitchenFry", kitchen)
def fryer_close_up(shot):
    shot.camera((FRYER[0] + 0.05, -1.1, 1.65), (FRYER[0], -0.32, 0.72), lens=30, exposure=0.85)
    shot.stage(hide("card", "pot"), lit_by("rangeTubes"))
    shot.background()
    shot.picture("storageCardDirty", show("card"), reach=12)
    shot.area("storageCardDirty", "card", least=80)
    _range_from_afar(shot, 24, compartment=False)


@room.scene("Room6KitchenInside", kitchen)
def inside(shot):
    shot.camera((0.8, -2.95, 1.65), (0.5, -0.4, 1.0), lens=20)
    shot.stage(
        FRIDGE_OPEN, hide("wireBrush", "hotdog", "range/cover", "pot"), lit_by("rangeTubes", "sinkTubes", "tableTubes")
    )
    shot.background()
    shot.picture("fridgeLidOpen", FRIDGE_SHUT, solid="fridge/door", reach=20)
    shot.picture("wireBrush", show("wireBrush"), reach=8)
    shot.picture("fridgePoweredOn", show("fridge/pilot"), reach=6)
    shot.area("kitchenSink", "sink")
    shot.area("fridge", "fridge/door", state="fridgeLidOpen")
    shot.area("kitchenLeft", (-1.5, -0.5, 0.4), (-0.9, -0.5, 0.4), (-1.5, -0.5, 1.9))
    shot.picture("stoveLid", show("range/cover"), reach=12)
    _range_from_afar(shot, 12)


@room.scene("Room6KitchenLeft", kitchen)
def left_side(shot):
    shot.camera((-0.2, -2.55, 1.62), (-2.5, -0.9, 1.05), lens=20)
    shot.stage(hide("range/cover", "pot"), lit_by("rangeTubes", "tableTubes", "nightSky"))
    shot.background()
    shot.picture("stoveLid", show("range/cover"), reach=16)
    shot.picture("kitchenFireDoorOpen", *FIRE_DOOR_OPEN, reach=140)
    shot.area("kitchenFry", "fryer")
    shot.area("kitchenOven", "range")
    door = FIRE_DOOR[1]
    shot.area("kitchenFireDoor", (-3.5, door - 0.5, 0.1), (-3.5, door + 0.5, 0.1), (-3.5, door, 2.1))
    _range_from_afar(shot, 16)


def _range_from_afar(shot, reach, compartment=True):
    """What becomes of the range in its close-up, as a wider view sees it: the hob, and the bottle's compartment."""
    if compartment:
        shot.picture("lpgPlaced", show("range/bottle"), reach=reach)
        shot.picture("pipesConnected", *CONNECTED, over="lpgPlaced", reach=reach)
    shot.picture("ovenTurnedOn", *LIT, reach=reach)
    shot.picture("pot", show("pot"), reach=reach)
    shot.picture("tootbrushMelt", *MELTED, over="pot", reach=reach)
    if compartment:
        shot.picture("ovenPaperSmoke", show("smoulder"), over="ovenTurnedOn", reach=reach)


@room.scene("Room6KitchenOven", kitchen)
def range_close_up(shot):
    shot.camera((RANGE[0] + 0.1, -2.05, 1.55), (RANGE[0], -0.4, 0.6), lens=30, exposure=0.8)
    shot.stage(hide("range/cover", "pot"), lit_by("rangeTubes"))
    shot.background()
    shot.picture("lpgPlaced", show("range/bottle"), reach=24)
    shot.picture("pipesConnected", *CONNECTED, over="lpgPlaced", reach=12)
    shot.picture("stoveLid", show("range/cover"), reach=24)
    hatch = shot.area("stoveLid", "range/cover", margin=0)
    shot.area("lpgPlace", hatch)
    shot.area("pipesConnect", hatch)
    shot.picture("ovenTurnedOn", *LIT, reach=90)
    shot.area("ovenTurnOn", "range/knob", least=72)
    shot.picture("pot", show("pot"), reach=24)
    shot.area("potZoom", "pot")
    # The spill is thin, so the whole outline of it and its smoke takes the tap that picks it up.
    shot.picture("ovenPaperSmoke", show("smoulder"), over="ovenTurnedOn", solid="smoulder", reach=30)
    shot.area("putPaper", "range/frontLeft", least=72)
    shot.picture("tootbrushMelt", *MELTED, over="pot", reach=24)


@room.scene("Room6KitchenSink", kitchen)
def sink_close_up(shot):
    shot.camera((SINK[0] + 0.15, -1.2, 1.7), (SINK[0] + 0.05, -0.3, 0.8), lens=34, exposure=0.85)
    shot.stage(hide("wireBrush"), lit_by("rangeTubes", "sinkTubes"))
    shot.background()
    shot.picture("dirtyWater", show("sink/water"), reach=6)
    shot.area("cleanStorageCard", "sink/water")
    shot.picture("wireBrush", show("wireBrush"), reach=14)
    shot.area("wireBrush", "wireBrush", least=64)


@room.scene("Room6PipesConnect", manifold)
def pipes(shot):
    shot.head_on((0, 0, 0), 1.036, normal=(0, 0, 1), exposure=1.0)
    shot.stage(hide(*(f"tile{index}" for index in range(20))))
    shot.background()
    for index in range(20):
        x, y = tile_centre_in_document(index)
        centre = ((x - 518) / 1000, (360 - y) / 1000, 0)
        shot.head_on(centre, 0.111, normal=(0, 0, 1), canvas=Rect(x - 55.5, y - 55.5, 111, 111))
        shot.cutout(f"rotationPuzzle_slice{index}", f"tile{index}", pivot=f"tile{index}", cropped=False)


@room.scene("Room6StorageDoor", kitchen)
def storage_door(shot):
    shot.camera((1.3, -3.2, 1.55), (3.5, -1.9, 1.2), lens=24)
    shot.stage(lit_by("sinkTubes", "tableTubes", "entranceFill", "storageBulb"))
    shot.background()
    shot.picture("storageDoorOpen", *STORAGE_OPEN, reach=60)
    shot.area("storageCardSlide", "reader", least=80)
    door = STORAGE_DOOR[1]
    shot.area("storageInside", (3.5, door - 0.48, 0.2), (3.5, door + 0.48, 0.2), (3.5, door, 1.95))


@room.scene("Room6StorageInside", storage)
def storage_inside(shot):
    shot.camera((0.5, -3.9, 1.6), (0.2, -0.6, 0.75), lens=24)
    shot.background()
    shot.picture("lpgMain", show("bottleCorner"), reach=24)
    shot.picture("lpgMoved", show("bottleOut"), reach=24)
    shot.area("lpgMoved", "bottleOut")
    shot.picture("lpgOnTrolley", show("loaded"), reach=24)
    # The way along the left wall, where the cartons stand at the edge of the view.
    shot.area("storageLeft", Rect(96, 180, 130, 370))


@room.scene("Room6StorageLeft", storage)
def storage_left(shot):
    shot.camera((0.6, -3.9, 1.5), (-1.3, -2.0, 0.4), lens=26)
    shot.stage(*BOXES_ASIDE, hide("broken", "broken/rightWheel"))
    shot.background()
    shot.picture("trolleyWheel", show("wheel"), reach=16)
    shot.picture("boxMoved", *BOXES_BACK, reach=40)
    boxes = shot.area("boxMoved", "boxes", state=BOXES_BACK)
    shot.area("trolleyWheel", boxes)
    shot.picture("trolleyNoWheel", show("broken"), reach=30)
    shot.picture("wheelOnFloor", show("looseWheel"), over="trolleyNoWheel", reach=14)
    place = shot.area("putWheel", "looseWheel", least=80)
    shot.area("fixWheel", place)
    shot.picture("trolleyWheelOn", show("mended"), reach=30)
    shot.area("trolleyWheelOn", "mended")


@room.scene("Room6PotZoom", kitchen)
def pot_close_up(shot):
    pot = (RANGE[0] + BURNERS["backRight"][0], BURNERS["backRight"][1], HOB)
    shot.camera((pot[0] - 0.08, pot[1] - 0.5, pot[2] + 0.42), (pot[0], pot[1], pot[2] + 0.06), lens=30, exposure=0.75)
    shot.stage(*LIT, hide("pot"), lit_by("rangeTubes"))
    shot.background()
    # The pot shades the backsplash from its burner, so its picture takes in all that the shadow reaches.
    shot.picture("pot", show("pot"), reach=90)
    shot.picture("tootbrushMelt", *MELTED, over="pot", reach=8)
    hot = shot.area("putToothbrush", "pot", least=120)
    shot.area("takePot", hot)
