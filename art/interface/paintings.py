from kit.drawing import Drawing, gradient
from kit.rect import Rect


def _g(shot, name):
    d = Drawing(132, 78)
    d.rectangle(0, 0, 132, 78, gradient((0, 0), (0, 78), "#0c1630", "#243858", "#080c14"))
    shot.drawn(name, d, Rect(-92, -30, 1320, 780))


title_picture = finish_picture = _g


def title_lettering(shot, name):
    d = Drawing(680, 180, density=1)
    d.text("DUNMARROW", 340, 90, 130, "#d8c8a8", "Bebas Neue")
    shot.drawn(name, d, Rect(228, 100, 680, 180))


def portrait(shot, name):
    d = Drawing(190, 252, density=1)
    d.circle(95, 200, (90, 150), "#202428")
    shot.drawn(name, d, Rect(0, 0, 190, 252))
