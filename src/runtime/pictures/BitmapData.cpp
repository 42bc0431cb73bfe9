/*
 * Holds a picture either as pixels at hand, with an optional mask of opacities, or as a source
 * that is decoded when its pixels are first needed. Reads on a waiting picture are passed on to
 * the decoded one, which pixels() makes and keeps until release(). The `decoding` lock is held for
 * a whole decode, `guard` just for a look at the result or the release flag, so isDecoded() and
 * release() do not wait for a slow source.
 */
#include "runtime/pictures/BitmapData.h"

#include "runtime/Log.h"
#include "runtime/pictures/TurboJpeg.h"

#include <algorithm>
#include <stdexcept>

namespace quorvane {

namespace {

/// A mask fades out around its object, over pixels that only repeat the background.
constexpr std::uint8_t SOLID_IN_MASK = 240;
/// A picture's own transparency is part of its look: a pane of glass or a veil is still there to be tapped.
constexpr std::uint8_t SOLID_IN_COLORS = 64;

// Widened before multiplying, as 50000 x 50000 exceeds a 32-bit int. With a row number as the
// height, it gives the index where that row starts.
std::size_t area(int width, int height) {
    return static_cast<std::size_t>(width) * height;
}

BitmapData whitePicture(int width, int height) {
    return {width, height, BitmapData::Encoding::Grey, Bytes(area(width, height), 255)};
}

} // namespace

BitmapData::BitmapData(int width, int height, Encoding encoding, Bytes colors, Bytes mask)
    : _width(width), _height(height), _encoding(encoding), _colors(std::move(colors)), _mask(std::move(mask)),
      _isOpaque(encoding != Encoding::Rgba && _mask.empty()) {
    // Four bytes a pixel, so 10 x 10 needs 400, unless the encoding is listed in
    // JPEG_SUBSAMPLINGS; then TurboJPEG tells the size of the planes with their row padding.
    std::size_t needed = area(width, height) * 4;
    for (const auto& [planar, subsampling] : JPEG_SUBSAMPLINGS) {
        if (planar == encoding) {
            needed = tjBufSizeYUV2(width, JPEG_ROW_ALIGNMENT, height, subsampling);
        }
    }
    if (width < 1 || height < 1 || _colors.size() != needed ||
        (!_mask.empty() && _mask.size() != area(width, height))) {
        throw std::invalid_argument("The pixels of a picture do not match its size.");
    }
}

BitmapData::BitmapData(const BitmapData* colors, const BitmapData& mask)
    : BitmapData(colors ? *colors : whitePicture(mask._width, mask._height)) {
    const Bytes maskPixels = mask.toRgba();
    Bytes opacities(area(_width, _height));
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const bool isMasked = x < mask._width && y < mask._height;
            // The mask's first channel replaces the picture's own opacity. Where the mask does not
            // reach, that opacity stays: a 2 x 2 mask on a 4 x 4 picture sets 4 pixels and leaves
            // 12.
            opacities[area(_width, y) + x] = isMasked ? maskPixels[(area(mask._width, y) + x) * 4] : alphaAt(x, y);
        }
    }
    _mask = std::move(opacities);
    _isOpaque = false;
}

BitmapData::BitmapData(int width, int height, bool isOpaque, Source source)
    : _width(width), _height(height), _encoding(Encoding::Rgba), _isOpaque(isOpaque),
      _waiting(std::make_shared<Waiting>()) {
    if (width < 1 || height < 1) {
        throw std::invalid_argument("A picture needs pixels.");
    }
    _waiting->source = std::move(source);
}

bool BitmapData::isDecoded() const {
    if (!_waiting) {
        return true;
    }
    const std::scoped_lock lock(_waiting->guard);
    return _waiting->pixels != nullptr;
}

std::optional<std::string> BitmapData::decode() const {
    std::optional<std::string> failure;
    if (_waiting) {
        pixels(failure);
    }
    return failure;
}

SharedBitmapData BitmapData::pixels(std::optional<std::string>& failure) const {
    // Only one decodes at a time, and others wait for it. Those who merely ask or let go never wait for a decode.
    const std::scoped_lock decoding(_waiting->decoding);
    {
        const std::scoped_lock lock(_waiting->guard);
        if (_waiting->pixels) {
            return _waiting->pixels;
        }
        // Cleared before the decode, so that finding it set afterwards means a release came in
        // meanwhile.
        _waiting->isReleased = false;
    }
    SharedBitmapData made;
    try {
        made = _waiting->source();
        if (made->width() != _width || made->height() != _height) {
            throw std::runtime_error("its pixels have another size than its header");
        }
    } catch (const std::exception& error) {
        // A failed picture becomes a transparent one of the same size. It replaces the source too,
        // so the failure is reported once and later calls, even after a release, do not try again.
        made = std::make_shared<BitmapData>(_width, _height, Encoding::Rgba, Bytes(area(_width, _height) * 4));
        _waiting->source = [made] { return made; };
        failure = "A picture of " + std::to_string(_width) + " x " + std::to_string(_height) +
                  " pixels cannot be shown: " + error.what();
    }
    const std::scoped_lock lock(_waiting->guard);
    // Let go of while it was being decoded: whoever asked still gets it, but it is not kept.
    if (!_waiting->isReleased) {
        _waiting->pixels = made;
    }
    return made;
}

void BitmapData::release() const {
    if (_waiting) {
        const std::scoped_lock lock(_waiting->guard);
        _waiting->pixels.reset();
        _waiting->isReleased = true;
    }
}

SharedBitmapData BitmapData::decodedOrSelf() const {
    if (!_waiting) {
        // Points to this object without owning it, so the result must not outlive it.
        return {std::shared_ptr<void>(), this};
    }
    std::optional<std::string> failure;
    SharedBitmapData made = pixels(failure);
    if (failure) {
        debugLog(*failure);
    }
    return made;
}

std::uint8_t BitmapData::alphaAt(int x, int y) const {
    // Checked first, so a point outside does not start a decode.
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return 0;
    }
    if (_waiting) {
        return decodedOrSelf()->alphaAt(x, y);
    }
    const std::size_t index = area(_width, y) + x;
    if (!_mask.empty()) {
        return _mask[index];
    }
    return _encoding == Encoding::Rgba ? _colors[index * 4 + 3] : 255;
}

bool BitmapData::isSolidAt(int x, int y) const {
    // The decoded picture must choose the threshold, as it knows whether it has a mask: an opacity
    // of 100 is solid by the limit of 64 but not by 240.
    if (_waiting) {
        return decodedOrSelf()->isSolidAt(x, y);
    }
    return alphaAt(x, y) >= (_mask.empty() ? SOLID_IN_COLORS : SOLID_IN_MASK);
}

Bytes BitmapData::toRgba() const {
    if (_waiting) {
        return decodedOrSelf()->toRgba();
    }
    Bytes pixels = _encoding == Encoding::Rgba ? _colors : Bytes(area(_width, _height) * 4);
    for (const auto& [planar, subsampling] : JPEG_SUBSAMPLINGS) {
        if (planar == _encoding && tjDecodeYUV(makeJpegDecompressor().get(), _colors.data(), JPEG_ROW_ALIGNMENT,
                                               subsampling, pixels.data(), _width, 0, _height, TJPF_RGBA, 0) != 0) {
            throw std::runtime_error(std::string("Cannot convert a picture's colours: ") + tjGetErrorStr());
        }
    }
    // The mask overrides the alpha that came with the colours; without a mask the loop does
    // nothing.
    for (std::size_t index = 0; index < _mask.size(); ++index) {
        pixels[index * 4 + 3] = _mask[index];
    }
    return pixels;
}

} // namespace quorvane
