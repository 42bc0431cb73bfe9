"""Room 11, the visiting room: beige and orange, glass, and the glow of the drinks machine behind it."""

from kit.room import Room
from kit.shot import EVERYWHERE
from kit.stage import hide, move, rotate, show
from props.locks import keypad_pictures

from .sets import BOOTHS, CALENDAR, HANDS, MACHINE_FRONT, on_machine, phone_pad, visiting_room

room = Room("room11")

PAGES = [f"page{number}" for number in range(1, 6)]
GLASS_UP = move("glass", (0, 0, 0.96))
PLUGGED = hide("looseCord"), show("pluggedCord")
# The machine's face is always one of its two looks; the set keeps neither, so that each is a whole picture.
FACELESS = hide("machine/dark", "machine/lights")
SWITCHED_ON = hide("machine/dark"), show("machine/lights")
PHONES = {"Left": ("leftPhone", "Left"), "Mid": ("middlePhone", "Middle"), "Right": ("rightPhone", "Right")}


@room.scene("Room11Main", visiting_room)
def main(shot):
    shot.camera((1.6, -4.35, 1.62), (-0.75, 0, 1.22), lens=22)
    shot.background()
    shot.picture("glassOpen", GLASS_UP, reach=20)
    shot.area("visitingCalender", "calendar", margin=8)
    shot.area("phones", "glass", *BOOTHS, margin=0)
    _lamps(shot, reach=10)


def _lamps(shot, reach, sides=PHONES):
    """The green lamp of each phone, lit once its code is keyed in its close-up."""
    for side in sides:
        name, lamp = PHONES[side]
        shot.picture(f"lightCorrect{lamp}", show(f"{name}/glow"), reach=reach)


@room.scene("Room11Calendar", visiting_room)
def calendar(shot):
    x, y, top = CALENDAR
    shot.camera((x + 0.86, y, top - 0.25), (x, y, top - 0.25), lens=32)
    shot.stage(hide(*PAGES, "spring"))
    shot.background()
    for number in range(5, 0, -1):
        below = [f"cal{number + 1}"] if number < 5 else ()
        shot.picture(f"cal{number}", show(f"page{number}"), over=below, reach=12)
    shot.area("next", "page1", margin=0)
    shot.picture("spingFront", show("spring"), over="cal1", reach=10)


@room.scene("Room11VisitingGlass", visiting_room)
def partition(shot):
    shot.camera((0.05, -3.05, 1.78), (0.1, 0, 1.08), lens=24)
    shot.background()
    shot.picture("coin1", show("coin1"), reach=10)
    coin = shot.area("coin1", "coin1", least=64)
    phones = [shot.area(f"phone{side}", name) for name, side in zip(BOOTHS, ("Left", "Middle", "Right"))]
    shot.picture("glassOpen", GLASS_UP, reach=20)
    # The way through takes every tap on the partition, phones and all, but never the coin on the chair below.
    way = shot.rect("glass")
    for phone in phones:
        way = way | phone
    shot.area("visitingSecondRoom", way.without(coin.grown(2)))
    _lamps(shot, reach=14)


def phone_booth(side):
    name, _ = PHONES[side]
    x, _, z = phone_pad(name)
    hand = HANDS[name]

    def scene(shot):
        # From the stool, with the window on the side where the handset hangs.
        shot.camera((x - hand * 0.45, -1.05, 1.55), (x - hand * 0.15, 0, z), lens=30)
        shot.background()
        shot.area(f"phone{side}Dial", name, margin=6)
        _lamps(shot, reach=30, sides=[side])

    return scene


def phone_dial(side, blink):
    name, lamp = PHONES[side]
    x, y, z = phone_pad(name)

    def scene(shot):
        shot.head_on((x + HANDS[name] * 0.005, y - 0.07, z + 0.042), 0.43)
        shot.background()
        shot.picture(f"lightCorrect{lamp}", show(f"{name}/glow"), reach=70)
        keypad_pictures(shot, blink=blink, inside=f"{name}/")

    return scene


for side, dial in ("Left", "Room11PhoneLeftDial"), ("Mid", "Room11PhoneMiddleDial"), ("Right", "Room11PhoneRightDial"):
    room.scene(f"Room11Phone{side}", visiting_room)(phone_booth(side))
    room.scene(dial, visiting_room)(phone_dial(side, "drawn" if side == "Left" else "borrowed"))


@room.scene("Room11VisitingSecondRoom", visiting_room)
def visitors_room(shot):
    shot.camera((0.35, 0.48, 1.58), (-0.4, 3.84, 1.0), lens=22)
    shot.stage(FACELESS)
    shot.background()
    shot.picture("bottle", show("machine/bottle"), reach=8)
    shot.picture("bottleKey", show("machine/bottleKey"), over="bottle", reach=8)
    shot.picture("doorHallwayOpen", rotate("hallwayDoor/leaf", -100), reach=60)
    door = shot.area("doorHallwayOpen", "hallwayDoor", margin=0)
    shot.area("unlockDoors", door)
    shot.picture("machineOff", show("machine/dark"), reach=10)
    shot.picture("machineOn", show("machine/lights"), reach=EVERYWHERE)
    # The front is what faces the room; its side and the gap behind it lead round to the back.
    front = shot.area("vendingMachine", on_machine(-0.45, -0.4, 0.3), on_machine(0.45, -0.4, 1.85), margin=0)
    rear = shot.area(
        "vendingMachineRear", on_machine(0.45, 0.38, 0.1), on_machine(0.45, -0.38, 1.85), on_machine(0.6, 0.9, 0.2)
    )
    shot.area("vendingMachineRear", rear.without(front))
    shot.picture("coin2", show("coin2"), reach=10)
    shot.area("coin2", "coin2", least=64)


@room.scene("Room11VendingMachine", visiting_room)
def machine_rear(shot):
    # Crouched in the gap behind the machine, which stands unplugged and dark as it was built.
    shot.camera((-2.05, 3.64, 1.2), (-1.5, 2.95, 0.5), lens=20)
    shot.background()
    shot.picture("coin3", show("coin3"), reach=10)
    shot.area("coin3", "coin3", least=64)
    shot.picture("pluggedIn", *PLUGGED, reach=16)
    shot.area("plugIn", "plug", least=64)


@room.scene("Room11VendingMachineDial", visiting_room)
def machine_front(shot):
    shot.head_on(on_machine(0.16, -0.4, 1.145), 1.18, normal=MACHINE_FRONT)
    shot.stage(*SWITCHED_ON, *PLUGGED)
    shot.background()
    shot.picture("bottle", show("machine/bottle"), reach=14)
    shot.picture("bottleKey", show("machine/bottleKey"), over="bottle", reach=10)
    shot.area("bottleKey", "machine/bottleKey", least=64)
    keypad_pictures(shot, blink="borrowed", inside="machine/")
    shot.area("insertCoin", "machine/slot", least=60)
    shot.picture("CoinsOn", show("machine/coinsLamp/glow"), reach=24)
