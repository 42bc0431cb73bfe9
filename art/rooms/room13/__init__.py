"""Room 13, the hallways between the hospital, the armory, the chair room and the garage: an oxblood dado, barred
gates, and the first daylight of the morning."""

from kit.room import Room
from kit.stage import hide, rotate, show
from props.locks import drum_pictures

from .sets import CONSOLE, CROSS_END, CROSS_WIDTH, GATE_Y, HOSPITAL_DOOR, WAY_LENGTH, WIDTH, hallways

room = Room("room13")

ARMORY_OPEN = rotate("armoryDoor/leaf", (0, 0, 80))
BOMB_SET = show("bomb")
BLAST = hide("sealedDoor", "bomb"), show("blast")
FAR = CROSS_WIDTH / 2 + WAY_LENGTH


def _gateway(side, x):
    """The opening of a gate or door at `x` on the line of the side ways, floor to lintel."""
    return (side * x, GATE_Y - 0.72, 0.05), (side * x, GATE_Y + 0.72, 2.25)


@room.scene("Room13MainHallway2", hallways)
def main_hallway(shot):
    shot.camera((0.1, -7.3, 1.6), (0.2, 0, 1.2), lens=22)
    shot.background()
    shot.picture("bombPlaced", BOMB_SET, reach=20)
    shot.picture("armoryDoorOpen", ARMORY_OPEN, reach=40)
    shot.picture("bombExploded", *BLAST, over="bombPlaced", reach=120)
    _, y, width = HOSPITAL_DOOR
    shot.area("hospitalMain", (-WIDTH / 2, y - width / 2, 0.05), (-WIDTH / 2, y + width / 2, 2.05))
    shot.area("armoryDoorConsole", "drum1", "drum5", least=72)
    shot.area("hallwayBombDoor", (-0.6, 0, 0.02), (0.6, 0, 2.2))


@room.scene("Room13ArmoryDoorConsole", hallways)
def armory_console(shot):
    x, y, z = CONSOLE
    shot.head_on((x - 0.03, y, z + 0.035), 0.42, normal=(-1, 0, 0), distance=0.7)
    shot.background()
    drum_pictures(shot, 5)


@room.scene("Room13HallwayBombDoor", hallways)
def bomb_door(shot):
    shot.camera((0.3, -3.3, 1.45), (0, 0, 0.82), lens=28)
    shot.background()
    shot.picture("bombPlaced", BOMB_SET, reach=20)
    shot.picture("bombExploded", *BLAST, over="bombPlaced", reach=90)
    # The set bomb is where a player taps to light it, so the one area takes in the door and the bomb.
    door = shot.area("placeBomb", "sealedDoor", "bomb")
    shot.area("fireUpBomb", door)


@room.scene("Room13HallwayCross", hallways)
def crossing(shot):
    shot.camera((0, 0.4, 1.6), (0, CROSS_END, 0.95), lens=17)
    # Only the blown door leads here, so its leaf lies where the blast threw it.
    shot.stage(*BLAST, hide("carBattery"))
    shot.background()
    shot.picture("carBattery", show("carBattery"), reach=24)
    shot.area("carBattery", "carBattery", least=76)
    shot.area("hallwayLeft", *_gateway(-1, CROSS_WIDTH / 2))
    shot.area("hallwayRight", *_gateway(1, CROSS_WIDTH / 2))


@room.scene("Room13HallwayLeft", hallways)
def left_way(shot):
    shot.camera((-2.75, GATE_Y + 0.2, 1.55), (-FAR, GATE_Y, 1.62), lens=24)
    shot.stage(*BLAST)
    shot.background()
    shot.area("garage", *_gateway(-1, FAR))


@room.scene("Room13HallwayRight", hallways)
def right_way(shot):
    shot.camera((2.75, GATE_Y - 0.2, 1.55), (FAR, GATE_Y, 1.62), lens=24)
    shot.stage(*BLAST)
    shot.background()
    shot.area("eletricChairRoom", *_gateway(1, FAR))
