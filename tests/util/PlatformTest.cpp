/*
 * Checks what depends on the platform and on the device's files: values for each store, the place
 * of the data directory, Android's immersive mode, and reading and writing files. The fixture's
 * fake device supplies the files and counts requests, and advance moves its clock, so delayed work
 * can be checked step by step. Platform is global state, which the first test replaces again and
 * again with init.
 */
#include "support/FoundationTest.h"
#include "support/TestPictures.h"
#include "util/Assert.h"
#include "util/FileUtility.h"
#include "util/SpecificsGooglePlay.h"

#include <gmock/gmock.h>

namespace quorvane {
namespace {

using Platforms = FoundationTest;
using Files = FoundationTest;

TEST_F(Platforms, EachStoreGetsItsOwnValue) {
    struct Case {
        std::string_view platform;
        std::string value;
        bool isAndroid;
    };
    // The test platform belongs to no store and gets "-" instead of one of the three values.
    for (const auto& [platform, value, isAndroid] : {Case{"GooglePlay", "google", true}, Case{"Amazon", "amazon", true},
                                                     Case{"AppStore", "apple", false}, Case{"Test", "-", false}}) {
        Platform::init(platform);
        EXPECT_EQ(Publisher::valueByPlatform("google", "amazon", "apple"), value);
        EXPECT_EQ(Platform::isAndroid(), isAndroid) << platform;
    }
    EXPECT_THAT([] { Platform::init("Windows"); }, testing::ThrowsMessage<AssertionError>("Platform is not correct."));
}

TEST_F(Platforms, DataLiesBesideTheProgram) {
    device.files.put(dataDirectory + "/Text/English.yaml", "");

    EXPECT_EQ(Platform::resolvePath("Text/English.yaml"), "/games/dunmarrow/bin/Data/Text/English.yaml");
    EXPECT_TRUE(Platform::fileExists("Text/English.yaml"));
    EXPECT_FALSE(Platform::fileExists("Text/French.yaml"));
}

TEST_F(Platforms, WithoutDataBesideTheProgramTheAssetsServeForTheWholeRun) {
    // The first question after the removal settles the answer. The file put there later brings the
    // directory back, yet the assets path stays in use.
    device.files.remove(dataDirectory);
    EXPECT_TRUE(Platform::isDevelopmentEnvironment());

    device.files.put(dataDirectory + "/late", "");
    EXPECT_EQ(Platform::virtualApplicationDirectory(), "/games/dunmarrow/bin/../../Assets/Data");
}

TEST_F(Platforms, ImmersiveModeIsRequestedTwiceWhereItExists) {
    SpecificsGooglePlay android;
    android.goToFullscreen();
    advance(1);
    // Without support there is no request, neither at once nor after a delay.
    EXPECT_EQ(device.system.immersiveModeRequests, 0);

    device.system.immersiveModeSupported = true;
    android.goToFullscreen();
    // The steps of 0.49 and 0.02 lie on either side of half a second, so the second request must
    // fall between them.
    advance(0.49);
    EXPECT_EQ(device.system.immersiveModeRequests, 1);
    advance(0.02);
    EXPECT_EQ(device.system.immersiveModeRequests, 2);
}

TEST_F(Files, AByteOrderMarkIsNotPartOfTheText) {
    // These three bytes are the UTF-8 mark. Left in the text, they would become part of the first
    // key.
    FileUtility::writeTextToFile("\xEF\xBB\xBFkey: Играть", "/storage/note");
    EXPECT_EQ(FileUtility::readTextFromFile("/storage/note"), "key: Играть");
}

TEST_F(Files, BackgroundReadsAnswerLaterAndOnlyOnSuccess) {
    device.files.put("/icon.png", makePng(3, 2, plain(0xFF000000)));
    device.files.put("/text", "abc");
    std::vector<std::string> answers;
    const auto notePicture = [&](std::unique_ptr<Bitmap> icon) {
        answers.push_back("width " + std::to_string(icon->bitmapData()->width()));
    };
    const auto noteBytes = [&](const Bytes& bytes) { answers.push_back(toText(bytes)); };

    // The collected handles stay alive until time has advanced, past the point where the answers
    // arrive.
    Handles reads;
    reads += FileUtility::readBitmapFromFile("/icon.png", notePicture);
    // The file exists but holds no picture, so the callback is not called and the log names the
    // path.
    reads += FileUtility::readBitmapFromFile("/text", notePicture);
    reads += FileUtility::readBytesFromFile("/text", noteBytes);
    reads += FileUtility::readBytesFromFile("/missing", noteBytes);
    // The same file is also read without being cancelled, so a cancel that failed would show as a
    // second "abc".
    FileUtility::readBytesFromFile("/text", noteBytes).cancel();
    EXPECT_TRUE(answers.empty());

    advance(0);
    // The two reads may finish in either order.
    EXPECT_THAT(answers, testing::UnorderedElementsAre("width 3", "abc"));
    EXPECT_TRUE(device.system.logged("/text"));
    EXPECT_TRUE(device.system.logged("/missing"));
}

} // namespace
} // namespace quorvane
