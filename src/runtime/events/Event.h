// What a dispatcher tells its listeners, and the kinds of event that the runtime itself raises.
#pragma once

#include "runtime/Weak.h"

#include <string>
#include <string_view>

namespace quorvane {

class EventDispatcher;

/// Whether an event goes on from its target to each of the target's containers.
enum class Bubbles { No, Yes };

class Event {
public:
    /// Bubbles up from an object that was given a parent; it comes before `ADDED_TO_STAGE`.
    static constexpr std::string_view ADDED = "added";
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    /// Comes just before the removal, while the object can still reach the stage. Destruction raises no event.
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view RESIZE = "resize";
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view COMPLETE = "complete";

    explicit Event(std::string_view type, Bubbles bubbles = Bubbles::No) : _type(type), _bubbles(bubbles) {}
    virtual ~Event() = default;

    const std::string& type() const { return _type; }
    /// Where the event was dispatched; null once that object has been destroyed.
    EventDispatcher* target() const { return _target.get(); }

    /// The remaining listeners of the current object still run; its containers' do not.
    void stopPropagation() { _bubbles = Bubbles::No; }
    /// Keeps the platform from acting on the event itself.
    void preventDefault() { _defaultPrevented = true; }
    bool isDefaultPrevented() const { return _defaultPrevented; }

private:
    friend class EventDispatcher;

    std::string _type;
    Bubbles _bubbles;
    Weak<EventDispatcher> _target;
    bool _defaultPrevented = false;
};

/// A mouse or a finger. `object.dispatchEvent(MouseEvent(MouseEvent::MOUSE_UP))` is a synthetic tap.
class MouseEvent : public Event {
public:
    static constexpr std::string_view MOUSE_DOWN = "mouseDown";
    static constexpr std::string_view MOUSE_UP = "mouseUp";
    static constexpr std::string_view MOUSE_OVER = "mouseOver";
    static constexpr std::string_view MOUSE_OUT = "mouseOut";
    static constexpr std::string_view RIGHT_CLICK = "rightClick";

    explicit MouseEvent(std::string_view type) : Event(type, Bubbles::Yes) {}
};

/// Raised on the stage.
class KeyboardEvent : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";

    static constexpr int BACK_KEY = 16777238;
    static constexpr int DELETE_KEY = 46;
    static constexpr int END_KEY = 35;

    explicit KeyboardEvent(int keyCode) : Event(KEY_DOWN), _keyCode(keyCode) {}

    int keyCode() const { return _keyCode; }

private:
    int _keyCode;
};

} // namespace quorvane
