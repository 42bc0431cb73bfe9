"""The menus' screens: where everything lies on the 1136 x 720 canvas, of which x 88..1048, y 90..630 always shows."""

from functools import partial

from kit.drawing import Drawing
from kit.rect import Rect
from kit.room import Room
from PIL import ImageFilter

from . import paintings, steelwork
from .bench import photograph_piece
from .catalogue import write_catalogue_icons
from .monitor import monitor_picture
from .note import crumpled_note
from .paintings import BACKDROP
from .pictograms import close_mark, square_button

room = Room("screens")

MIDDLE, LEFT, RIGHT = 568, 413, 723
TOP_ROW, BOTTOM_ROW = 156, 564
# A plain colour costs nothing to stretch over any window at all.
DIMMER = BACKDROP.grown(2000)
SMALL, LARGE, POPUP = (280, 72), (320, 96), (520, 392)
SHADOW, SHADOW_ROOM = 4, 16
TICK_X, SOCKET = 84, 42


def steel(shot, name, rect, build, **settings):
    photograph_piece(shot, name, rect.grown(SHADOW_ROOM), build, SHADOW, **settings)


def reused_steel(shot, name, rect):
    shot.place(name, rect.grown(SHADOW_ROOM))


def plain(shot, name, rect, colour):
    shot.drawn(name, Drawing(4, 4, colour), rect)


def button(shot, name, centre, size=SMALL, face=None):
    """A button and its caption. Only the first of each size is given a `face` to render; the others reuse it."""
    rect = Rect.centred(centre, *size)
    shot.anchor(name, rect[:2])
    shot.place(name + "_caption", Rect.centred(centre, rect.w - 56, rect.h))
    if face:
        steel(shot, name + "_background", rect, face)
    else:
        reused_steel(shot, name + "_background", rect)


def switch(shot, name, centre, rendered=False):
    rect = Rect.centred(centre, *SMALL)
    tick = Rect.centred((centre[0] + TICK_X, centre[1]), 64, 64)
    shot.anchor(name, rect[:2])
    shot.place(name + "_caption", Rect.between(rect.x + 26, rect.y, centre[0] + TICK_X - SOCKET / 2 - 8, rect.bottom))
    if rendered:
        steel(shot, name + "_background1", rect, partial(steelwork.switch, *SMALL, TICK_X, SOCKET))
        photograph_piece(shot, name + "_check", tick, steelwork.tick, shadow=1.5)
    else:
        reused_steel(shot, name + "_background1", rect)
        shot.place(name + "_check", tick)


def line(shot, name, y, width=440):
    shot.place(name, Rect.centred((MIDDLE, y), width, 56))


def panel(shot, rect, **settings):
    steel(shot, "panel", rect, partial(steelwork.strapped_panel, rect.w, rect.h, **settings), density=2)


def badge(shot, name, frame, icon):
    """The frame of the featured game's icon, under a line of text and over the game's title."""
    shadow = Drawing(frame.w + 80, frame.h + 80, density=0.5)
    shadow.rectangle(36, 46, frame.w + 8, frame.h + 4, "#000000", radius=14)
    shot.drawn(name + "_shadows", shadow.image().filter(ImageFilter.GaussianBlur(6)), frame.grown(40))
    window_y = frame.centre[1] - icon.centre[1]
    plate = partial(steelwork.picture_frame, frame.w, frame.h, icon.w, window_y)
    steel(shot, name + "_background", frame, plate, sheen=0.35)
    plain(shot, name + "_icon", icon, "#101318")
    shot.place(name + "_outNow", Rect.between(icon.x + 4, frame.y + 6, icon.right - 4, icon.y - 4))
    shot.place(name + "_title", Rect(frame.x, frame.bottom + 2, frame.w, 46))


@room.scene("CoverScreen")
def cover(shot):
    paintings.title_picture(shot, "background")
    paintings.title_lettering(shot, "title")
    button(shot, "playButton", (MIDDLE, 360), LARGE, partial(steelwork.button, *LARGE, steelwork.RED_FACE, 8, 4.8))
    button(shot, "continueButton", (MIDDLE, 360), LARGE)
    button(shot, "moreGamesButton", (MIDDLE, 462))
    button(shot, "optionsButton", (MIDDLE, 548), face=partial(steelwork.button, *SMALL))
    badge(shot, "outNowButton", Rect(812, 312, 212, 252), Rect(828, 368, 180, 180))


@room.scene("MenuPictures")
def menu_pictures(shot):
    shot.place("MENU_BACKGROUND", BACKDROP)


@room.scene("MoreGamesScreen")
def more_games(shot):
    shot.place("background", BACKDROP)
    panel(shot, Rect.centred((MIDDLE, 310), *POPUP))
    line(shot, "title", 161)
    icon = Rect.centred((MIDDLE, 331), 256, 256)
    frame = icon.grown(13)
    steel(shot, "featuredGameButton_background", frame, partial(steelwork.picture_frame, frame.w, frame.h, icon.w))
    plain(shot, "featuredGameButton_icon", icon, "#101318")
    button(shot, "backButton", (LEFT, BOTTOM_ROW))
    button(shot, "rateNowButton", (RIGHT, BOTTOM_ROW))
    write_catalogue_icons()


@room.scene("OptionsScreen")
def options(shot):
    shot.place("background", BACKDROP)
    panel(shot, Rect.centred((MIDDLE, 360), 690, 272))
    for name, x in ("backButton", 258), ("resetGameButton", MIDDLE), ("moreGamesButton", 878):
        button(shot, name, (x, TOP_ROW))
    button(shot, "howToPlayButton", (LEFT, 310))
    switch(shot, "animationButton", (RIGHT, 310), rendered=True)
    switch(shot, "soundsButton", (LEFT, 410))
    switch(shot, "musicButton", (RIGHT, 410))
    for name, x in ("mainMenuButton", LEFT), ("rateNowCenterButton", MIDDLE), ("rateNowButton", RIGHT):
        button(shot, name, (x, BOTTOM_ROW))


@room.scene("HelpScreen")
def help_screen(shot):
    shot.place("background", BACKDROP)
    page = Rect.centred((MIDDLE, 314), 620, 384)
    photograph_piece(
        shot, "papyrus", page.grown(34), partial(crumpled_note, 620, 384), 6, density=2, light=0.95, sheen=0.45
    )
    shot.place("help", Rect.centred((MIDDLE + 8, 314), 440, 280))
    button(shot, "backButton", (LEFT, BOTTOM_ROW))
    button(shot, "walkthroughsButton", (RIGHT, BOTTOM_ROW))


@room.scene("RateScreen")
def rate(shot):
    plain(shot, "background", DIMMER, "#000000")
    reused_steel(shot, "panel", Rect.centred((MIDDLE, 296), *POPUP))
    photograph_piece(shot, "rateButton_stars", Rect.centred((MIDDLE, 176), 340, 96), steelwork.five_stars, shadow=3)
    button(shot, "rateButton", (MIDDLE, 268), LARGE)
    line(shot, "subtitle", 348)
    button(shot, "skipButton", (MIDDLE, 416))


@room.scene("WatchScreen")
def watch(shot):
    shot.place("background", DIMMER)
    reused_steel(shot, "panel", Rect.centred((MIDDLE, 360), *POPUP))
    line(shot, "title", 228)
    line(shot, "subtitle", 274)
    button(shot, "watchButton", (MIDDLE, 368), LARGE)
    button(shot, "laterButton", (MIDDLE, 472))


@room.scene("WalkthroughVideoScreen")
def walkthrough_video(shot):
    monitor_picture(shot, "background", BACKDROP)
    button(shot, "watchVideoButton", (MIDDLE, 556), LARGE)
    close = Rect(961, 95, 82, 82)
    shot.anchor("closeButton", close[:2])
    photograph_piece(shot, "closeButton_buttonHelp1", close, square_button, shadow=2)
    photograph_piece(shot, "closeButton_icon", close.grown(-14), close_mark, shadow=1)


@room.scene("FinishScreen")
def finish(shot):
    paintings.finish_picture(shot, "background")
    panel(shot, Rect.centred((MIDDLE, 154), 720, 88), strap=12)
    line(shot, "wellDone", 154, width=660)
    button(shot, "moreGamesButton", (MIDDLE, 564), LARGE)
