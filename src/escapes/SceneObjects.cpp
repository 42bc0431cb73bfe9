/*
 * Helpers that switch, measure and tap scene objects, keeping no state of their own. The measuring
 * ones differ in their coordinates: a middle is given either in the parent's or in the stage's,
 * and conversion between two objects goes by way of the stage. The tapping ones all dispatch a
 * mouse-up event directly, so the object's listeners answer before the call returns.
 */
#include "escapes/SceneObjects.h"

#include "util/animation/Transition.h"

namespace quorvane {

void setTakesInput(InteractiveObject& object, bool takesInput) {
    object.setMouseEnabled(takesInput);
    object.setMouseChildren(takesInput);
}

void prepareToBlink(InteractiveSprite& light) {
    Transition::stop(light);
    light.setEnabled(true);
    // This ends the fade-in, so that a blink without duration, as in a replay, leaves the light dark too.
    Transition::apply(light, {.alpha = 0});
}

const DisplayObject& hitShapeOf(const InteractiveSprite& object) {
    const DisplayObject* area = object.hitArea();
    return area != nullptr ? *area : static_cast<const DisplayObject&>(object);
}

Point middleOf(const DisplayObject& object) {
    return {object.x() + object.width() / 2, object.y() + object.height() / 2};
}

Point globalMiddleOf(const DisplayObject& object) {
    return object.localToGlobal({object.width() / 2, object.height() / 2});
}

// For one and the same object the point comes back untouched, without a round trip through the
// stage.
Point convert(Point point, const DisplayObject& from, const DisplayObject& to) {
    return &from == &to ? point : to.globalToLocal(from.localToGlobal(point));
}

void sendTap(DisplayObject& object) {
    object.dispatchEvent(MouseEvent(MouseEvent::MOUSE_UP));
}

void tapInOrder(const Objects& objects, const Indices& order) {
    for (const std::size_t index : order) {
        sendTap(objects[index]);
    }
}

// The condition is asked before each tap, so an object that is already done gets none, and a limit
// of 3 allows at most three.
void tapUntil(InteractiveSprite& object, std::size_t limit, const Predicate& isDone) {
    for (std::size_t taps = 0; taps < limit && !isDone(); ++taps) {
        sendTap(object);
    }
}

} // namespace quorvane
