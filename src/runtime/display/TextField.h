// A box of text in one format. The host draws it at its final pixel size, whatever the scale.
#pragma once

#include "runtime/device/ITextMeasurer.h"
#include "runtime/display/InteractiveObject.h"

namespace quorvane {

class TextField : public InteractiveObject {
public:
    /// The space between the box and its text, on every side.
    static constexpr double GUTTER = 2;

    const std::string& text() const { return _text; }
    void setText(std::string text) { changeLayout(_text, std::move(text)); }

    const TextFormat& format() const { return _format; }
    void setFormat(TextFormat format) { changeLayout(_format, std::move(format)); }

    /// The box, before scaling. Lines are aligned and wrapped in it; text that does not fit runs over its edge.
    Size size() const;
    void setSize(Size size) { changeLayout(_size, size); }

    /// Whether the box follows its text, keeping its top left corner. With word wrap, only its height follows.
    bool autoSize() const { return _autoSize; }
    void setAutoSize(bool enabled) { change(_autoSize, enabled); }

    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool enabled) { changeLayout(_wordWrap, enabled); }
    /// The width at which lines break, if they do.
    std::optional<double> wrapWidth() const;

    std::optional<std::uint32_t> borderColor() const { return _borderColor; }
    void setBorderColor(std::optional<std::uint32_t> color) { change(_borderColor, color); }

    /// The room that the text itself takes, without the gutter.
    Size textSize() const;

    Rectangle drawingBounds() const override;
    void paintWith(IPainter& painter) const override;

private:
    template <typename Value>
    void changeLayout(Value& field, Value value) {
        _textSize.reset();
        change(field, std::move(value));
    }

    std::string _text;
    TextFormat _format;
    Size _size{100, 100};
    bool _autoSize = false;
    bool _wordWrap = false;
    std::optional<std::uint32_t> _borderColor;
    mutable std::optional<Size> _textSize;
};

} // namespace quorvane
