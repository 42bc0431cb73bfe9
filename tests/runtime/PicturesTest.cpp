/*
 * Decodes pictures made in memory, alone, with masks and out of movie archives, and checks what
 * damaged files lead to. decodePicture gives the pixels at once, whereas openPicture finds out the
 * size and leaves the pixels to the first question about them. load() takes an archive through the
 * whole path: put on the test device, read by loadMovie and delivered by advance().
 */
#include "runtime/pictures/Movie.h"
#include "runtime/pictures/PictureDecoder.h"
#include "support/RuntimeTest.h"
#include "support/TestPictures.h"

#include <algorithm>
#include <chrono>
#include <future>

namespace quorvane {
namespace {

Bytes firstHalf(Bytes file) {
    file.resize(file.size() / 2);
    return file;
}

class Pictures : public RuntimeTest {
protected:
    Movie load(const Bytes& file) {
        device.files.put("/Room1.zip", file);
        std::vector<Movie> results;
        const Handle handle = loadMovie("/Room1.zip", [&](Movie movie) { results.push_back(std::move(movie)); });
        // The callback must not run inside loadMovie but during the next advance, and exactly
        // once.
        EXPECT_TRUE(results.empty());
        advance(0);
        EXPECT_EQ(results.size(), 1U);
        return results.at(0);
    }

    Bytes jpeg = makeJpeg(33, 17, plain(0xC86432));
    Bytes png = makePng(4, 4, plain(0x80102030));
};

TEST_F(Pictures, AJpegOfOddSizeKeepsItsColourAndTakesItsOpacityFromTheMask) {
    const Bytes pixels = decodePicture(jpeg, makeMask(33, 17, [](int x, int y) { return x + y; }))->toRgba();
    const Bytes last(pixels.end() - 4, pixels.end());
    EXPECT_NEAR(last[0], 0xC8, 1);
    EXPECT_NEAR(last[1], 0x64, 1);
    EXPECT_NEAR(last[2], 0x32, 1);
    // The last pixel is (32, 16), and the mask holds x + y there, which is 48. The colours above
    // may be off by 1, as JPEG is lossy.
    EXPECT_EQ(last[3], 32 + 16);
}

TEST_F(Pictures, AColouredMaskGivesItsRedAndLeavesAloneWhatItDoesNotReach) {
    // Narrower and taller than the 4 by 4 picture: columns 0 and 1 take the mask's red, 0x40,
    // while columns 2 and 3 keep their own opacity, 0x80.
    const Bytes mask = makePng(2, 9, plain(0xFF40FFFF));
    const auto picture = decodePicture(png, mask);
    EXPECT_EQ(picture->alphaAt(1, 3), 0x40);
    EXPECT_EQ(picture->alphaAt(2, 3), 0x80);

    const Bytes white = BitmapData(nullptr, *decodePicture(mask)).toRgba();
    EXPECT_EQ(Bytes(white.begin(), white.begin() + 4), (Bytes{255, 255, 255, 0x40}));
}

TEST_F(Pictures, DamagedAndOversizedFilesAreRefused) {
    const Bytes noisy = makeJpeg(64, 64, [](int x, int y) { return x * y * 7919; });
    const int tooLong = MAXIMUM_PICTURE_SIDE + 1;
    for (const Bytes& file : {Bytes(), toBytes("text"), firstHalf(noisy), firstHalf(png),
                              makeJpeg(tooLong, 1, plain(0)), makePng(1, tooLong, plain(0))}) {
        EXPECT_THROW(decodePicture(file), PictureError) << file.size() << " bytes";
    }
    EXPECT_THROW(decodePicture(jpeg, firstHalf(png)), PictureError);
}

TEST_F(Pictures, AMovieExportsItsPicturesWithTheirMasks) {
    const Movie movie = load(makeZip(
        {{"wall.jpg", jpeg}, {"lid.jpg", jpeg}, {"lid.mask.png", makeMask(33, 17, plain(9))}, {"key.png", png}}));
    EXPECT_EQ(movie.error, "");
    // Three pictures from four files: the mask goes into lid::jpg and is not exported itself.
    EXPECT_EQ(movie.pictures.size(), 3U);
    EXPECT_TRUE(movie.pictures.at("wall::jpg")->isOpaque());
    EXPECT_EQ(movie.pictures.at("lid::jpg")->alphaAt(0, 0), 9);
    EXPECT_EQ(movie.pictures.at("key::png")->width(), 4);
}

TEST_F(Pictures, ADamagedMovieStillCompletesAndSaysWhy) {
    const Bytes whole = makeZip({{"wall.jpg", jpeg}});
    // One bit is flipped inside the stored picture, and the rest of the archive stays whole. The
    // search finds the picture because makeZip stores it uncompressed.
    Bytes flipped = whole;
    *(std::search(flipped.begin(), flipped.end(), jpeg.begin(), jpeg.end()) + 30) ^= 1;
    // The last archive is sound, but having no picture in it counts as an error too.
    for (const Bytes& file : {Bytes(), firstHalf(whole), flipped, makeZip({{"notes.txt", png}})}) {
        const Movie movie = load(file);
        EXPECT_TRUE(movie.error.starts_with("/Room1.zip: ")) << movie.error;
        EXPECT_TRUE(movie.pictures.empty());
    }

    // A picture is decoded when it is first shown, so a damage behind a sound header comes out only then.
    const Movie partial = load(makeZip({{"key.png", firstHalf(png)}, {"wall.jpg", jpeg}, {"lid.jpg", Bytes(9, 0)}}));
    EXPECT_TRUE(partial.error.starts_with("/Room1.zip: lid.jpg: ")) << partial.error;
    EXPECT_TRUE(partial.pictures.contains("wall::jpg"));
    const BitmapData& key = *partial.pictures.at("key::png");
    EXPECT_EQ(key.alphaAt(1, 1), 0);
    EXPECT_EQ(key.toRgba(), Bytes(4 * 4 * 4, 0));
    // alphaAt and toRgba both ask for the damaged pixels, yet the damage is logged once.
    EXPECT_EQ(std::ranges::count_if(device.system.logLines,
                                    [](const auto& line) { return line.find("4 x 4") != std::string::npos; }),
              1);
}

TEST_F(Pictures, AnOpenedPictureIsDecodedWhenAskedForAndAgainAfterARelease) {
    int decodes = 0;
    const BitmapData picture(33, 17, true, [this, &decodes] {
        ++decodes;
        return decodePicture(jpeg);
    });
    EXPECT_FALSE(picture.isDecoded());
    EXPECT_TRUE(picture.isOpaque());
    EXPECT_EQ(picture.alphaAt(32, 16), 255);
    EXPECT_TRUE(picture.isSolidAt(0, 0));
    EXPECT_EQ(decodes, 1);

    picture.release();
    EXPECT_FALSE(picture.isDecoded());
    // No value means no error. The pixels are held again from here, so toRgba below does not
    // decode a third time.
    EXPECT_EQ(picture.decode(), std::nullopt);
    EXPECT_NEAR(picture.toRgba()[0], 0xC8, 1);
    EXPECT_EQ(decodes, 2);

    const auto opened = openPicture(jpeg, makeMask(33, 17, plain(7)));
    EXPECT_EQ(opened->width(), 33);
    EXPECT_FALSE(opened->isOpaque());
    EXPECT_FALSE(opened->isDecoded());
    EXPECT_EQ(opened->alphaAt(3, 3), 7);
    EXPECT_THROW(openPicture(toBytes("text")), PictureError);

    // The decoder gives 33 by 17 pixels for a picture declared as 8 by 8. The first decode()
    // reports the error; after that the picture is transparent and the error is not repeated.
    const BitmapData wrongSize(8, 8, true, [this] { return decodePicture(jpeg); });
    EXPECT_NE(wrongSize.decode().value_or("").find("another size"), std::string::npos);
    EXPECT_EQ(wrongSize.alphaAt(0, 0), 0);
    EXPECT_EQ(wrongSize.decode(), std::nullopt);
}

TEST_F(Pictures, AskingForAPictureOrLettingGoOfItNeverWaitsForItsDecoding) {
    std::promise<void> started;
    std::promise<void> finish;
    // The shared future can be copied along with the lambda. started can be set once, so this
    // picture allows a single decoding.
    const BitmapData picture(33, 17, true, [this, &started, finish = finish.get_future().share()] {
        started.set_value();
        finish.wait_for(std::chrono::seconds(10));
        return decodePicture(jpeg);
    });
    auto decoded = std::async(std::launch::async, [&picture] { return picture.toRgba(); });
    // From here on the worker is inside the decoder, so the release below falls between its start
    // and its end.
    started.get_future().wait();

    // The game thread looks and lets go while a worker decodes: the worker still gets its pixels, which are not kept.
    EXPECT_FALSE(picture.isDecoded());
    picture.release();
    finish.set_value();
    EXPECT_NEAR(decoded.get()[0], 0xC8, 1);
    EXPECT_FALSE(picture.isDecoded());
}

TEST_F(Pictures, ACancelledLoadNeverCallsBack) {
    device.files.put("/Room1.zip", makeZip({{"wall.jpg", jpeg}}));
    // The callback would come with the advance, so cancelling right after the call must be enough
    // to stop it.
    loadMovie("/Room1.zip", [](const Movie&) { ADD_FAILURE(); }).cancel();
    advance(1);
}

} // namespace
} // namespace quorvane
