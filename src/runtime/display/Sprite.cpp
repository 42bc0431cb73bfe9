/*
 * Keeps a container's child list, its ownership list and the children's parent pointers in step,
 * and raises the events that tell of a change. Listeners run in the middle of an insertion or
 * removal and may move or destroy what is being handled, so the code checks weak pointers and the
 * parent again after such calls. The order of _children is the stacking order, while
 * _ownedChildren only holds lifetimes.
 */
#include "runtime/display/Sprite.h"

#include "runtime/display/IPainter.h"
#include "runtime/events/CallbackScope.h"

#include <algorithm>
#include <stdexcept>

namespace quorvane {

namespace {

/// Listeners may change the tree, so loops that raise events walk over a copy.
std::vector<Weak<DisplayObject>> watchChildren(const DisplayObject& object) {
    return {object.children().begin(), object.children().end()};
}

} // namespace

// Borrowed children may outlive the sprite and must not point to it any more. Owned ones die after
// this body, with _ownedChildren.
Sprite::~Sprite() {
    for (DisplayObject* child : _children) {
        child->_parent = nullptr;
    }
}

void Sprite::addChildAt(DisplayObject& child, std::size_t index) {
    insert(child, index, nullptr);
}

void Sprite::insert(DisplayObject& child, std::size_t index, std::unique_ptr<DisplayObject> ownership) {
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == &child) {
            throw std::logic_error("The display object \"" + child.name() + "\" cannot be put inside itself.");
        }
    }

    const CallbackScope scope;
    const Weak<Sprite> self = this;
    const Weak<DisplayObject> watched = &child;
    const bool isNewcomer = child._parent != this;
    if (isNewcomer) {
        // Sent before unlinking, while the child still hangs in its old tree. A move within the
        // same parent skips this.
        announceStage(child, false);
    }
    if (!self || !watched) {
        return;
    }
    if (auto previous = child._parent ? child._parent->unlink(child) : nullptr) {
        ownership = std::move(previous);
    }

    // The index counts places after the child has left its old one. With three children, addChild
    // on the lowest passes 3, two remain, and the clamp to 2 puts it on top.
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(std::min(index, _children.size())), &child);
    if (ownership) {
        _ownedChildren.push_back(std::move(ownership));
    }
    child._parent = this;
    child.invalidate();

    if (isNewcomer) {
        child.dispatchEvent(Event(Event::ADDED, Bubbles::Yes));
    }
    if (watched) {
        announceStage(child, true);
    }
}

void Sprite::removeChild(DisplayObject& child) {
    if (child._parent != this) {
        return;
    }
    const CallbackScope scope;
    const Weak<DisplayObject> watched = &child;
    announceStage(child, false);
    // A listener may have moved the child elsewhere already, and then its new place must stand.
    if (watched && child._parent == this) {
        destroyLater(unlink(child));
    }
}

void Sprite::removeAllChildren() {
    const CallbackScope scope;
    const Weak<Sprite> self = this;
    for (const auto& child : watchChildren(*this)) {
        if (self && child) {
            removeChild(*child.get());
        }
    }
}

std::unique_ptr<DisplayObject> Sprite::unlink(DisplayObject& child) {
    child.invalidate();
    child._parent = nullptr;
    std::erase(_children, &child);

    const auto owned = std::find_if(_ownedChildren.begin(), _ownedChildren.end(),
                                    [&child](const auto& candidate) { return candidate.get() == &child; });
    if (owned == _ownedChildren.end()) {
        return nullptr;
    }
    auto ownership = std::move(*owned);
    _ownedChildren.erase(owned);
    return ownership;
}

void Sprite::announceStage(DisplayObject& subtree, bool isOnStage) {
    // A removal is owed to an object that was told it is on stage, an arrival to one that was not
    // yet told and does reach a stage. The flag is set before the event, so a nested change does
    // not send it twice.
    const bool isOwed = subtree._knowsItIsOnStage != isOnStage && (!isOnStage || subtree.stage());
    if (!isOwed) {
        return;
    }
    subtree._knowsItIsOnStage = isOnStage;
    const Weak<DisplayObject> watched = &subtree;
    const auto children = watchChildren(subtree);
    subtree.dispatchEvent(Event(isOnStage ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE));
    for (const auto& child : children) {
        if (watched && child && child->_parent == &subtree) {
            announceStage(*child.get(), isOnStage);
        }
    }
}

DisplayObject* Sprite::childByName(std::string_view name) const {
    const auto found = std::find_if(_children.begin(), _children.end(),
                                    [name](const DisplayObject* child) { return child->name() == name; });
    return found == _children.end() ? nullptr : *found;
}

bool Sprite::contains(const DisplayObject& object) const {
    return &object == this || (object._parent && contains(*object._parent));
}

void Sprite::paintWith(IPainter& painter) const {
    painter.paint(_graphics);
}

} // namespace quorvane
