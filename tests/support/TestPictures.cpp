/*
 * Builds pictures and archives in memory from a paint function. `rasterise` turns the paint into
 * packed bytes in the channel order that an encoder expects, and the PNG and JPEG makers compress
 * those. Zips take a detour through a temporary directory, because the archive is written to a
 * path and then read back.
 */
#include "support/TestPictures.h"

#include "support/Directories.h"

#include <spng.h>
#include <turbojpeg.h>
#include <zip.h>

#include <cstdlib>
#include <memory>

namespace quorvane {

namespace {

/// For each pixel, the bytes of its colour that lie at the given bit positions.
Bytes rasterise(int width, int height, const Paint& paint, std::initializer_list<int> shifts) {
    Bytes pixels;
    // Pixels go row by row from the top: at width 4, index 6 is column 2 of row 1.
    for (int index = 0; index < width * height; ++index) {
        const std::uint32_t color = paint(index % width, index / width);
        for (const int shift : shifts) {
            // The shift binds tighter than the mask. For 0x80FF4020 the shifts 16, 8, 0, 24 give
            // FF, 40, 20, 80.
            pixels.push_back(color >> shift & 0xFF);
        }
    }
    return pixels;
}

Bytes encodePng(std::uint32_t width, std::uint32_t height, std::uint8_t colorType, const Bytes& pixels) {
    const std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> context(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_ihdr header{.width = width, .height = height, .bit_depth = 8, .color_type = colorType};
    spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_ihdr(context.get(), &header);
    // `SPNG_FMT_PNG` says that the pixels already have the header's layout, so their bytes per
    // pixel must fit `colorType`: four with alpha, one for grey.
    int error = spng_encode_image(context.get(), pixels.data(), pixels.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    std::size_t size = 0;
    // The caller owns the buffer that spng hands over, and has to release it with `free`.
    const std::unique_ptr<std::uint8_t, void (*)(void*)> file(
        static_cast<std::uint8_t*>(spng_get_png_buffer(context.get(), &size, &error)), std::free);
    return {file.get(), file.get() + size};
}

} // namespace

Bytes makePng(int width, int height, const Paint& paint) {
    return encodePng(width, height, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, rasterise(width, height, paint, {16, 8, 0, 24}));
}

Bytes makeMask(int width, int height, const Paint& paint) {
    return encodePng(width, height, SPNG_COLOR_TYPE_GRAYSCALE, rasterise(width, height, paint, {0}));
}

Bytes makeJpeg(int width, int height, const Paint& paint) {
    constexpr int QUALITY = 95;
    const std::unique_ptr<void, int (*)(tjhandle)> compressor(tjInitCompress(), tjDestroy);
    // The largest size that such a picture can need, because `TJFLAG_NOREALLOC` forbids the
    // compressor to replace the buffer.
    Bytes file(tjBufSize(width, height, TJSAMP_420));
    std::uint8_t* start = file.data();
    unsigned long size = file.size();
    tjCompress2(compressor.get(), rasterise(width, height, paint, {16, 8, 0}).data(), width, 0, height, TJPF_RGB,
                &start, &size, TJSAMP_420, QUALITY, TJFLAG_NOREALLOC);
    // `size` now holds the bytes really written, so the unused rest is cut off.
    file.resize(size);
    return file;
}

Bytes makeZip(const std::map<std::string, Bytes>& files) {
    const TemporaryDirectory directory;
    const std::string path = directory.path() + "/test.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content] : files) {
        // The last 0 leaves the content with the caller: libzip neither copies nor frees it, so
        // `files` must stay unchanged until `zip_close`.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        zip_set_file_compression(archive, zip_file_add(archive, name.c_str(), source, 0), ZIP_CM_STORE, 0);
    }
    // Closing is what writes the archive, so it has to come before the reading. The directory is
    // deleted after the result has been made.
    zip_close(archive);
    return readRealFile(path);
}

} // namespace quorvane
