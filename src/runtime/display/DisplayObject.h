// A node of the display tree: its place in its parent, and how it is blended into what lies beneath it.
#pragma once

#include "runtime/Geometry.h"
#include "runtime/display/Filter.h"
#include "runtime/events/EventDispatcher.h"

#include <optional>
#include <span>

namespace quorvane {

class InteractiveObject;
class IPainter;
class Sprite;
class Stage;

/// `Layer` draws the object's parts together first, so that they fade as one picture.
enum class BlendMode { Normal, Add, Multiply, Layer };

class DisplayObject : public EventDispatcher {
public:
    /// Leaves the parent without raising any event.
    ~DisplayObject() override;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    Sprite* parent() const { return _parent; }
    /// From the bottom up. Only a sprite has any.
    virtual std::span<DisplayObject* const> children() const { return {}; }
    /// Null while the object is not on the stage.
    Stage* stage();
    /// Does nothing without a parent. See `Sprite::removeChild`.
    void removeFromParent();

    double x() const { return _x; }
    double y() const { return _y; }
    Point position() const { return {_x, _y}; }
    void setX(double x) { change(_x, x); }
    void setY(double y) { change(_y, y); }
    void setPosition(Point position);

    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double scale) { change(_scaleX, scale); }
    void setScaleY(double scale) { change(_scaleY, scale); }
    void setScale(double scale);

    /// Degrees clockwise about the object's origin. It reads back as it was set, however many turns that is.
    double rotation() const { return _rotation; }
    void setRotation(double degrees) { change(_rotation, degrees); }

    double alpha() const { return _alpha; }
    void setAlpha(double alpha) { change(_alpha, alpha); }

    bool visible() const { return _visible; }
    void setVisible(bool visible);

    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode) { change(_blendMode, mode); }

    const std::vector<Filter>& filters() const { return _filters; }
    void setFilters(std::vector<Filter> filters) { change(_filters, std::move(filters)); }

    /// Only this part of the object is shown and hit, with its top left corner at the object's position.
    const std::optional<Rectangle>& scrollRect() const { return _scrollRect; }
    void setScrollRect(std::optional<Rectangle> rectangle) { change(_scrollRect, rectangle); }

    /// From the object's own coordinates to its parent's.
    Matrix transform() const;
    /// From the object's own coordinates to those of the top of its tree.
    Matrix globalTransform() const;
    Point localToGlobal(Point local) const { return globalTransform().apply(local); }
    Point globalToLocal(Point global) const { return globalTransform().inverted().apply(global); }

    /// The extent of the object and all its children, hidden ones too, in its own coordinates.
    Rectangle localBounds() const;
    Rectangle globalBounds() const { return globalTransform().apply(localBounds()); }
    /// The size of that extent as the parent sees it: scaled and turned.
    double width() const { return transform().apply(localBounds()).width; }
    double height() const { return transform().apply(localBounds()).height; }

    /// Whether the object's own drawing, without its children's, covers a point in its own coordinates.
    virtual bool drawingCovers(Point local) const { return drawingBounds().contains(local); }
    virtual Rectangle drawingBounds() const = 0;
    virtual void paintWith(IPainter& painter) const = 0;

    /// Null for an object that cannot be the target of a tap.
    virtual InteractiveObject* asInteractive() { return nullptr; }

protected:
    /// Tells the stage that it must be drawn again, if this object can be seen on it.
    void invalidate();

    template <typename Value>
    void change(Value& field, Value value) {
        if (field != value) {
            field = std::move(value);
            invalidate();
        }
    }

private:
    friend class Graphics;
    friend class Sprite;

    virtual Stage* asStage() { return nullptr; }
    EventDispatcher* bubbleTarget() const override;

    std::string _name;
    Sprite* _parent = nullptr;
    double _x = 0;
    double _y = 0;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _alpha = 1;
    bool _visible = true;
    /// Whether `ADDED_TO_STAGE` was the last of the two stage events that the object was sent.
    bool _knowsItIsOnStage = false;
    BlendMode _blendMode = BlendMode::Normal;
    std::vector<Filter> _filters;
    std::optional<Rectangle> _scrollRect;
};

} // namespace quorvane
