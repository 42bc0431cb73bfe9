// Shows a picture, smoothly scaled. A tap on it is a tap on its parent.
#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/pictures/BitmapData.h"

namespace quorvane {

class Bitmap : public DisplayObject {
public:
    enum class HitShape {
        /// Transparent parts and the soft margin of a mask let taps through.
        SolidPixels,
        WholeRectangle
    };

    /// Without pixels it shows nothing, but still takes up its size and is hit all over it.
    explicit Bitmap(SharedBitmapData pixels = nullptr) : _pixels(std::move(pixels)) {}
    Bitmap(SharedBitmapData pixels, Size size) : _pixels(std::move(pixels)), _size(size) {}

    const SharedBitmapData& bitmapData() const { return _pixels; }
    void setBitmapData(SharedBitmapData pixels) { change(_pixels, std::move(pixels)); }

    /// In units, whatever the number of pixels. Until it is set, a pixel is one unit.
    Size size() const;
    void setSize(Size size) { change(_size, std::optional(size)); }

    void setHitShape(HitShape shape) { _hitShape = shape; }

    bool drawingCovers(Point local) const override;
    Rectangle drawingBounds() const override;
    void paintWith(IPainter& painter) const override;

private:
    SharedBitmapData _pixels;
    std::optional<Size> _size;
    HitShape _hitShape = HitShape::SolidPixels;
};

} // namespace quorvane
