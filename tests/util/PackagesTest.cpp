/*
 * Builds package files in memory, loads them through the fake device and checks which pictures
 * come out. QuorEscapePackage reads numbered assets behind a table of sizes, while SwfPackage
 * reads named pictures from a zip. The fixture's load puts the file in place, starts loading and
 * advances time until the single completion event. Damaged files must still complete and leave a
 * log line, so most tests check device.system.logLines too.
 */
#include "support/FoundationTest.h"
#include "support/TestPictures.h"
#include "util/Assert.h"
#include "util/packageFormats/QuorEscapePackage.h"

#include <gmock/gmock.h>

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string PATH = "/package";

/// The magic, then numbers, then whole files.
Bytes makeQep(const std::vector<std::size_t>& numbers, const std::vector<Bytes>& files = {}) {
    Bytes package = toBytes("QEP0");
    for (const std::size_t number : numbers) {
        // Each number takes four bytes, highest first: 0x0102 becomes 00 00 01 02. Bits above the
        // lowest 32 are dropped.
        for (const int shift : {24, 16, 8, 0}) {
            package.push_back(static_cast<std::uint8_t>(number >> shift));
        }
    }
    for (const Bytes& file : files) {
        package.insert(package.end(), file.begin(), file.end());
    }
    return package;
}

class Packages : public FoundationTest {
protected:
    /// Fails the test unless the package completes exactly once, and not inside `load`.
    void load(IPackage& package) {
        int completions = 0;
        const Handle listener = package.addEventListener(Event::COMPLETE, [&] { ++completions; });
        package.load(PATH);
        // A completion inside load would reach the caller before load has returned, so none may
        // have come until time advances.
        EXPECT_EQ(completions, 0);
        advance(0.1);
        EXPECT_EQ(completions, 1);
    }

    void load(IPackage& package, const Bytes& file) {
        device.files.put(PATH, file);
        load(package);
    }

    const Bytes translucent = makePng(2, 2, plain(0x80FF0000));
    const Bytes opaque = makeJpeg(4, 4, plain(0xFF00FF00));
    const Bytes mask = makePng(4, 4, plain(0xFF40C0C0));
    // The numbers are the asset count, then a colour size and a mask size for each asset, where 0
    // means no mask. Members are initialised in the order of declaration, so the pictures must
    // stay above the two packages made from them.
    const Bytes twoAssets =
        makeQep({2, translucent.size(), 0, opaque.size(), mask.size()}, {translucent, opaque, mask});
    const Bytes movie = makeZip({{"both.png", translucent}, {"both.jpg", opaque}, {"door.jpg", opaque}});
};

TEST_F(Packages, AQepPackageFindsPicturesByPosition) {
    QuorEscapePackage package;
    load(package, twoAssets);

    EXPECT_EQ(package.createBitmap(0)->bitmapData()->alphaAt(1, 1), 0x80);
    // The JPEG has no alpha of its own. The mask's red is 0x40 and its green and blue are 0xC0, so
    // the result shows that alpha comes from red.
    EXPECT_EQ(package.createBitmap(1)->bitmapData()->alphaAt(1, 1), 0x40);
    // Text is read as a number and its fraction cut, so "1.9" means 1; text without a number means
    // 0. Equal pointers also show that bitmaps of one asset share their pixels.
    EXPECT_EQ(package.createBitmap("1.9")->bitmapData(), package.createBitmap(1)->bitmapData());
    EXPECT_EQ(package.createBitmap("door")->bitmapData(), package.createBitmap(0)->bitmapData());
    // A position out of range gives a bitmap without pixels, not a null pointer.
    EXPECT_FALSE(package.createBitmap(2)->bitmapData());
    EXPECT_FALSE(package.createBitmap(-1)->bitmapData());

    package.dispose();
    EXPECT_FALSE(package.createBitmap(0)->bitmapData());
}

TEST_F(Packages, AQepPackageRefusesAnotherFormat) {
    QuorEscapePackage package;
    device.files.put(PATH, movie);
    // A file with a different magic throws out of load itself, unlike a damaged file, which
    // completes later.
    EXPECT_THAT([&] { package.load(PATH); }, testing::ThrowsMessage<AssertionError>("Can't read this file"));
}

TEST_F(Packages, ADamagedQepPackageCompletesWithOneLogLine) {
    // Two assets need four sizes, so the list with three is cut short. In the last case 0xFFFFFFFF
    // + 2 is 1 in 32 bits, which would seem to fit into the file; the sum has to be made in a
    // wider type or checked step by step.
    const std::map<std::string, Bytes> damaged{
        {"empty", {}},
        {"cut in the magic", toBytes("QE")},
        {"cut before the count", makeQep({})},
        {"cut in the sizes", makeQep({2, 0, 0, 0})},
        {"cut in the last mask", Bytes(twoAssets.begin(), twoAssets.end() - 1)},
        {"no assets", makeQep({0})},
        {"an image of no size", makeQep({1, 0, 0})},
        {"a huge count", makeQep({0xFFFFFFFF})},
        {"sizes whose sum wraps", makeQep({1, 0xFFFFFFFF, 2}, {opaque})},
    };
    for (const auto& [fault, file] : damaged) {
        // Names the case in a failure message, since all cases share the same expectations.
        SCOPED_TRACE(fault);
        device.system.logLines.clear();
        QuorEscapePackage package;
        load(package, file);
        EXPECT_THAT(device.system.logLines, ElementsAre(HasSubstr(PATH + ": ")));
        EXPECT_FALSE(package.createBitmap(0)->bitmapData());
    }
}

TEST_F(Packages, OneBadPictureDoesNotCostTheOthers) {
    QuorEscapePackage byPosition;
    // The bad picture takes three bytes. The reader must still step over them, or the second
    // picture would start at the wrong place.
    load(byPosition, makeQep({2, 3, 0, opaque.size(), 0}, {toBytes("bad"), opaque}));
    SwfPackage byName;
    load(byName, makeZip({{"bad.png", toBytes("bad")}, {"door.jpg", opaque}}));

    EXPECT_TRUE(byPosition.createBitmap(1)->bitmapData());
    EXPECT_TRUE(byName.createBitmap("door")->bitmapData());
    // Both packages write to the same log, and the exact match also shows that a movie with a bad
    // picture logs no "Loaded" line.
    EXPECT_THAT(device.system.logLines, ElementsAre(HasSubstr("/package: picture 0"), HasSubstr("/package: bad.png")));
}

TEST_F(Packages, AMoviePackageFindsPicturesByNameAndPrefersThePng) {
    SwfPackage package;
    load(package, movie);

    // The PNG is 2 by 2 and the JPEG 4 by 4, so the size tells which one was chosen.
    EXPECT_EQ(package.createBitmap("both")->size(), (Size{2, 2}));
    EXPECT_EQ(package.createBitmap("door")->size(), (Size{4, 4}));
    EXPECT_FALSE(package.createBitmap("window")->bitmapData());
    EXPECT_THAT(device.system.logLines, ElementsAre("Loaded /package"));

    // A weak pointer does not keep the pixels alive, and the temporary bitmap is gone after this
    // statement. Only the package can still hold them until dispose.
    const std::weak_ptr pixels = package.createBitmap("door")->bitmapData();
    package.dispose();
    EXPECT_TRUE(pixels.expired());
}

TEST_F(Packages, ADamagedMoviePackageCompletesWithOneLogLine) {
    // A zip is found through the record at its very end, which takes 22 bytes without a comment.
    // Cutting 30 bytes removes all of it.
    for (const Bytes& file : {Bytes(), Bytes(movie.begin(), movie.end() - 30)}) {
        device.system.logLines.clear();
        SwfPackage package;
        load(package, file);
        EXPECT_THAT(device.system.logLines, ElementsAre(HasSubstr(PATH + ": ")));
    }
}

TEST_F(Packages, OnTheAppStoreASoundMovieIsReadOnlyOnce) {
    Platform::swapPlatform(Platform::APP_STORE);
    // The damaged load comes first, to show that a failure is not kept and served to the next
    // package. The good movie must then outlive both its package's dispose and the file.
    SwfPackage damaged;
    load(damaged, Bytes());
    SwfPackage first;
    load(first, movie);
    first.dispose();
    device.files.remove(PATH);

    SwfPackage second;
    load(second);

    EXPECT_TRUE(second.createBitmap("door")->bitmapData());
}

TEST_F(Packages, APackageMayBeDestroyedWhileItLoads) {
    device.files.put(PATH, movie);
    // The package is destroyed at the end of this statement, before time advances. The empty log
    // shows that the pending load neither finished nor failed afterwards.
    std::make_unique<SwfPackage>()->load(PATH);
    advance(0.1);
    EXPECT_TRUE(device.system.logLines.empty());
}

} // namespace
} // namespace quorvane
