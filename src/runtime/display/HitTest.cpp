/*
 * Finds the object that a tap at a global point goes to. hitTest() walks down the tree, turning
 * the point into each object's coordinates, and tries the topmost child first. A hit on something
 * that takes no taps is reported without a target, which leaves an ancestor free to claim it.
 */
#include "runtime/display/HitTest.h"

#include "runtime/display/Sprite.h"

#include <algorithm>

namespace quorvane {

namespace {

struct Hit {
    bool isHit = false;
    /// Null when something is hit that takes no taps.
    InteractiveObject* target = nullptr;
};

Point toLocal(const DisplayObject& object, Point inParent) {
    return object.transform().inverted().apply(inParent);
}

bool isScrolledOut(const DisplayObject& object, Point local) {
    return object.scrollRect() && !object.scrollRect()->contains(local);
}

/// Goes by drawings alone, since a hit area may well contain the object that it serves.
bool shapeCovers(const DisplayObject& object, Point local) {
    const auto childCovers = [local](const DisplayObject* child) {
        return child->visible() && shapeCovers(*child, toLocal(*child, local));
    };
    const auto children = object.children();
    return !isScrolledOut(object, local) &&
           (object.drawingCovers(local) || std::any_of(children.begin(), children.end(), childCovers));
}

Hit hitTest(DisplayObject& object, Point inParent, Point global) {
    if (!object.visible()) {
        return {};
    }
    const Point local = toLocal(object, inParent);
    if (isScrolledOut(object, local)) {
        return {};
    }
    InteractiveObject* interactive = object.asInteractive();
    if (!interactive) {
        return {object.drawingCovers(local), nullptr};
    }
    const DisplayObject* area = interactive->hitArea();
    // A miss here rules out the children too. The area is tested from the global point through its
    // own place in the tree, and its own visibility is not asked.
    if (area && !shapeCovers(*area, area->globalToLocal(global))) {
        return {};
    }

    InteractiveObject* const self = interactive->mouseEnabled() ? interactive : nullptr;
    bool isHit = area || object.drawingCovers(local);
    const auto children = object.children();
    for (std::size_t index = children.size(); index-- > 0;) {
        DisplayObject& child = *children[index];
        const Hit hit = hitTest(child, local, global);
        if (!hit.isHit) {
            continue;
        }
        // A picture lying over a child button gives the tap to this object. If this object has its
        // mouse disabled but its children enabled, the search goes on and the button beneath can
        // take it.
        if (!interactive->mouseChildren() || (self && !child.asInteractive())) {
            return {true, self};
        }
        if (hit.target) {
            return hit;
        }
        isHit = true;
    }
    return {isHit, isHit ? self : nullptr};
}

} // namespace

InteractiveObject* findTapTarget(DisplayObject& root, Point global) {
    // hitTest() expects the point in the parent's coordinates, which are the global ones for a
    // root without a parent.
    return hitTest(root, root.parent() ? root.parent()->globalToLocal(global) : global, global).target;
}

} // namespace quorvane
