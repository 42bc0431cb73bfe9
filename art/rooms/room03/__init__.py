"""Room 3, the guard room: ochre walls, dented lockers, a desk lamp."""

from kit.rect import SAFE_VIEW
from kit.room import Room
from kit.stage import hide, rotate, show
from props.locks import drum_pictures

from .sets import CALENDAR, LOCK_OPEN, LOCKERS, MIDDLE_OPEN, PADLOCK_MIDDLE, card_in_hand, guard_room

room = Room("room03")

OPEN_MIDDLE, SHUT_MIDDLE = rotate("middleLocker/door", MIDDLE_OPEN), rotate("middleLocker/door", -MIDDLE_OPEN)
OPEN_LOCKED = rotate("padlockedLocker/door", LOCK_OPEN), hide("padlock")
SHUT_LOCKED = rotate("padlockedLocker/door", -LOCK_OPEN), show("padlock")


@room.scene("Room3Main", guard_room)
def main(shot):
    shot.camera((-0.7, -3.7, 1.5), (0.55, 0, 1.3), lens=25)
    shot.background()
    # The lockers are emptied in their close-up, so from here they are seen open and already empty.
    shot.picture("lockerLockOpen", *OPEN_LOCKED, reach=40)
    shot.picture("lockerMiddleOpen", OPEN_MIDDLE, reach=40)
    shot.area("locker", "leftLocker", "middleLocker", "padlockedLocker", margin=0)
    shot.area("calendar", "calendar", margin=10)


@room.scene("Room3GuardLocker", guard_room)
def lockers(shot):
    x = LOCKERS["middleLocker"]
    shot.camera((x, -3.2, 1.3), (x, 0, 1.2), lens=40, exposure=1.45)
    shot.stage(OPEN_MIDDLE, *OPEN_LOCKED)
    shot.background()
    shot.picture("pills", show("pills"), reach=20)
    shot.picture("venyKey", show("ventKey"), reach=20)
    key = shot.area("venyKey", "ventKey", least=60)
    pills = shot.area("pills", "pills", least=60)
    shot.area("takeItems", (key | pills).grown(6))
    shot.picture("nightstick", show("nightstick"), reach=25)
    stick = shot.area("nightstick", "nightstick", least=64)
    shot.picture("lockerLock", *SHUT_LOCKED, solid="padlockedLocker/door", reach=40)
    shot.picture("lockerMiddle", SHUT_MIDDLE, solid="middleLocker/door", reach=40)
    shot.area("lockerLeft", "leftLocker", margin=0)
    # The closed doors hold the hot spots that they hide.
    middle = shot.area("lockerMiddle", "middleLocker", state="lockerMiddle", margin=0)
    shot.area("lockerMiddle", (middle | stick.grown(4)) & SAFE_VIEW)
    locked = shot.area("lockerLock", "padlockedLocker", state="lockerLock", margin=0)
    shot.area("lockerLock", (locked | (key | pills).grown(10)) & SAFE_VIEW)


@room.scene("Room3Calendar", guard_room)
def calendar(shot):
    x, top = CALENDAR
    shot.camera((x, -0.86, top - 0.225), (x, 0, top - 0.225), lens=32)
    shot.stage(hide("marker"))
    shot.background()
    shot.picture("marker", show("marker"), reach=8)


@room.scene("Room3LockerLock", guard_room)
def padlock(shot):
    # Wide enough that the shackle through its staple shows: a plate of wheels alone would not read as a padlock.
    shot.head_on(PADLOCK_MIDDLE, 0.28, exposure=1.3)
    shot.background()
    drum_pictures(shot, 4, states=10)


@room.scene("Room3GreetingCard", card_in_hand)
def greeting_card(shot):
    shot.camera((0, -0.56, 0), (0, 0, 0), lens=54)
    shot.cutout("background", "card", shadow=12, drop=8)
