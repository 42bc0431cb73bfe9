// Tells of a change in the game with a dotted message, such as "Inventory.add.key", which the sound tables match.
#pragma once

#include "runtime/events/Event.h"

#include <string>
#include <utility>

namespace quorvane {

struct GameplayEvent : Event {
    static constexpr std::string_view GAMEPLAY_CHANGE = "gameplayChange";

    explicit GameplayEvent(std::string text) : Event(GAMEPLAY_CHANGE, Bubbles::Yes), message(std::move(text)) {}

    std::string message;
};

} // namespace quorvane
