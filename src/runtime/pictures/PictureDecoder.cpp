/*
 * Tells JPEG from PNG by the first bytes and decodes either, with an optional second file as
 * opacity. `openPicture` checks only the image's header and leaves a source that calls
 * `decodePicture` when the pixels are wanted. `decodePicture` keeps common JPEGs in planes, turns
 * everything else into RGBA, and then joins the mask, directly where its form allows and by way of
 * a full decode otherwise. Sizes are checked before pixel buffers are allocated, and unreadable
 * input ends in a `PictureError`.
 */
#include "runtime/pictures/PictureDecoder.h"

#include "runtime/pictures/TurboJpeg.h"

#include <spng.h>

#include <algorithm>
#include <optional>

namespace quorvane {

namespace {

using File = std::span<const std::uint8_t>;

// The 64-bit parameters take the unsigned 32-bit sides of a PNG unchanged, so a huge width cannot
// turn negative and slip under the limit. The largest picture allowed, 4096 x 4096, needs
// 67,108,864 bytes as RGBA.
void checkSize(std::int64_t width, std::int64_t height) {
    if (width < 1 || height < 1 || width > MAXIMUM_PICTURE_SIDE || height > MAXIMUM_PICTURE_SIDE) {
        throw PictureError("a picture of " + std::to_string(width) + " x " + std::to_string(height) +
                           " pixels is outside the limits");
    }
}

// Whatever lacks the JPEG start marker, even an empty file, is handed to `Png`, which then reports
// the failure.
bool isJpeg(File file) {
    return file.size() >= 2 && file[0] == 0xFF && file[1] == 0xD8;
}

// A PNG whose header has been read and checked by the time the constructor returns. It reads from
// the caller's bytes without copying them, so they must outlive it.
class Png {
public:
    explicit Png(File file) {
        if (file.empty()) {
            throw PictureError("the picture is empty");
        }
        // 4 MiB, both for a single stored chunk and for all of them together, so that metadata
        // cannot use up the memory.
        constexpr std::size_t METADATA_LIMIT = 1 << 22;
        check(spng_set_chunk_limits(_context.get(), METADATA_LIMIT, METADATA_LIMIT));
        check(spng_set_png_buffer(_context.get(), file.data(), file.size()));
        check(spng_get_ihdr(_context.get(), &_header));
        checkSize(_header.width, _header.height);
    }

    // The cast cannot overflow, since the constructor has refused sides above the maximum.
    int width() const { return static_cast<int>(_header.width); }
    int height() const { return static_cast<int>(_header.height); }
    // 16-bit grey is left out because the library's 8-bit grey output takes depths of up to 8
    // only. Such a mask goes through RGBA instead.
    bool isGrey() const { return _header.color_type == SPNG_COLOR_TYPE_GRAYSCALE && _header.bit_depth <= 8; }

    Bytes decode(spng_format format, int flags) {
        std::size_t size = 0;
        check(spng_decoded_image_size(_context.get(), format, &size));
        Bytes pixels(size);
        check(spng_decode_image(_context.get(), pixels.data(), size, format, flags));
        return pixels;
    }

private:
    static void check(int result) {
        if (result != 0) {
            throw PictureError(std::string("not a readable JPEG or PNG (") + spng_strerror(result) + ")");
        }
    }

    std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> _context{spng_ctx_new(0), spng_ctx_free};
    spng_ihdr _header{};
};

struct Colors {
    int width = 0;
    int height = 0;
    BitmapData::Encoding encoding = BitmapData::Encoding::Rgba;
    Bytes bytes;

    // Moves the bytes out, so the `Colors` is spent afterwards; the `&&` makes callers say so with
    // `std::move`.
    BitmapData withMask(Bytes mask) && { return {width, height, encoding, std::move(bytes), std::move(mask)}; }
};

Colors decodeJpeg(File file) {
    const auto decompressor = makeJpegDecompressor();
    const auto check = [&decompressor](int result) {
        if (result != 0) {
            throw PictureError(std::string("not a readable JPEG (") + tjGetErrorStr2(decompressor.get()) + ")");
        }
    };
    // Stopping on warnings makes a truncated file fail rather than yield a half-filled picture.
    // The scan limit bounds the time that a progressive file can take.
    constexpr int FLAGS = TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;

    Colors colors;
    int subsampling = 0;
    int colorSpace = 0;
    check(tjDecompressHeader3(decompressor.get(), file.data(), file.size(), &colors.width, &colors.height, &subsampling,
                              &colorSpace));
    checkSize(colors.width, colors.height);

    // Planes hold the file's own components without conversion, so only YCbCr and grey qualify;
    // other colour spaces and subsamplings fall through to RGBA. A 100 x 100 picture in 4:2:0
    // takes 10,000 + 2,500 + 2,500 = 15,000 bytes here, against 40,000 as RGBA.
    for (const auto& [encoding, planarSubsampling] : JPEG_SUBSAMPLINGS) {
        if (planarSubsampling == subsampling && (colorSpace == TJCS_YCbCr || colorSpace == TJCS_GRAY)) {
            colors.encoding = encoding;
            colors.bytes.resize(tjBufSizeYUV2(colors.width, JPEG_ROW_ALIGNMENT, colors.height, subsampling));
            check(tjDecompressToYUV2(decompressor.get(), file.data(), file.size(), colors.bytes.data(), colors.width,
                                     JPEG_ROW_ALIGNMENT, colors.height, FLAGS));
            return colors;
        }
    }
    colors.bytes.resize(static_cast<std::size_t>(colors.width) * colors.height * 4);
    // A pitch of 0 means rows without gaps. `TJPF_RGBA` sets the fourth byte to 255, so these
    // pixels come out opaque.
    check(tjDecompress2(decompressor.get(), file.data(), file.size(), colors.bytes.data(), colors.width, 0,
                        colors.height, TJPF_RGBA, FLAGS));
    return colors;
}

Colors decodeColors(File file) {
    if (isJpeg(file)) {
        return decodeJpeg(file);
    }
    Png png(file);
    // `SPNG_DECODE_TRNS` turns a transparent palette entry or key colour into opacity 0; without
    // it they would come out opaque.
    return {png.width(), png.height(), BitmapData::Encoding::Rgba, png.decode(SPNG_FMT_RGBA8, SPNG_DECODE_TRNS)};
}

/// The usual mask, a grey PNG of the picture's size, decodes straight into its final form.
std::optional<Bytes> decodeMatchingMask(File file, const Colors& colors) {
    if (isJpeg(file)) {
        return std::nullopt;
    }
    Png png(file);
    if (!png.isGrey() || png.width() != colors.width || png.height() != colors.height) {
        return std::nullopt;
    }
    // One byte for each pixel, as `BitmapData` expects of a mask. Transparency in the mask file is
    // ignored, since its brightness is what counts.
    return png.decode(SPNG_FMT_G8, 0);
}

/// Whether the JPEG decodes into planes, as `decodeJpeg` does for most.
bool keepsPlanes(int subsampling, int colorSpace) {
    // Must accept the same files as the loop in `decodeJpeg`, because `openPicture` announces
    // opacity on the strength of it before anything is decoded.
    return std::ranges::any_of(JPEG_SUBSAMPLINGS,
                               [subsampling](const auto& pair) { return pair.second == subsampling; }) &&
           (colorSpace == TJCS_YCbCr || colorSpace == TJCS_GRAY);
}

} // namespace

SharedBitmapData openPicture(Bytes image, Bytes mask) {
    int width = 0;
    int height = 0;
    bool isOpaque = false;
    if (isJpeg(image)) {
        const auto decompressor = makeJpegDecompressor();
        int subsampling = 0;
        int colorSpace = 0;
        if (tjDecompressHeader3(decompressor.get(), image.data(), image.size(), &width, &height, &subsampling,
                                &colorSpace) != 0) {
            throw PictureError(std::string("not a readable JPEG (") + tjGetErrorStr2(decompressor.get()) + ")");
        }
        checkSize(width, height);
        // Only a JPEG kept in planes and without a mask is announced as opaque. A PNG never is,
        // even if it has no alpha channel.
        isOpaque = mask.empty() && keepsPlanes(subsampling, colorSpace);
    } else {
        const Png png(image);
        width = png.width();
        height = png.height();
    }
    // The closure owns both files, so the pixels can be made again after a release. The `Png`
    // above, which reads from `image`, is already gone when the bytes are moved.
    return std::make_shared<BitmapData>(width, height, isOpaque, [image = std::move(image), mask = std::move(mask)] {
        return decodePicture(image, mask);
    });
}

SharedBitmapData decodePicture(File image, File mask) {
    Colors colors = decodeColors(image);
    // The test asks whether there is an optional value, not whether it holds bytes. No mask gives
    // an empty `Bytes`, which passes and leaves the colours as they are; only a mask of another
    // size or kind gives `nullopt`.
    if (auto opacities = mask.empty() ? Bytes() : decodeMatchingMask(mask, colors)) {
        return std::make_shared<BitmapData>(std::move(colors).withMask(std::move(*opacities)));
    }
    // `colors` is still intact here, as only the branch above moves from it. A 100 x 50 mask on a
    // 200 x 100 picture comes this way, as does a coloured or JPEG mask.
    const BitmapData unmasked = std::move(colors).withMask({});
    return std::make_shared<BitmapData>(&unmasked, decodeColors(mask).withMask({}));
}

} // namespace quorvane
