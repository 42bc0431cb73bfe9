"""Room 1, the cells: a green dado, a warm bulb, moonlight through bars."""

from kit.room import Room
from kit.stage import hide, move, rotate, show
from props.locks import dialled, drum_pictures

from .sets import VENT, box_in_hand, cell, paper_in_hand, second_cell

room = Room("room01")

BOOK_OPEN, BOOK_SHUT = rotate("book/cover", (0, -168, 0)), rotate("book/cover", (0, 168, 0))
BED_MOVED = move("bed", (0.03, -1.15, 0)), rotate("bed", 4)
BOLTS = [f"bolt{number}" for number in (1, 2, 3, 4)]
COVER_OFF = move("vent/cover", to=(0.62, -0.1, -0.16)), rotate("vent/cover", (-18, 0, 0))
COVER_ON = move("vent/cover", to=(0, -0.006, 0)), rotate("vent/cover", (18, 0, 0))
BOOK_ASIDE = move("table/book", (-0.04, 0.26, 0.135)), rotate("table/book", -14)
BOOK_BACK = move("table/book", (0.04, -0.26, -0.135)), rotate("table/book", 14)
# The cistern's lid, once lifted off, stands on end against the wall behind the bucket.
LID_OFF = move("toilet/lid", to=(0.455, -0.09, 0.225)), rotate("toilet/lid", (0, -102, -90))
LID_ON = rotate("toilet/lid", (0, 102, 0)), rotate("toilet/lid", (0, 0, 90)), move("toilet/lid", to=(0, -0.11, 0.82))
BOX_SOLVED = [step for drum, state in enumerate((6, 2, 7, 5), 1) for step in dialled(f"drum{drum}", state)]


def blow(number):
    return hide(f"blow{number}"), show(f"fall{number}", "beyond")


@room.scene("Room1Main", cell)
def main(shot):
    shot.camera((1.2, -3.45, 1.42), (-0.42, 0, 1.12), lens=27)
    shot.stage(BOOK_OPEN, *LID_OFF, hide("draught"))
    shot.background()
    shot.picture("bookOpen", BOOK_SHUT, reach=16)
    shot.picture("holeWall3", *blow(1), *blow(2), *blow(3), within=shot.rect("blow3", "fall3").grown(14))
    shot.picture("bedMoved", *BED_MOVED, reach=70)
    shot.picture("ventCoverOpened", *COVER_OFF, hide(*BOLTS), show("draught"), over="bedMoved", reach=20)
    shot.picture("toiletLid", *LID_ON, solid="toilet/lid", reach=25)
    vent = shot.area("ventCover", "vent/cover")
    shot.area("moveBed", shot.area("moveBed", "bed") | vent)
    shot.area("toilet", "toilet")
    shot.area("hole", (-0.68, 0, 0.9), (0.4, 0, 0.88), (0.4, 0, 1.65))


@room.scene("Room1Hole", cell)
def hole(shot):
    shot.camera((0.06, -1.5, 1.36), (-0.17, 0.1, 1.24), lens=33)
    shot.stage(BOOK_OPEN, hide("draught"), *BED_MOVED)
    shot.background()
    wall = shot.rect("blow3", "fall3").grown(24)
    shot.picture("holeWall1", *blow(1), within=wall)
    shot.picture("holeWall2", *blow(2), over="holeWall1", within=wall)
    shot.picture("holeWall3", *blow(3), over="holeWall2", within=wall)
    shot.area("cellSecond", shot.area("holeWall", "blow3"))
    shot.picture("chisel", show("chisel"), reach=20)
    shot.picture("bookOpen", BOOK_SHUT, reach=40)
    shot.area("chisel", shot.area("bookOpen", "book", state="bookOpen"))


@room.scene("Room1Vent", cell)
def vent(shot):
    shot.camera((VENT[0] + 0.32, -1.08, 0.6), (VENT[0] + 0.06, 0, 0.36), lens=32, exposure=1.9)
    shot.stage(*BED_MOVED, *COVER_OFF, hide(*BOLTS))
    shot.background()
    shot.picture("ventCoverClosed", *COVER_ON, solid="vent/cover", reach=70)
    shot.area("moveInside", "vent/cover", state="ventCoverClosed")
    for bolt in BOLTS:
        shot.picture(bolt, show(bolt), over="ventCoverClosed", reach=16)
        shot.area(bolt, bolt, least=76)


@room.scene("Room1Toilet", cell)
def toilet(shot):
    shot.camera((0.74, -0.68, 1.6), (0.9, -0.13, 0.86), lens=33, exposure=0.8)
    shot.stage(*LID_OFF, hide("draught"))
    shot.background()
    shot.picture("rock", show("rock"), reach=30)
    shot.picture("toiletLid", *LID_ON, over="rock", solid="toilet/lid", reach=70)
    shot.area("toiletLid", shot.rect("toilet/lid", state="toiletLid") | shot.area("rock", "rock"))


@room.scene("Room1SecondCell", second_cell)
def neighbours_cell(shot):
    shot.camera((0.1, -2.95, 1.55), (-0.18, -0.3, 1.0), lens=29)
    shot.stage(hide("whole", "paper"), show("slit"), *BOOK_ASIDE)
    shot.background()
    shot.picture("bookMoved", *BOOK_BACK, reach=20)
    shot.picture("paper", show("paper"), reach=10)
    shot.picture("screwdriver", show("screwdriver"), reach=16)
    shot.area("screwdriver", "screwdriver", least=64)
    shot.picture("boxOpened", show("box"), rotate("box/lid", (-105, 0, 0)), *BOX_SOLVED, reach=24)
    shot.picture("box", show("box"), reach=24)
    shot.picture("cutPillow", show("whole"), hide("slit"), reach=30)
    shot.area("box", shot.area("cutPillow", "whole"))
    shot.area("shivCell", (0.05, -0.6, 0.62), (1.05, -0.6, 0.62), (0.1, 0, 1.15))


@room.scene("Room1ShivCell", second_cell)
def writing_table(shot):
    shot.camera((0.5, -1.05, 1.33), (0.55, -0.28, 0.8), lens=35)
    shot.stage(hide("paper"), *BOOK_ASIDE)
    shot.background()
    shot.picture("paper", show("paper"), reach=24)
    shot.area("paper", "paper")
    shot.picture("shiv", show("shiv"), reach=20)
    shot.picture("bookMoved", *BOOK_BACK)
    shot.area("bookMoved", shot.rect("table/book", state="bookMoved") | shot.area("shiv", "shiv"))


@room.scene("Room1Box", box_in_hand)
def box(shot):
    shot.camera((0, -1.1, 0.04), (0, 0, 0.005), lens=76)
    shot.cutout("background", "box", shadow=14, drop=10)
    drum_pictures(shot, 4, shared=False)


@room.scene("Room1PaperZoom", paper_in_hand)
def paper(shot):
    shot.camera((0, -1, 0), (0, 0, 0), lens=54)
    shot.cutout("background", "paper", shadow=12, drop=8)
