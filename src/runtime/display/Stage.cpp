/*
 * Turns the host's input into events on the object under the pointer. A press, release or right
 * click first updates the remembered position and the hovered object, which raises the out and
 * over events, and only then looks up the target for its own event.
 */
#include "runtime/display/Stage.h"

#include "runtime/display/HitTest.h"

#include <utility>

namespace quorvane {

void Stage::resize(int width, int height) {
    if (width == _stageWidth && height == _stageHeight) {
        return;
    }
    _stageWidth = width;
    _stageHeight = height;
    noteChange();
    dispatchEvent(Event(Event::RESIZE));
}

InteractiveObject& Stage::tapTargetAt(Point point) {
    InteractiveObject* target = findTapTarget(*this, point);
    return target ? *target : *this;
}

void Stage::movePointer(Point point) {
    _pointer = point;
    refreshHover();
}

void Stage::removePointer() {
    _pointer.reset();
    refreshHover();
}

void Stage::refreshHover() {
    InteractiveObject* target = _pointer ? &tapTargetAt(*_pointer) : nullptr;
    if (target == _hovered.get()) {
        return;
    }
    // The new target is stored before MOUSE_OUT is raised, so a listener that calls refreshHover
    // compares with it. The field is read again afterwards, since the listener may have destroyed
    // or replaced that target.
    if (const auto left = std::exchange(_hovered, target)) {
        left->dispatchEvent(MouseEvent(MouseEvent::MOUSE_OUT));
    }
    if (_hovered) {
        _hovered->dispatchEvent(MouseEvent(MouseEvent::MOUSE_OVER));
    }
}

void Stage::raiseAt(Point point, std::string_view type) {
    movePointer(point);
    // Looked up afresh, because hover listeners may have changed the tree.
    tapTargetAt(point).dispatchEvent(MouseEvent(type));
}

bool Stage::wantsHandCursor() const {
    for (const InteractiveObject* object = _hovered.get(); object; object = object->parent()) {
        if (object->buttonMode()) {
            return true;
        }
    }
    return false;
}

bool Stage::pressKey(int keyCode) {
    KeyboardEvent event(keyCode);
    dispatchEvent(event);
    return event.isDefaultPrevented();
}

} // namespace quorvane
