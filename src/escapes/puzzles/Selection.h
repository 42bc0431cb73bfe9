// The piece of a puzzle that the player has picked, and the marker that shows which it is.
#pragma once

#include "escapes/Action.h"

#include <cstddef>
#include <optional>

namespace quorvane {

class Room;

class Selection {
public:
    Selection(Room& room, InteractiveSprite& marker) : _room(room), _marker(marker) {}

    explicit operator bool() const { return _piece.has_value(); }
    std::size_t piece() const { return _piece.value(); }
    bool is(std::size_t piece) const { return _piece == piece; }

    /// Picks the piece, and shows the marker on the origin of `place`.
    void pick(std::size_t piece, const DisplayObject& place);
    /// Picks the piece with the marker on its middle, or lets go of it if it was picked already.
    void toggle(std::size_t piece, const InteractiveSprite& object);
    void clear(bool animated = true);

private:
    void showMarker(Point position, const DisplayObject& space);

    Room& _room;
    InteractiveSprite& _marker;
    std::optional<std::size_t> _piece;
};

} // namespace quorvane
