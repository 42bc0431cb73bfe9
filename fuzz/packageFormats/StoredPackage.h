// A package file of any bytes, loaded as a level loads its package, and every picture that it gives drawn once.
// Taps find objects by the opacity of their pixels, so it must be the one that is drawn.
#pragma once

#include "runtime/pictures/PictureDecoder.h"
#include "support/FixtureRun.h"
#include "support/FoundationTest.h"
#include "util/Assert.h"

#include <array>

namespace quorvane {

template <typename Package>
class StoredPackage : public FoundationTest {
public:
    StoredPackage(FuzzedInput input, std::string_view extension)
        : _path(dataDirectory + "/Rooms/Room1" + std::string(extension)) {
        device.files.put(_path, Bytes(input.begin(), input.end()));
    }

    void TestBody() override {
        Package package;
        int completions = 0;
        const Handle listener = package.addEventListener(Event::COMPLETE, [&] { ++completions; });
        try {
            package.load(_path);
        } catch (const AssertionError&) {
            // A file that is not of the format at all, which the caller has to know of.
            return;
        }
        require(completions == 0, "a package completes only after its load has returned");
        advance(0);
        require(completions == 1, "a package completes once, however damaged");
        for (const char* id : IDS) {
            if (const SharedBitmapData pixels = package.createBitmap(id)->bitmapData()) {
                drawOnce(*pixels);
            }
        }
        package.dispose();
    }

private:
    // Positions for a package of the game's own format, and names as the exporter writes them for the movie format.
    static constexpr std::array IDS = {"0", "1", "2", "-1", "4294967296", "x", "a", "a.mask", "b", "Main_background"};

    static void drawOnce(const BitmapData& pixels) {
        require(pixels.width() >= 1 && pixels.width() <= MAXIMUM_PICTURE_SIDE, "a picture is of a width it may have");
        require(pixels.height() >= 1 && pixels.height() <= MAXIMUM_PICTURE_SIDE,
                "a picture is of a height it may have");
        const Bytes rgba = pixels.toRgba();
        require(rgba.size() == std::size_t{4} * pixels.width() * pixels.height(), "a picture has all its pixels");
        for (int y = 0; y < pixels.height(); y += 7) {
            for (int x = 0; x < pixels.width(); x += 7) {
                const std::size_t pixel = static_cast<std::size_t>(y) * pixels.width() + x;
                require(pixels.alphaAt(x, y) == rgba[pixel * 4 + 3], "taps and drawing see one opacity");
            }
        }
    }

    std::string _path;
};

} // namespace quorvane
