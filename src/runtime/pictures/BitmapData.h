// The pixels of a picture. They never change, so any number of bitmaps may share them.
#pragma once

#include "runtime/Bytes.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace quorvane {

class BitmapData;
using SharedBitmapData = std::shared_ptr<const BitmapData>;

class BitmapData {
public:
    /// Makes the pixels of a picture that waits for them. It may run on any thread, and throws when it fails.
    using Source = std::function<SharedBitmapData()>;

    /// How `colors` holds the pixels. A JPEG stays in its planes, at well under half the memory of RGBA.
    enum class Encoding { Rgba, Yuv444, Yuv422, Yuv420, Grey };

    /// `mask` is empty, or one opacity for each pixel that replaces the opacity in `colors`.
    BitmapData(int width, int height, Encoding encoding, Bytes colors, Bytes mask = {});

    /// Takes its size and colours from `colors` (white at the mask's size when null), and its opacity from the red of
    /// `mask`, corner on corner. Where the mask is too small, the colours keep their own opacity.
    BitmapData(const BitmapData* colors, const BitmapData& mask);

    /// A picture whose pixels are made only when something first asks for them, and again after `release`.
    /// A source that fails, or gives another size, leaves the picture transparent.
    BitmapData(int width, int height, bool isOpaque, Source source);

    int width() const { return _width; }
    int height() const { return _height; }

    /// Whether the picture has no way to be transparent.
    bool isOpaque() const { return _isOpaque; }
    /// 0 outside the picture.
    std::uint8_t alphaAt(int x, int y) const;
    /// Whether the pixel belongs to the thing shown, rather than to its surroundings or the soft margin of its mask.
    bool isSolidAt(int x, int y) const;

    /// Red, green, blue and opacity of each pixel, row by row, not premultiplied.
    Bytes toRgba() const;

    /// Whether the pixels are at hand. A picture made from pixels always has them.
    bool isDecoded() const;
    /// Makes the pixels now, unless they are at hand. Any thread may call it; a second waits for the first. The first
    /// call that finds the source failing says why, for the log; the picture is transparent from then on.
    std::optional<std::string> decode() const;
    /// Lets go of pixels that the source can make again.
    void release() const;

private:
    struct Waiting {
        /// Held while the source runs, and guards it.
        std::mutex decoding;
        Source source;
        /// Guards the rest, never for longer than a glance.
        std::mutex guard;
        SharedBitmapData pixels;
        bool isReleased = false;
    };

    /// Decodes unless the pixels are at hand, and sets `failure` when that fails.
    SharedBitmapData pixels(std::optional<std::string>& failure) const;

    /// This picture itself, or the one that its source has made. For the game thread, since it may write the log.
    SharedBitmapData decodedOrSelf() const;

    int _width;
    int _height;
    Encoding _encoding;
    Bytes _colors;
    Bytes _mask;
    bool _isOpaque;
    /// Null for a picture made from pixels.
    std::shared_ptr<Waiting> _waiting;
};

} // namespace quorvane
