"""The one light in which every item sits for its icon."""

from .rect import SLOT
from .shapes import corners_of
from .stage import HERE, STAGE, air, area_lamp, sky, thing

MARGIN = 4


def icon(shot, name, build, spin=0, tip=0, lean=0, fill=1.0):
    """The icon of the item that `build()` makes.

    The item is spun about its upright, tipped towards the viewer, then leant anticlockwise. `fill` shrinks it.
    """

    def studio():
        with thing("item", turn=(tip, -lean, 0)) as item:
            build(turn=spin)
        STAGE.arrange([])
        corners = corners_of("item")
        low, high = corners.min(0), corners.max(0)
        fit = fill * min((SLOT.w - 2 * MARGIN) / (high - low)[0], (SLOT.h - 2 * MARGIN) / (high - low)[2]) / SLOT.w
        item.anchor.scale = (fit,) * 3
        item.rest[1][:] = -(low + high) / 2 * fit
        sky("#24242a", "#8c94a4")
        air(fill="#24262e", grime=0.6, exposure=1.25)
        area_lamp("#fff0dc", 82, (-1.9, -1.7, 2), HERE, size=1.3)
        area_lamp("#b8d4ff", 170, (2, 1.5, 1.1), HERE, size=1.6)
        area_lamp("#ffe8d0", 14, (1.8, -2.2, -0.6), HERE, size=1.4)

    shot.use(studio)
    shot.head_on(HERE, 1, distance=3, canvas=SLOT, density=3)
    shot.cutout(name, "item", shadow=1.5, drop=1.5)
