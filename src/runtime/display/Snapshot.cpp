/*
 * Rebuilds what an object shows as a tree of fresh sprites. The object hands its own content to a
 * painter that, instead of drawing, adds equal content to the new sprite; then each visible child
 * is copied by the same function and nested inside. A likeness starts out with default placement,
 * so the caller sets the child's position, scale and look on the part it gets back.
 */
#include "runtime/display/Snapshot.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/IPainter.h"
#include "runtime/display/TextField.h"

namespace quorvane {

namespace {

class Copier : public IPainter {
public:
    explicit Copier(Sprite& copy) : _copy(copy) {}

    void paint(const Bitmap& bitmap) override {
        _copy.addChild(std::make_unique<Bitmap>(bitmap.bitmapData(), bitmap.size()));
    }

    void paint(const Graphics& graphics) override {
        for (const Graphics::Fill& fill : graphics.fills()) {
            _copy.graphics().fillPolygon(fill.outline, fill.color, fill.alpha);
        }
    }

    // For a field that follows its text, size() already gives the fitted box, so the copy keeps
    // that box with auto-size left off.
    void paint(const TextField& field) override {
        TextField& text = _copy.addChild(std::make_unique<TextField>());
        text.setText(field.text());
        text.setFormat(field.format());
        text.setSize(field.size());
        text.setWordWrap(field.wordWrap());
        text.setBorderColor(field.borderColor());
        text.setFilters(field.filters());
    }

private:
    Sprite& _copy;
};

} // namespace

std::unique_ptr<Sprite> snapshot(const DisplayObject& object) {
    auto copy = std::make_unique<Sprite>();
    copy->setMouseEnabled(false);
    copy->setMouseChildren(false);
    Copier copier(*copy);
    // Painted before the children are added, so that the object's own bitmap or text lies beneath
    // them.
    object.paintWith(copier);

    for (const DisplayObject* child : object.children()) {
        if (child->visible()) {
            Sprite& part = copy->addChild(snapshot(*child));
            part.setPosition(child->position());
            part.setScaleX(child->scaleX());
            part.setScaleY(child->scaleY());
            part.setRotation(child->rotation());
            part.setAlpha(child->alpha());
            part.setBlendMode(child->blendMode());
            part.setScrollRect(child->scrollRect());
        }
    }
    return copy;
}

} // namespace quorvane
