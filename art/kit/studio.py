"""The one light in which every item sits for its icon."""

from .rect import SLOT
from .shapes import corners_of
from .stage import HERE, STAGE, air, area_lamp, sky, thing

MARGIN = 5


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
        sky("#48484c", "#b4bcc8")
        air(fill="#303238", grime=0.3)
        area_lamp("#fff0dc", 95, (-1.6, -2, 2), HERE, size=1.8)
        area_lamp("#a8c8ff", 110, (2, 1.3, 1), HERE, size=1.6)
        area_lamp("#ffffff", 16, (1.6, -2.4, -0.4), HERE, size=2)

    shot.use(studio)
    shot.head_on(HERE, 1, distance=3, canvas=SLOT, density=3)
    shot.cutout(name, "item", shadow=1.5, drop=1.5)
