// Raised on an actor by the tap that ends its line.
#pragma once

#include "runtime/events/Event.h"

namespace quorvane {

struct ActorEvent : Event {
    static constexpr std::string_view ACTOR_CLICKED = "actorClicked";

    using Event::Event;
};

} // namespace quorvane
