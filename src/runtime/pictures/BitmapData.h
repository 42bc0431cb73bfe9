// The pixels of a picture. They never change, so any number of bitmaps may share them.
#pragma once

#include "runtime/Bytes.h"

#include <memory>

namespace quorvane {

class BitmapData {
public:
    /// How `colors` holds the pixels. A JPEG stays in its planes, at well under half the memory of RGBA.
    enum class Encoding { Rgba, Yuv444, Yuv422, Yuv420, Grey };

    /// `mask` is empty, or one opacity for each pixel that replaces the opacity in `colors`.
    BitmapData(int width, int height, Encoding encoding, Bytes colors, Bytes mask = {});

    /// Takes its size and colours from `colors` (white at the mask's size when null), and its opacity from the red of
    /// `mask`, corner on corner. Where the mask is too small, the colours keep their own opacity.
    BitmapData(const BitmapData* colors, const BitmapData& mask);

    int width() const { return _width; }
    int height() const { return _height; }

    /// Whether the picture has no way to be transparent.
    bool isOpaque() const { return _encoding != Encoding::Rgba && _mask.empty(); }
    /// 0 outside the picture.
    std::uint8_t alphaAt(int x, int y) const;
    /// Whether the pixel belongs to the thing shown, rather than to its surroundings or the soft margin of its mask.
    bool isSolidAt(int x, int y) const;

    /// Red, green, blue and opacity of each pixel, row by row, not premultiplied.
    Bytes toRgba() const;

private:
    int _width;
    int _height;
    Encoding _encoding;
    Bytes _colors;
    Bytes _mask;
};

using SharedBitmapData = std::shared_ptr<const BitmapData>;

} // namespace quorvane
