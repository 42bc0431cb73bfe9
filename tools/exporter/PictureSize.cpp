/*
 * Finds a picture's width and height by loading the file and letting the JPEG or PNG library parse
 * its header, without decoding pixels. An unreadable file throws from readFile, whereas content
 * that the chosen library refuses gives no size.
 */
#include "exporter/PictureSize.h"

#include "exporter/Files.h"

#include <spng.h>
#include <turbojpeg.h>

#include <memory>
#include <vector>

namespace quorvane::exporter {
namespace {

std::optional<PictureSize> jpegSize(const std::vector<unsigned char>& bytes) {
    const std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), tjDestroy);
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourSpace = 0;
    // A header that parses but yields no positive width also counts as no size; the check comes
    // before the conversion to unsigned.
    if (tjDecompressHeader3(decoder.get(), bytes.data(), bytes.size(), &width, &height, &subsampling, &colourSpace) !=
            0 ||
        width <= 0) {
        return std::nullopt;
    }
    return PictureSize{static_cast<unsigned>(width), static_cast<unsigned>(height)};
}

std::optional<PictureSize> pngSize(const std::vector<unsigned char>& bytes) {
    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> decoder(spng_ctx_new(0), spng_ctx_free);
    spng_ihdr header{};
    if (spng_set_png_buffer(decoder.get(), bytes.data(), bytes.size()) != 0 ||
        spng_get_ihdr(decoder.get(), &header) != 0) {
        return std::nullopt;
    }
    return PictureSize{header.width, header.height};
}

} // namespace

std::optional<PictureSize> pictureSizeOf(const std::filesystem::path& file) {
    const std::string contents = readFile(file);
    const std::vector<unsigned char> bytes(contents.begin(), contents.end());
    // The extension alone picks the library, and it is compared exactly: everything but ".jpg" is
    // read as PNG.
    return file.extension() == ".jpg" ? jpegSize(bytes) : pngSize(bytes);
}

} // namespace quorvane::exporter
