// Measures and draws text with Pango. Letters that the chosen font lacks come from whichever font has them.
#pragma once

#include "host/drawing/Raster.h"
#include "runtime/display/TextField.h"

namespace quorvane {

/// Everything that decides a text field's pixels.
struct TextLook {
    std::string text;
    TextFormat format;
    Size box;
    std::optional<double> wrapWidth;
    std::optional<std::uint32_t> borderColor;
    std::vector<Filter> filters;
    /// Pixels to the unit.
    double scale = 1;

    static TextLook of(const TextField& field, double scale);

    bool operator==(const TextLook&) const = default;
};

struct Lettering {
    Raster raster;
    /// In pixels, from the field's top left corner.
    Rectangle place;
};

class Typesetter : public ITextMeasurer {
public:
    /// The language tag chooses between the Chinese, Japanese and Korean forms of the characters that they share.
    explicit Typesetter(const std::string& language);
    ~Typesetter() override;

    Size measure(const std::string& text, const TextFormat& format, std::optional<double> wrapWidth) override;
    Lettering draw(const TextLook& look);

private:
    class Fonts;

    std::unique_ptr<Fonts> _fonts;
};

} // namespace quorvane
