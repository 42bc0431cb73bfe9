// A display object that can be the target of taps.
#pragma once

#include "runtime/display/DisplayObject.h"

namespace quorvane {

class InteractiveObject : public DisplayObject {
public:
    /// The tap flag. Without it, taps go on to what lies beneath.
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool enabled) { _mouseEnabled = enabled; }

    /// Whether its children can be targets of their own. If not, the object takes their taps.
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool enabled) { _mouseChildren = enabled; }

    /// Whether the pointer becomes a hand over the object and its children.
    bool buttonMode() const { return _buttonMode; }
    void setButtonMode(bool enabled) { _buttonMode = enabled; }

    /// With a hit area, the object is hit exactly where that other object's shape lies, be it hidden or not.
    DisplayObject* hitArea() const { return _hitArea.get(); }
    void setHitArea(DisplayObject* area) { _hitArea = area; }

    InteractiveObject* asInteractive() final { return this; }

private:
    bool _mouseEnabled = true;
    bool _mouseChildren = true;
    bool _buttonMode = false;
    Weak<DisplayObject> _hitArea;
};

} // namespace quorvane
