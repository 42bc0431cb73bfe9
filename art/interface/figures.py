"""The numbers of the level indicator and the diamond counter."""

from kit.drawing import POSTER, Drawing


def figure(text, rect):
    """Brass-coloured lettering in the middle of a clear picture the size of the Rect."""
    drawing = Drawing(rect.w, rect.h)
    for drop, colour in (1.5, "#000000a0"), (0, "#f0c078"):
        drawing.text(text, rect.w / 2, rect.h / 2 + drop, rect.h * 0.85, colour, POSTER)
    return drawing
