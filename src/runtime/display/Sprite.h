// A container of display objects, with a drawing of its own beneath them.
//
// A child that comes as a reference is borrowed: its owner keeps it, and it leaves the tree by itself when it is
// destroyed. A child that comes as a unique_ptr belongs to the tree: it moves along to a new parent, and is destroyed
// when it is removed, though not before the running callback has returned (see `destroyLater`).
#pragma once

#include "runtime/display/Graphics.h"
#include "runtime/display/InteractiveObject.h"

namespace quorvane {

class Sprite : public InteractiveObject {
public:
    ~Sprite() override;

    /// Puts the child on top, taking it from its present parent.
    void addChild(DisplayObject& child) { addChildAt(child, _children.size()); }
    /// Index 0 is the bottom; an index past the end is the top.
    void addChildAt(DisplayObject& child, std::size_t index);

    template <typename Child>
    Child& addChild(std::unique_ptr<Child> child) {
        return addChildAt(std::move(child), _children.size());
    }

    template <typename Child>
    Child& addChildAt(std::unique_ptr<Child> child, std::size_t index) {
        Child& added = *child;
        insert(added, index, std::move(child));
        return added;
    }

    /// Does nothing for an object that is not a child of this sprite.
    void removeChild(DisplayObject& child);
    void removeAllChildren();

    std::span<DisplayObject* const> children() const override { return _children; }
    /// The lowest child of that name, or null.
    DisplayObject* childByName(std::string_view name) const;
    /// Whether the object is this sprite or lies anywhere inside it.
    bool contains(const DisplayObject& object) const;

    Graphics& graphics() { return _graphics; }

    bool drawingCovers(Point local) const override { return _graphics.covers(local); }
    Rectangle drawingBounds() const override { return _graphics.bounds(); }
    void paintWith(IPainter& painter) const override;

private:
    friend class DisplayObject;

    /// Sends each object of the subtree the stage event that it is owed.
    static void announceStage(DisplayObject& subtree, bool isOnStage);

    void insert(DisplayObject& child, std::size_t index, std::unique_ptr<DisplayObject> ownership);
    /// Takes the child out in silence, and gives it back if the tree owned it.
    std::unique_ptr<DisplayObject> unlink(DisplayObject& child);

    Graphics _graphics{*this};
    std::vector<DisplayObject*> _children;
    std::vector<std::unique_ptr<DisplayObject>> _ownedChildren;
};

} // namespace quorvane
