"""Room 2, the air vents: galvanised steel, stripes of light from grilles."""

from kit.rect import Rect
from kit.room import Room
from kit.shot import EVERYWHERE
from kit.stage import hide, rotate, show

from .fittings import INSIDE
from .sets import BRANCH, HALF, HATCH, lit_by, vents

room = Room("room02")

GRATING_UP = rotate("grating", (-104, 0, 0))
HATCH_OPEN = rotate("hatch/lid", (0, 101, 0))
HATCH_SHUT = rotate("hatch/lid", (0, -101, 0))
UNLOCKED, LOCKED = rotate("hatch/bar", -90), rotate("hatch/bar", 90)
# The way down takes a tap almost anywhere, clear of the buttons.
WHOLE_VIEW = Rect.between(170, 160, 948, 630)


@room.scene("Room2Main", vents)
def junction(shot):
    shot.camera((-0.28, 0.9, 0.33), (1.25, 2.8, 0.3), lens=15.5, exposure=1.15)
    shot.stage(lit_by("gratingLight", "guardGlow", "laundryGlow", "corridorLight", "cellsLight"))
    shot.background()
    shot.area("ventFoward", (-HALF, 2.3, 0.05), (HALF, 2.3, INSIDE - 0.05))
    shot.area("ventRight", (HALF, 1.05, 0.02), (HALF, 1.8, INSIDE - 0.02), (HALF + 0.6, 1.8, 0.02))


@room.scene("Room2VentFoward", vents)
def ahead(shot):
    shot.camera((0.02, 3.0, 0.36), (0, 4.7, 0.16), lens=20)
    shot.stage(lit_by("gratingLight", "guardGlow", "guardLamps"))
    shot.background()
    shot.area("ventGuard", WHOLE_VIEW)


@room.scene("Room2VentGuard", vents)
def grating(shot):
    shot.camera((0, 4.08, 0.6), (0, 4.48, -0.1), lens=24)
    shot.stage(lit_by("gratingLight", "guardGlow", "guardLamps"))
    shot.background()
    # Lifting the grating lets the room's light all over the duct.
    shot.picture("ventOpened", GRATING_UP, reach=EVERYWHERE)
    shot.place("openVent_area", shot.area("openVent", "grating") & WHOLE_VIEW)
    shot.area("room3Main", WHOLE_VIEW)


@room.scene("Room2VentRight", vents)
def hatch(shot):
    shot.camera((HATCH[0] - 0.55, BRANCH, 0.62), (HATCH[0] + 0.08, BRANCH, -0.1), lens=22, exposure=0.55)
    shot.stage(HATCH_OPEN, UNLOCKED, show("hatch/key"), lit_by("laundryLamps", "laundryGlow", "lockLight"))
    shot.background()
    shot.picture("closed", HATCH_SHUT, LOCKED, hide("hatch/key"), solid="hatch/lid", reach=EVERYWHERE)
    shot.picture("unlocked", UNLOCKED, show("hatch/key"), over="closed", reach=16)
    lock = shot.area("useKey", "hatch/lock", state="closed", least=90)
    shot.area("putStick", lock)
    shot.area("ventLaundry", WHOLE_VIEW)
