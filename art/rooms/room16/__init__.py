"""Room 16, the garage: oil and concrete, a red car on a jack, and the sunrise under the gate."""

from kit.rect import SAFE_VIEW, SCENE
from kit.room import Room
from kit.shot import EVERYWHERE
from kit.stage import hide, move, rotate, show
from props.car import HOOD_OPEN

from . import pictures
from .sets import BASIN_AT, BOARD_AT, GATE_LIFT, JACK_LIFT, LINE_Z, LOCK_AT, SHELF_AT, TILT, garage, lock_face

room = Room("room16")

HOOD_UP = (rotate("hood", HOOD_OPEN),)
CAR_DOWN = rotate("car", (0, TILT, 0)), rotate("jack/arm", (-JACK_LIFT, 0, 0))
GATE_OPEN = move("gate", (0, 0, GATE_LIFT)), hide("dawn"), show("sunrise")
# The gate's pins, from the left: the state whose pin reaches the line that each of the key's teeth reaches.
PINS = 5


def _pin_at(number, state):
    # The pin's origin is the tip of its dome, which stands on the line.
    return move(f"pin{number}", (0, 0, LINE_Z[state - 1] - 0.006))


@room.scene("Room16Main", garage)
def main(shot):
    shot.camera((0.6, -7.4, 1.9), (-0.1, -2.2, 0.95), lens=16)
    shot.stage(hide("pump", "tape"))
    shot.background()
    shot.picture("openHoodUp", *HOOD_UP, reach=30)
    shot.picture("duct", show("tape"), reach=6)
    shot.picture("removedTire", hide("flat"), reach=20)
    shot.picture("fixedTire", show("patched"), over="removedTire", reach=20)
    shot.picture("pumpedTire", hide("patched"), show("pumped", "spent"), over="fixedTire", reach=24)
    shot.picture("carDown", *CAR_DOWN, over="pumpedTire", reach=40)
    shot.picture("openHoodDown", *HOOD_UP, over="carDown", reach=30)
    shot.picture("openGateFloor", *GATE_OPEN, over="carDown", reach=EVERYWHERE)
    shot.picture("pump", show("pump"), reach=20)
    # Both hood pictures answer on one rectangle, round the open hood wherever the car stands.
    hood = shot.rect("hood", state="openHoodUp") | shot.rect("hood", state="openHoodDown")
    shot.area("openHoodUp", shot.area("openHoodDown", hood.grown(4) & SAFE_VIEW))
    wheel = shot.area("removeTire", "flat", "pumped", margin=10)
    shot.area("fixTire", wheel)
    shot.area("pumpTire", wheel)
    shot.area("lowerCar", "jack")
    shot.area("water", "basin")
    shot.area("shelf", "keys", (SHELF_AT[0], SHELF_AT[1] - 0.7, 0.6), (SHELF_AT[0], SHELF_AT[1] + 0.7, 1.6))
    shot.area("lock", "lock", margin=16)
    shot.area("pump", "pump", least=64)
    shot.area("exit", shot.rect("gate") & SAFE_VIEW)
    shot.drawn("multy", pictures.shade(), SCENE)


@room.scene("Room16Door", garage)
def door(shot):
    x, y, z = LOCK_AT
    shot.camera((x - 0.15, y - 1.3, z + 0.2), (x - 0.05, y, z - 0.05), lens=30)
    shot.background()
    shot.area("lock", "lock", margin=30, least=120)


@room.scene("Room16Lock", lock_face)
def lock(shot):
    shot.head_on((0, 0, 0.0), 0.9)
    shot.background()
    for state in range(1, 6):
        shot.cutout(f"lock{PINS}_lock{state}", f"pin{PINS}", _pin_at(PINS, state))
    for number in range(PINS, 0, -1):
        shift = shot.shift(f"pin{PINS}", f"pin{number}")
        for state in range(1, 6):
            if number < PINS:
                shot.repeat(f"lock{number}_lock{state}", f"lock{PINS}_lock{state}", shift)
        slot = shot.rect(f"pin{number}", state=_pin_at(number, 1)) | shot.rect(f"pin{number}", state=_pin_at(number, 5))
        shot.place(f"lock{number}_bounds", slot.grown(14).at_least(64))


@room.scene("Room16Shelf", garage)
def shelf(shot):
    x, y, z = BOARD_AT
    shot.camera((x - 1.35, y - 0.35, z - 0.05), (x, y - 0.35, z - 0.15), lens=30)
    shot.stage(hide("tape"))
    shot.background()
    shot.picture("duct", show("tape"), reach=14)
    shot.area("duct", "tape", least=72)
    shot.drawn("multy", pictures.gloom(), SCENE)


@room.scene("Room16Water", garage)
def water(shot):
    x, y, _ = BASIN_AT
    shot.camera((x + 0.3, y - 1.3, 1.8), (x + 0.02, y, 0.78), lens=30)
    shot.stage(hide("pick"))
    shot.background()
    shot.picture("tire", show("wet"), reach=16)
    shot.area("putTire", "soaking", state="tire", margin=8)
    # Tapping the tyre with the tape hides it, so the patched one stands alone over the empty tank.
    shot.picture("tireFixed", show("mended"), reach=16)
    shot.picture("lockPick", show("pick"), reach=10)
    shot.area("lockPick", "pick", least=72)
    shot.drawn("multy", pictures.gloom("#081010"), SCENE)
    shot.drawn("multy2", pictures.shade(0.8), SCENE)
