/*
 * Works out the box of a text field from its settings and a measurement of the text, which is made
 * when first asked for and kept until a layout setter drops it.
 */
#include "runtime/display/TextField.h"

#include "runtime/Runtime.h"
#include "runtime/display/IPainter.h"

#include <algorithm>

namespace quorvane {

Size TextField::size() const {
    if (!_autoSize) {
        return _size;
    }
    // A text of 50 x 20 with a gutter of 2 gives a box of 54 x 24; with word wrap, the width stays
    // as set.
    return {_wordWrap ? _size.width : textSize().width + 2 * GUTTER, textSize().height + 2 * GUTTER};
}

std::optional<double> TextField::wrapWidth() const {
    return _wordWrap ? std::optional(std::max(0.0, _size.width - 2 * GUTTER)) : std::nullopt;
}

Size TextField::textSize() const {
    if (!_textSize) {
        _textSize = Runtime::textMeasurer().measure(_text, _format, wrapWidth());
    }
    return *_textSize;
}

Rectangle TextField::drawingBounds() const {
    return {0, 0, size().width, size().height};
}

void TextField::paintWith(IPainter& painter) const {
    painter.paint(*this);
}

} // namespace quorvane
