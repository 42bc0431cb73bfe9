// A level's package read and every picture in it decoded, on all cores, as plainly as the libraries allow.
#include "bare/Bare.h"
#include "measures/Measures.h"

#include <spng.h>
#include <turbojpeg.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>

namespace bare {

namespace {

/// Into the planes that the decoder gives without converting colours.
void decodeJpegPlanes(const Bytes& file) {
    const std::unique_ptr<void, decltype(&tjDestroy)> decompressor(tjInitDecompress(), tjDestroy);
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorSpace = 0;
    tjDecompressHeader3(decompressor.get(), file.data(), file.size(), &width, &height, &subsampling, &colorSpace);
    Bytes planes(tjBufSizeYUV2(width, 4, height, subsampling));
    if (tjDecompressToYUV2(decompressor.get(), file.data(), file.size(), planes.data(), width, 4, height, 0) != 0) {
        throw std::runtime_error("a damaged JPEG");
    }
}

/// In the PNG's own format, without any conversion.
void decodePngAsItIs(const Bytes& file) {
    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> context(spng_ctx_new(0), spng_ctx_free);
    std::size_t size = 0;
    spng_set_png_buffer(context.get(), file.data(), file.size());
    if (spng_decoded_image_size(context.get(), SPNG_FMT_PNG, &size) != 0) {
        throw std::runtime_error("not a PNG");
    }
    Bytes pixels(size);
    if (spng_decode_image(context.get(), pixels.data(), size, SPNG_FMT_PNG, 0) != 0) {
        throw std::runtime_error("a damaged PNG");
    }
}

} // namespace

// decode ZIP: `seconds` from opening the file to the last picture decoded, `pictures` how many there were.
int decode(const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) {
        throw std::invalid_argument("decode ZIP");
    }
    const double started = measures::now();
    const std::vector<Entry> entries = readZip(arguments[0]);
    std::atomic<std::size_t> next = 0;
    std::atomic<std::size_t> pictures = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < entries.size(); index = next++) {
            const Entry& entry = entries[index];
            if (entry.name.ends_with(".jpg")) {
                decodeJpegPlanes(entry.bytes);
                ++pictures;
            } else if (entry.name.ends_with(".png")) {
                decodePngAsItIs(entry.bytes);
                ++pictures;
            }
        }
    };
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread(work);
    }
    workers.clear();
    measures::report("seconds", measures::now() - started);
    measures::report("pictures", static_cast<double>(pictures));
    return 0;
}

} // namespace bare
