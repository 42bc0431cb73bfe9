/*
 * Lays text out with Pango and fills its outlines through cairo into a raster, to which the
 * filters are then applied. Measuring and drawing share one way of laying out, so a measured size
 * fits the lines that are drawn. Layouts are made in the field's units, and the scale comes in
 * only when the pixels are placed and painted. The raster is returned with its place, counted in
 * pixels from the field's origin, because margins and effects make it start before that origin.
 */
#include "host/text/Typesetter.h"

#include "host/text/TextEffects.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

/// The same for every script, so that a fallback font's taller lines do not burst a box.
constexpr double LINE_HEIGHT = 1.2;
/// The greatest side of a texture that every driver takes.
constexpr double MAXIMUM_SIDE = 4096;
constexpr double MAXIMUM_FONT_SIZE = 500;

template <typename Object>
using Owned = std::unique_ptr<Object, void (*)(Object*)>;

// Takes over the caller's reference and adds none, so it suits objects that were just created.
template <typename Object>
Owned<Object> ownReference(Object* object) {
    return {object, [](Object* owned) { g_object_unref(owned); }};
}

/// The family, followed by free ones that are close to it.
std::string familiesFor(const std::string& font) {
    const bool hasSerifs = font == "Georgia" || font == "Times New Roman";
    return font + (hasSerifs ? ",Liberation Serif,serif" : ",Liberation Sans,sans-serif");
}

PangoAlignment pangoAlignment(TextAlign align) {
    return align == TextAlign::Left ? PANGO_ALIGN_LEFT
                                    : (align == TextAlign::Center ? PANGO_ALIGN_CENTER : PANGO_ALIGN_RIGHT);
}

Rectangle toRectangle(const PangoRectangle& rectangle) {
    return {pango_units_to_double(rectangle.x), pango_units_to_double(rectangle.y),
            pango_units_to_double(rectangle.width), pango_units_to_double(rectangle.height)};
}

// The ink is what the glyphs really cover and decides the raster's size. The lines include spacing
// and line height and decide alignment and measurement.
struct Extents {
    Rectangle ink;
    Rectangle lines;
};

Extents extentsOf(PangoLayout* layout) {
    PangoRectangle ink;
    PangoRectangle lines;
    pango_layout_get_extents(layout, &ink, &lines);
    return {toRectangle(ink), toRectangle(lines)};
}

/// Where the layout's origin lies in the field. Pango aligns only among the lines; this aligns them in the box.
Point originOf(const Extents& extents, const TextLook& look) {
    // With 60 units to spare, the text moves by 0, 30 or 60. Text wider than its box has negative
    // slack, so centred text sticks out equally on both sides.
    const double slack = look.box.width - 2 * TextField::GUTTER - extents.lines.width;
    const double share = look.format.align == TextAlign::Left ? 0 : (look.format.align == TextAlign::Center ? 0.5 : 1);
    // Pango may already have shifted the lines within the wrap width. Taking off their own start
    // keeps that shift from counting twice.
    return {TextField::GUTTER + slack * share - extents.lines.x, TextField::GUTTER - extents.lines.y};
}

/// The whole pixels that the field's drawing can touch.
Rectangle placeOf(const Extents& extents, const TextLook& look) {
    const Point origin = originOf(extents, look);
    Rectangle drawing = Matrix{.tx = origin.x, .ty = origin.y}.apply(extents.ink);
    // The border runs around the box, which can be larger than the ink.
    if (look.borderColor) {
        drawing = drawing.united({0, 0, look.box.width, look.box.height});
    }
    drawing = Matrix{.a = look.scale, .d = look.scale}.apply(drawing);
    // A reach of 10 units at scale 1.5 gives 15 + 2 pixels. The extra two make up for rounding
    // position and size separately, and for the border's thickness. They also keep the raster of
    // an empty text from having no pixels.
    const double margin = std::ceil(reachOf(look.filters) * look.scale) + 2;
    // A drawing that is too large loses its right and bottom parts, while its upper left corner
    // stays in place.
    return {std::floor(drawing.x) - margin, std::floor(drawing.y) - margin,
            std::min(std::ceil(drawing.width) + 2 * margin, MAXIMUM_SIDE),
            std::min(std::ceil(drawing.height) + 2 * margin, MAXIMUM_SIDE)};
}

/// Cairo keeps blue in a pixel's first byte, where a raster has red, so the two change places here.
void setColor(cairo_t* cairo, std::uint32_t color) {
    const auto channels = premultiplied(color, 1);
    cairo_set_source_rgb(cairo, channels[2] / 255.0, channels[1] / 255.0, channels[0] / 255.0);
}

} // namespace

// Gathers what the drawn pixels depend on, which lets a look serve as the key to a finished
// texture. The field's position is not part of it.
TextLook TextLook::of(const TextField& field, double scale) {
    return {field.text(), field.format(), field.size(), field.wrapWidth(), field.borderColor(), field.filters(), scale};
}

class Typesetter::Fonts {
public:
    explicit Fonts(const std::string& language) {
        // Unhinted letters have the same proportions at every size, so one measurement serves every scale.
        const Owned<cairo_font_options_t> options(cairo_font_options_create(), cairo_font_options_destroy);
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(_context.get(), options.get());
        // Goes with the unhinted metrics: rounded positions would make the width of a line depend
        // on its size again.
        pango_context_set_round_glyph_positions(_context.get(), FALSE);
        pango_context_set_language(_context.get(), pango_language_from_string(language.c_str()));
    }

    Owned<PangoLayout> layOut(const std::string& text, const TextFormat& format, std::optional<double> wrapWidth) {
        // Keeps a size of zero, a negative one or a huge one from reaching Pango.
        const double size = std::clamp(format.size, 1.0, MAXIMUM_FONT_SIZE);
        const Owned<PangoFontDescription> font(pango_font_description_new(), pango_font_description_free);
        pango_font_description_set_family(font.get(), familiesFor(format.font).c_str());
        // An absolute size is in the layout's own units, not in points, so the screen's resolution
        // has no say in it.
        pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
        const Owned<PangoAttrList> attributes(pango_attr_list_new(), pango_attr_list_unref);
        // The list takes ownership of the attribute, which is why that has no owner of its own
        // here.
        pango_attr_list_insert(attributes.get(),
                               pango_attr_line_height_new_absolute(pango_units_from_double(size * LINE_HEIGHT)));
        // Pango needs valid UTF-8, so broken bytes are replaced before it sees the text.
        const Owned<char> validText(g_utf8_make_valid(text.c_str(), -1), [](char* owned) { g_free(owned); });

        auto layout = ownReference(pango_layout_new(_context.get()));
        // The layout keeps its own copy or reference of the font, the attributes and the text, so
        // the local owners may let go on return.
        pango_layout_set_font_description(layout.get(), font.get());
        pango_layout_set_attributes(layout.get(), attributes.get());
        pango_layout_set_alignment(layout.get(), pangoAlignment(format.align));
        // Breaks between words, and inside a word only when it does not fit a line by itself.
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        // Without a wrap width, -1 lets lines run on until the text itself breaks them.
        pango_layout_set_width(layout.get(), wrapWidth ? pango_units_from_double(*wrapWidth) : -1);
        pango_layout_set_text(layout.get(), validText.get(), -1);
        return layout;
    }

private:
    Owned<PangoContext> _context = ownReference(pango_font_map_create_context(pango_cairo_font_map_get_default()));
};

Typesetter::Typesetter(const std::string& language) : _fonts(std::make_unique<Fonts>(language)) {}

Typesetter::~Typesetter() = default;

// The size is that of the lines alone, in units and without the gutter, so it holds at any scale.
Size Typesetter::measure(const std::string& text, const TextFormat& format, std::optional<double> wrapWidth) {
    const Rectangle lines = extentsOf(_fonts->layOut(text, format, wrapWidth).get()).lines;
    return {lines.width, lines.height};
}

Lettering Typesetter::draw(const TextLook& look) {
    const auto layout = _fonts->layOut(look.text, look.format, look.wrapWidth);
    const Extents extents = extentsOf(layout.get());
    const Rectangle place = placeOf(extents, look);
    Raster raster = Raster::transparent(static_cast<int>(place.width), static_cast<int>(place.height));
    {
        // Cairo paints straight into the raster's bytes, which must not move while the surface
        // exists. The block ends both cairo objects, the context before its surface, so that the
        // drawing is complete before the effects read the pixels.
        const Owned<cairo_surface_t> surface(
            cairo_image_surface_create_for_data(raster.bytes.data(), CAIRO_FORMAT_ARGB32, raster.width, raster.height,
                                                raster.width * Raster::CHANNELS),
            cairo_surface_destroy);
        const Owned<cairo_t> cairo(cairo_create(surface.get()), cairo_destroy);
        // Brings the place's upper left corner to the raster's first pixel. The place lies on
        // whole pixels, so nothing is blurred by the move.
        cairo_translate(cairo.get(), -place.x, -place.y);
        if (look.borderColor) {
            setColor(cairo.get(), *look.borderColor);
            // A line one pixel thick, centred on half a pixel, fills exactly one row or column. It
            // is drawn before the scale is set, so it stays one pixel thick however large the text
            // is.
            cairo_rectangle(cairo.get(), 0.5, 0.5, std::round(look.box.width * look.scale),
                            std::round(look.box.height * look.scale));
            cairo_set_line_width(cairo.get(), 1);
            cairo_stroke(cairo.get());
        }
        // As outlines, letters keep their exact places; cairo would move each cached glyph onto a whole pixel.
        const Point origin = originOf(extents, look);
        cairo_scale(cairo.get(), look.scale, look.scale);
        cairo_move_to(cairo.get(), origin.x, origin.y);
        pango_cairo_layout_path(cairo.get(), layout.get());
        setColor(cairo.get(), look.format.color);
        cairo_fill(cairo.get());
    }
    // The effects start from the opacity of the finished drawing, so a border gets its shadow and
    // bevel along with the letters.
    applyTextEffects(raster, look.filters, look.scale);
    return {std::move(raster), place};
}

} // namespace quorvane
