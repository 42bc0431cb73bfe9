/*
 * Measures a bitmap and decides which points hit it, both by the size that was set or, failing
 * that, by the pixel count.
 */
#include "runtime/display/Bitmap.h"

#include "runtime/display/IPainter.h"

namespace quorvane {

Size Bitmap::size() const {
    if (_size || !_pixels) {
        return _size.value_or(Size{});
    }
    return {static_cast<double>(_pixels->width()), static_cast<double>(_pixels->height())};
}

bool Bitmap::drawingCovers(Point local) const {
    const Rectangle bounds = drawingBounds();
    if (!bounds.contains(local)) {
        return false;
    }
    // Scales units to pixels: at 200 units wide with 50 pixels, x 100 reads column 25. The null
    // check must stay first, as the lookup follows the pointer.
    return !_pixels || _hitShape == HitShape::WholeRectangle ||
           _pixels->isSolidAt(static_cast<int>(local.x / bounds.width * _pixels->width()),
                              static_cast<int>(local.y / bounds.height * _pixels->height()));
}

Rectangle Bitmap::drawingBounds() const {
    return {0, 0, size().width, size().height};
}

void Bitmap::paintWith(IPainter& painter) const {
    painter.paint(*this);
}

} // namespace quorvane
