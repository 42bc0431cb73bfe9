/*
 * Runs the listeners of an event on its target and then, if it bubbles, on the containers above.
 * Listeners may cancel others, add new ones or destroy dispatchers, so a dispatch walks over
 * copies and checks flags and weak pointers just before use. The callback scope around it puts off
 * what is given to destroyLater until the outermost scope ends.
 */
#include "runtime/events/EventDispatcher.h"

#include "runtime/events/CallbackScope.h"

#include <algorithm>

namespace quorvane {

struct EventDispatcher::Listener : Registration {
    std::string type;
    std::function<void(Event&)> call;
};

// Stops a callListeners loop that is still walking its copy when a listener destroys this
// dispatcher.
EventDispatcher::~EventDispatcher() {
    for (const auto& listener : _listeners) {
        listener->active = false;
    }
}

Handle EventDispatcher::addEventListener(std::string_view type, std::function<void(Event&)> listener) {
    // Inactive listeners stay in the list, skipped when events are raised, until the next
    // registration sweeps them out.
    std::erase_if(_listeners, [](const auto& known) { return !known->active; });
    auto added = std::make_shared<Listener>();
    added->type = type;
    added->call = std::move(listener);
    _listeners.push_back(added);
    return Handle(added);
}

Handle EventDispatcher::addEventListener(std::string_view type, std::function<void()> listener) {
    return addEventListener(type, [listener = std::move(listener)](Event&) { listener(); });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::any_of(_listeners.begin(), _listeners.end(),
                       [type](const auto& listener) { return listener->active && listener->type == type; });
}

void EventDispatcher::dispatchEvent(Event& event) {
    const CallbackScope scope;
    event._target = this;

    // The route is fixed beforehand, so an object that leaves its container still reports the event to it.
    std::vector<Weak<EventDispatcher>> containers;
    if (event._bubbles == Bubbles::Yes) {
        for (EventDispatcher* next = bubbleTarget(); next; next = next->bubbleTarget()) {
            containers.emplace_back(next);
        }
    }

    // From here on this object may be destroyed, so the rest uses only locals and the event.
    callListeners(event);
    for (const auto& container : containers) {
        if (container && event._bubbles == Bubbles::Yes) {
            container->callListeners(event);
        }
    }
}

void EventDispatcher::callListeners(Event& event) {
    // The copy keeps a running listener alive even if it destroys this dispatcher.
    const auto listeners = _listeners;
    for (const auto& listener : listeners) {
        if (listener->active && listener->type == event.type()) {
            listener->call(event);
        }
    }
}

} // namespace quorvane
