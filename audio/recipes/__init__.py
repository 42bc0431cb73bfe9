"""Every clip of the game, by family and by the name the game plays it under."""

from music import night_watch
from recipes import (
    controls,
    doors,
    footsteps,
    garage,
    handling,
    interface,
    locks,
    machines,
    masonry,
    metalwork,
    voices,
    water_and_fire,
)

FAMILIES = {
    "music": night_watch.RECIPES,
    "interface": interface.RECIPES,
    "footsteps": footsteps.RECIPES,
    "doors": doors.RECIPES,
    "locks": locks.RECIPES,
    "controls": controls.RECIPES,
    "machines": machines.RECIPES,
    "metalwork": metalwork.RECIPES,
    "masonry": masonry.RECIPES,
    "handling": handling.RECIPES,
    "water_and_fire": water_and_fire.RECIPES,
    "garage": garage.RECIPES,
    "voices": voices.RECIPES,
}
