"""Latches, hinges, runners and other parts that move against each other."""

from kit.chance import chance
from kit.curves import GATHER, PUSH, SWELL
from kit.impacts import hit
from kit.materials import iron, steel
from kit.models import air, scrape, slip
from studio.sound import layers


def click(material, pitch, gap=0.02):
    """A spring gives way, and then snaps home."""
    return layers(
        hit(material(pitch * 1.3), 0.1).at(0, -8),
        hit(material(pitch), 0.08).at(gap),
        hit(material(pitch), 0.14).at(gap + 0.007, -11),
    )


def latch(pitch, travel=0.09):
    """A bolt is drawn back against its stop."""
    return layers(
        hit(steel(pitch * 1.5)).at(0, -7),
        scrape(steel(pitch * 1.2, 0.04), travel, GATHER, bumps=300).at(0, -11),
        click(steel, pitch, gap=0.012).at(travel),
        hit(iron(pitch / 4, 0.16), 0.5).at(travel + 0.012, -4),
    )


def ratchet(body, seconds, teeth):
    """A pawl runs over teeth, fastest in the middle of the turn."""
    dice = chance(body, seconds, teeth)
    ticks = []
    for tooth in range(teeth):
        progress = tooth / teeth
        time = seconds * (progress + 0.7 * progress * (1 - progress) * (1 - 2 * progress))
        ticks.append(hit(body, dice.uniform(0.08, 0.2)).at(time, -dice.uniform(0, 5)))
    return layers(*ticks)


def hinge(door, seconds, rate):
    """The pin slips `rate` times a second. It sings itself, and the door is its sounding board."""
    pin = steel(round(door[0].pitch + max(rate) + 400), 0.035)
    return slip(pin + door, seconds, rate, force=(0, 0.7, 1, 0.55, 0.9, 0.6, 0), unrest=0.17)


def drag(body, seconds, judder, force=PUSH):
    """A load is pushed over a rough surface, catching `judder` times a second."""
    return layers(
        scrape(body, seconds, force, bumps=judder * 3).at(0, -1),
        slip(body, seconds, (judder * 0.7, judder * 1.2, judder * 0.6), force, 0.6).at(0, -4),
    )


def whoosh(seconds, pitch):
    """Something swung through the air."""
    return air(seconds, (pitch * 0.5, pitch * 1.3, pitch * 0.45), SWELL, width=0.6)


def twists(body, count, seconds, squeak):
    """A thread is turned in several goes of `seconds` each, and runs more freely at each."""
    turns = []
    for turn in range(count):
        rate = squeak * (1 + 0.14 * turn)
        twist = layers(
            hit(body, 0.1 + 0.03 * turn).at(0, -5),
            scrape(body, seconds * 0.7, bumps=260 + 20 * turn).at(0, -5),
            slip(body, seconds * 0.6, (rate * 0.8, rate * 1.1, rate), SWELL, 0.15).at(0.02, -2),
        )
        turns.append(twist.at(turn * seconds * (1 - 0.03 * turn), -1.5 * turn))
    return layers(*turns)
