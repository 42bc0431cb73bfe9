// Calls listeners by event type. A listener may add or cancel listeners, and remove or destroy any object, its own too.
#pragma once

#include "runtime/Handle.h"
#include "runtime/Weak.h"
#include "runtime/events/Event.h"

#include <functional>

namespace quorvane {

class EventDispatcher : public Watchable {
public:
    EventDispatcher() = default;
    virtual ~EventDispatcher();

    /// Listeners run in the order of their registration. One that is added during an event waits for the next.
    Handle addEventListener(std::string_view type, std::function<void(Event&)> listener);
    Handle addEventListener(std::string_view type, std::function<void()> listener);

    /// For a listener that wants the subclass: `addEventListener<KeyboardEvent>(type, [](KeyboardEvent&) {...})`.
    template <typename Kind>
    Handle addEventListener(std::string_view type, std::function<void(Kind&)> listener) {
        return addEventListener(
            type, [listener = std::move(listener)](Event& event) { listener(dynamic_cast<Kind&>(event)); });
    }

    bool hasEventListener(std::string_view type) const;

    void dispatchEvent(Event& event);
    void dispatchEvent(Event&& event) { dispatchEvent(event); }

private:
    struct Listener;

    /// Where a bubbling event goes next.
    virtual EventDispatcher* bubbleTarget() const { return nullptr; }
    void callListeners(Event& event);

    std::vector<std::shared_ptr<Listener>> _listeners;
};

} // namespace quorvane
