// Raised on the room when the player finds a collectible.
#pragma once

#include "runtime/Geometry.h"
#include "runtime/events/Event.h"

#include <optional>

namespace quorvane {

struct DiamondFoundEvent : Event {
    static constexpr std::string_view FOUND = "found";

    DiamondFoundEvent(int foundId, std::optional<Point> where) : Event(FOUND), id(foundId), location(where) {}

    int id;
    /// In stage coordinates.
    std::optional<Point> location;
};

} // namespace quorvane
