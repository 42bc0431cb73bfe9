/*
 * Places an object in its parent and carries changes up the tree. invalidate() climbs from parent
 * to parent until it reaches the stage or stops at a hidden object; off the stage it ends without
 * effect. Transforms chain along the same path, the object's own first.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/display/Stage.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace quorvane {

DisplayObject::~DisplayObject() {
    if (_parent) {
        _parent->unlink(*this);
    }
}

Stage* DisplayObject::stage() {
    return _parent ? _parent->stage() : asStage();
}

void DisplayObject::removeFromParent() {
    if (_parent) {
        _parent->removeChild(*this);
    }
}

void DisplayObject::setPosition(Point position) {
    setX(position.x);
    setY(position.y);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setVisible(bool visible) {
    // Goes to the parent, because the object's own invalidate() gives up once it is hidden and the
    // hiding would go unnoticed.
    if (std::exchange(_visible, visible) != visible && _parent) {
        _parent->invalidate();
    }
}

Matrix DisplayObject::transform() const {
    const double radians = _rotation * std::numbers::pi / 180;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    const Matrix placement{cosine * _scaleX, sine * _scaleX, -sine * _scaleY, cosine * _scaleY, _x, _y};
    // The scroll shift comes before scaling and turning: with the rectangle at x 30 and an
    // unscaled, unturned object at x 100, local x 30 lands at 100.
    return _scrollRect ? Matrix{.tx = -_scrollRect->x, .ty = -_scrollRect->y}.then(placement) : placement;
}

Matrix DisplayObject::globalTransform() const {
    return _parent ? transform().then(_parent->globalTransform()) : transform();
}

Rectangle DisplayObject::localBounds() const {
    if (_scrollRect) {
        return *_scrollRect;
    }
    Rectangle bounds = drawingBounds();
    for (const DisplayObject* child : children()) {
        bounds = bounds.united(child->transform().apply(child->localBounds()));
    }
    return bounds;
}

void DisplayObject::invalidate() {
    if (!_visible) {
        return;
    }
    if (_parent) {
        _parent->invalidate();
    } else if (Stage* self = asStage()) {
        self->noteChange();
    }
}

EventDispatcher* DisplayObject::bubbleTarget() const {
    return _parent;
}

} // namespace quorvane
