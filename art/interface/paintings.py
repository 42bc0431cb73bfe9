"""The menus' large pictures: the title, the finish, and the portrait beside the prompts."""

from dataclasses import asdict

from kit.camera import Camera
from kit.rect import Rect

from .finish import open_road
from .inmate import inmate
from .logotype import logotype
from .title import prison_by_night

# Far enough for windows from 5:4 to 21:9.
BACKDROP = Rect(-92, -30, 1320, 780)
TITLE = Rect(228, 100, 680, 180)
PORTRAIT = Rect(0, 0, 190, 252)


def _view(shot, name, build, camera):
    """These sets paint their skies to fit the camera, so they are handed it."""
    shot.use(lambda: build(camera))
    shot.camera(**asdict(camera))
    shot.background(name)


def title_picture(shot, name):
    _view(shot, name, prison_by_night, Camera((0, -150, 8), (0, 0, 30), 35, canvas=BACKDROP))


def title_lettering(shot, name):
    shot.drawn(name, logotype(TITLE.w, TITLE.h), TITLE)


def finish_picture(shot, name):
    _view(shot, name, open_road, Camera((0.1, -9.8, 1.2), (0.1, 0, 0.9), 38, canvas=BACKDROP))


def portrait(shot, name):
    shot.use(inmate)
    shot.head_on((-0.015, 0, -0.095), 0.35, distance=2, canvas=PORTRAIT, density=3)
    shot.cutout(name, "inmate", cropped=False)
