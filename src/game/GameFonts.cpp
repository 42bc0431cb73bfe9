/*
 * Supplies the renderers behind the named text styles. Each takes a text and a box, looks the text
 * up in the shared language and returns a field laid out for that box. Captions are single lines,
 * while help text wraps. The language is consulted when a text is rendered, not when its style is
 * registered.
 */
#include "game/GameFonts.h"

#include "export/ExporterSupport.h"
#include "language/Language.h"
#include "runtime/display/TextField.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr std::uint32_t COPPER = 0xE6A874;
constexpr std::uint32_t PALE_COPPER = 0xF8E0BE;

// A text that is no key of the language is shown as it stands.
std::unique_ptr<TextField> translatedField(const std::string& text, const TextFormat& format) {
    const Language& language = Language::shared();
    auto field = std::make_unique<TextField>();
    field->setFormat(format);
    field->setText(language.lineExists(text) ? language.getText(text) : text);
    return field;
}

/// One embossed line in the middle of its box, shrunk if the translation is too long for it.
ExporterSupport::TextRenderer caption(double fontSize) {
    return [fontSize](const std::string& text, Size box) {
        auto field = translatedField(text, {.font = "Arial", .size = fontSize, .color = COPPER});
        field->setAutoSize(true);
        field->setFilters({
            BevelFilter{.distance = 5,
                        .angle = 90,
                        .highlightColor = PALE_COPPER,
                        .shadowColor = PALE_COPPER,
                        .blur = {.size = 5, .quality = 3}},
            GlowFilter{.blur = {.size = 1, .quality = 3}},
            DropShadowFilter{
                .distance = 3, .angle = 90, .alpha = 0.25, .blur = {.size = 5, .strength = 1.5, .quality = 3}},
        });
        field->setScale(std::min(1.0, box.width / field->width()));
        field->setPosition({(box.width - field->width()) / 2, (box.height - field->height()) / 2});
        return field;
    };
}

std::unique_ptr<DisplayObject> helpParagraph(const std::string& text, Size box) {
    auto field = translatedField(text, {.font = "Georgia", .size = 30, .color = 0x000000, .align = TextAlign::Center});
    field->setSize(box);
    field->setWordWrap(true);
    field->setFilters({GlowFilter{.alpha = 0.5, .blur = {.size = 2, .strength = 2, .quality = 3}}});
    // The field is as tall as its box, so the height of the wrapped text is what gets centred. It
    // is measured last, because format, width and wrapping all affect it. A text taller than the
    // box gets a negative position and sticks out equally above and below.
    field->setY((box.height - field->textSize().height) / 2);
    return field;
}

} // namespace

void GameFonts::init() {
    ExporterSupport::registerFont("feature_big", caption(32));
    ExporterSupport::registerFont("feature", caption(28));
    ExporterSupport::registerFont("button_big", caption(40));
    ExporterSupport::registerFont("button", caption(28));
    ExporterSupport::registerFont("button_small", caption(22));
    ExporterSupport::registerFont("button_mini", caption(14));
    ExporterSupport::registerFont("help", helpParagraph);
}

} // namespace quorvane
