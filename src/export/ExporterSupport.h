// The factories with which generated documents build their objects, and the registry of named text styles.
#pragma once

#include "export/BuiltInPicture.h"
#include "export/ExporterTextField.h"
#include "export/IDocument.h"

#include <functional>
#include <optional>
#include <string_view>

namespace quorvane {

/// How an object starts. A factory ignores what does not apply to its kind.
struct ObjectSetup {
    const char* name = "";
    /// Of the top left corner, in the parent. For hit areas, bounds and containers: of the pivot.
    Point position;
    /// The point to turn and scale about, from the top left corner.
    Point pivot;
    /// In units. A picture without a size has one pixel to the unit.
    std::optional<Size> size;
    BlendMode blendMode = BlendMode::Normal;
    double alpha = 1;
    bool visible = true;
    bool interactive = false;
    bool correct = false;
    bool mouseChildren = false;
};

/// Each factory appends its object to the document's list and puts it on top of `target`, which is the document or
/// one of its containers.
class ExporterSupport {
public:
    using TextRenderer = std::function<std::unique_ptr<DisplayObject>(const std::string& text, Size box)>;

    // Without a package, a picture is empty but keeps its place and size.
    static InteractiveSprite& addSpriteFromSWF(IDocument& document, Sprite& target, const char* assetId,
                                               const ObjectSetup& setup);
    static InteractiveSprite& addSpriteFromQEP(IDocument& document, Sprite& target, int assetId,
                                               const ObjectSetup& setup);
    static InteractiveSprite& addSprite(IDocument& document, Sprite& target, const BuiltInPicture& picture,
                                        const ObjectSetup& setup);

    // Shapes that cannot be seen but can be hit.
    static InteractiveSprite& addQuad(IDocument& document, Sprite& target, const ObjectSetup& setup);
    static InteractiveSprite& addPolygon(IDocument& document, Sprite& target, std::initializer_list<Point> points,
                                         const ObjectSetup& setup);

    /// A container, which always takes taps.
    static InteractiveSprite& addDummy(IDocument& document, Sprite& target, const ObjectSetup& setup);

    static ExporterTextField& addText(IDocument& document, Sprite& target, const char* text, const char* style,
                                      const ObjectSetup& setup);

    /// Texts of that style use the renderer from their next change on.
    static void registerFont(const std::string& style, TextRenderer renderer);
    /// Forgets every style.
    static void reset();

    /// Empties the document of its pictures and children.
    static void dispose(IDocument& document);

    /// Swings between `min` and `max`. The only ease is "sin".
    static double pulseAnimation(std::string_view ease, double time, double min, double max, double speed,
                                 double offset);

private:
    template <typename Object = InteractiveSprite>
    static Object& addObject(IDocument& document, Sprite& target, const ObjectSetup& setup);
};

} // namespace quorvane
