/*
 * Builds a document's display objects and registers them with it. Every factory goes through
 * addObject(), which creates the bare object; pictures and texts then get a child drawing, while
 * quads and polygons are filled on the object itself. Drawings and outlines are shifted back by
 * the pivot, so the object's origin is the point it turns about. Text styles sit in one table
 * shared by all documents and are looked up at each redraw, so a style may be registered after the
 * fields that use it.
 */
#include "export/ExporterSupport.h"

#include "runtime/Log.h"
#include "runtime/display/TextField.h"
#include "util/packageFormats/IPackage.h"

#include <cmath>
#include <map>

namespace quorvane {
namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF;

std::map<std::string, ExporterSupport::TextRenderer> textStyles;

// Garish and untranslated, so that a misspelt style is noticed.
std::unique_ptr<DisplayObject> renderWithoutStyle(const std::string& text, Size box) {
    auto field = std::make_unique<TextField>();
    field->setSize(box);
    field->setBorderColor(WHITE);
    field->setFormat({.color = 0xDF008B});
    field->setText(text);
    return field;
}

/// Puts the object's origin on its pivot, so that it turns about that.
void prepareForDrawing(InteractiveSprite& object, const ObjectSetup& setup) {
    // With position (100, 50) and pivot (20, 10) the object stands at (120, 60). attachDrawing()
    // moves the drawing by (-20, -10), so its corner still lands on (100, 50).
    object.setPosition({setup.position.x + setup.pivot.x, setup.position.y + setup.pivot.y});
    object.setStartAlpha(setup.alpha);
    object.setBlendMode(setup.blendMode);
}

void attachDrawing(InteractiveSprite& object, std::unique_ptr<DisplayObject> drawing, Point pivot) {
    drawing->setName("bitmap");
    // Subtracts from the drawing's own position, so an offset set by a text renderer survives.
    drawing->setPosition({drawing->x() - pivot.x, drawing->y() - pivot.y});
    object.addChild(std::move(drawing));
}

InteractiveSprite& withPicture(InteractiveSprite& object, std::unique_ptr<Bitmap> picture, const ObjectSetup& setup) {
    prepareForDrawing(object, setup);
    if (setup.size) {
        picture->setSize(*setup.size);
    }
    attachDrawing(object, std::move(picture), setup.pivot);
    return object;
}

} // namespace

template <typename Object>
Object& ExporterSupport::addObject(IDocument& document, Sprite& target, const ObjectSetup& setup) {
    auto owned = std::make_unique<Object>();
    Object& object = *owned;
    object.documentName = document.name();
    // Read before the object is appended, so that the index equals its slot in allObjects.
    object.index = static_cast<int>(document.allObjects.size());
    object.isCorrect = setup.correct;
    object.setName(setup.name);
    // Puts the origin on the plain position, which suits shapes and containers;
    // prepareForDrawing() replaces it for pictures and texts.
    object.setPosition(setup.position);
    object.setEnabledStartState(setup.visible);
    object.setInteractive(setup.interactive);
    object.setMouseChildren(setup.mouseChildren);

    // The document takes ownership here. `object` stays valid because only the pointer moves, and
    // both allObjects and `target` merely refer to it.
    document._ownedObjects.push_back(std::move(owned));
    document.allObjects.push_back(&object);
    target.addChild(object);
    return object;
}

InteractiveSprite& ExporterSupport::addSpriteFromSWF(IDocument& document, Sprite& target, const char* assetId,
                                                     const ObjectSetup& setup) {
    const IPackage* package = document.packageBacking;
    return withPicture(addObject(document, target, setup),
                       package ? package->createBitmap(assetId) : std::make_unique<Bitmap>(), setup);
}

InteractiveSprite& ExporterSupport::addSpriteFromQEP(IDocument& document, Sprite& target, int assetId,
                                                     const ObjectSetup& setup) {
    return addSpriteFromSWF(document, target, std::to_string(assetId).c_str(), setup);
}

InteractiveSprite& ExporterSupport::addSprite(IDocument& document, Sprite& target, const BuiltInPicture& picture,
                                              const ObjectSetup& setup) {
    return withPicture(addObject(document, target, setup), std::make_unique<Bitmap>(picture.pixels()), setup);
}

InteractiveSprite& ExporterSupport::addQuad(IDocument& document, Sprite& target, const ObjectSetup& setup) {
    // Without a size all four corners coincide, which leaves nothing to hit.
    const auto [width, height] = setup.size.value_or(Size{});
    return addPolygon(document, target, {{0, 0}, {width, 0}, {width, height}, {0, height}}, setup);
}

InteractiveSprite& ExporterSupport::addPolygon(IDocument& document, Sprite& target, std::initializer_list<Point> points,
                                               const ObjectSetup& setup) {
    std::vector<Point> outline;
    for (const Point point : points) {
        // For a pivot of (20, 10), the corner (0, 0) becomes (-20, -10) around the origin.
        outline.push_back({point.x - setup.pivot.x, point.y - setup.pivot.y});
    }
    InteractiveSprite& object = addObject(document, target, setup);
    // An alpha of 0 hides the fill, so the colour does not matter.
    object.graphics().fillPolygon(std::move(outline), WHITE, 0);
    return object;
}

InteractiveSprite& ExporterSupport::addDummy(IDocument& document, Sprite& target, const ObjectSetup& setup) {
    InteractiveSprite& object = addObject(document, target, setup);
    object.isDummy = true;
    // Overrides setup.interactive, which is false by default.
    object.setInteractive(true);
    return object;
}

ExporterTextField& ExporterSupport::addText(IDocument& document, Sprite& target, const char* text, const char* style,
                                            const ObjectSetup& setup) {
    auto& field = addObject<ExporterTextField>(document, target, setup);
    prepareForDrawing(field, setup);
    // The style is copied into a string, since the lambda runs long after the caller's pointer may
    // be gone. The field is held by reference, as the listener belongs to it.
    const auto redraw = [&field, style = std::string(style), box = setup.size.value_or(Size{}), pivot = setup.pivot] {
        const auto found = textStyles.find(style);
        const TextRenderer render = found == textStyles.end() ? renderWithoutStyle : found->second;
        // The previous drawing goes first, or old and new text would lie on top of each other.
        field.removeAllChildren();
        attachDrawing(field, render(field.text(), box), pivot);
    };
    // Must precede setText(), so that the first text is drawn by the same listener as later ones.
    field.addEventListener(Event::CHANGE, redraw).detach();
    field.setText(text);
    return field;
}

void ExporterSupport::registerFont(const std::string& style, TextRenderer renderer) {
    textStyles[style] = std::move(renderer);
}

void ExporterSupport::reset() {
    textStyles.clear();
}

void ExporterSupport::dispose(IDocument& document) {
    // Only direct children are visited, and they are disposed of while the document still lists
    // them.
    for (DisplayObject* child : document.children()) {
        if (auto* object = dynamic_cast<InteractiveSprite*>(child)) {
            object->dispose();
        }
    }
    document.removeAllChildren();
}

double ExporterSupport::pulseAnimation(std::string_view ease, double time, double min, double max, double speed,
                                       double offset) {
    if (ease != "sin") {
        debugLog("NOTE(Zelmar): animation ease not found :", ease);
        return 0;
    }
    // Maps the sine from -1..1 to 0..1 and then to the range. For min 0.2 and max 1, a sine of 0
    // gives 0.6. An unknown ease returns 0 even if that lies outside the range.
    return (std::sin(time * speed + offset) * 0.5 + 0.5) * (max - min) + min;
}

} // namespace quorvane
