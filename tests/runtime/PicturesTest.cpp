#include "runtime/pictures/Movie.h"
#include "runtime/pictures/PictureDecoder.h"
#include "support/RuntimeTest.h"
#include "support/TestPictures.h"

#include <algorithm>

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
    EXPECT_EQ(last[3], 32 + 16);
}

TEST_F(Pictures, AColouredMaskGivesItsRedAndLeavesAloneWhatItDoesNotReach) {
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
    EXPECT_EQ(movie.pictures.size(), 3U);
    EXPECT_TRUE(movie.pictures.at("wall::jpg")->isOpaque());
    EXPECT_EQ(movie.pictures.at("lid::jpg")->alphaAt(0, 0), 9);
    EXPECT_EQ(movie.pictures.at("key::png")->width(), 4);
}

TEST_F(Pictures, ADamagedMovieStillCompletesAndSaysWhy) {
    const Bytes whole = makeZip({{"wall.jpg", jpeg}});
    Bytes flipped = whole;
    *(std::search(flipped.begin(), flipped.end(), jpeg.begin(), jpeg.end()) + 30) ^= 1;
    for (const Bytes& file : {Bytes(), firstHalf(whole), flipped, makeZip({{"notes.txt", png}})}) {
        const Movie movie = load(file);
        EXPECT_TRUE(movie.error.starts_with("/Room1.zip: ")) << movie.error;
        EXPECT_TRUE(movie.pictures.empty());
    }

    const Movie partial = load(makeZip({{"key.png", firstHalf(png)}, {"wall.jpg", jpeg}}));
    EXPECT_TRUE(partial.error.starts_with("/Room1.zip: key.png: ")) << partial.error;
    EXPECT_TRUE(partial.pictures.contains("wall::jpg"));
}

TEST_F(Pictures, ACancelledLoadNeverCallsBack) {
    device.files.put("/Room1.zip", makeZip({{"wall.jpg", jpeg}}));
    loadMovie("/Room1.zip", [](const Movie&) { ADD_FAILURE(); }).cancel();
    advance(1);
}

} // namespace
} // namespace quorvane
