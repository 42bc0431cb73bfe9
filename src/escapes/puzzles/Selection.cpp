/*
 * Keeps the picked piece and its marker in step: picking moves the marker and shows it, clearing
 * forgets the piece and hides it.
 */
#include "escapes/puzzles/Selection.h"

#include "escapes/Room.h"
#include "escapes/SceneObjects.h"

namespace quorvane {

void Selection::pick(std::size_t piece, const DisplayObject& place) {
    _piece = piece;
    showMarker(place.position(), *place.parent());
}

void Selection::toggle(std::size_t piece, const InteractiveSprite& object) {
    if (is(piece)) {
        clear();
        return;
    }
    _piece = piece;
    const DisplayObject& shape = hitShapeOf(object);
    showMarker(middleOf(shape), *shape.parent());
}

void Selection::clear(bool animated) {
    _piece.reset();
    _room.changeEnabledState(_marker, false, animated);
}

void Selection::showMarker(Point position, const DisplayObject& space) {
    // `position` is given in the coordinates of `space`, while the marker is placed in those of
    // its own parent.
    _marker.setPosition(convert(position, space, *_marker.parent()));
    _room.changeEnabledState(_marker, true);
}

} // namespace quorvane
