// Raised on the inventory when an item is tapped, before the selection changes.
#pragma once

#include "runtime/events/Event.h"

namespace quorvane {

class InteractiveSprite;

struct InventoryEvent : Event {
    static constexpr std::string_view ITEM_CLICKED = "itemClicked";

    explicit InventoryEvent(InteractiveSprite& tapped) : Event(ITEM_CLICKED), item(tapped) {}

    InteractiveSprite& item;
};

} // namespace quorvane
