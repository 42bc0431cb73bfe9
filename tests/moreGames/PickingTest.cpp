/*
 * Checks which game, link and picture the icon manager picks from a catalogue. Tests place a
 * shipped or downloaded catalogue on the fake disk, choose a platform and ask through featured and
 * moreGames. Pictures are told apart by width alone, and an expected title shows which game was
 * chosen.
 */
#include "moreGames/CatalogueTest.h"
#include "support/Directories.h"
#include "util/Assert.h"

#include <gmock/gmock.h>

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::UnorderedElementsAre;

constexpr double BLANK_ICON_WIDTH = 256;

auto titled(const std::string& text) {
    return Field(&GameIcon::titleText, text);
}

class Picking : public CatalogueTest {
protected:
    void download(const CatalogueXml& catalogue) { files.put(downloaded + "moregames.xml", catalogue.text()); }
};

TEST_F(Picking, EachStoreGetsItsOwnLink) {
    for (const std::string store : {"GooglePlay", "Amazon", "AppStore"}) {
        // The manager is not restarted, so the store must be looked up at each request.
        Platform::init(store);
        EXPECT_EQ(featured().value().link, "https://store.example/" + store + "/shipped");
        EXPECT_EQ(moreGames(1).at(0).link, "https://store.example/" + store + "/shipped");
    }
}

TEST_F(Picking, ThePlatformWithoutAStoreHasListsOnlyInTheFirstFormat) {
    Platform::init(Platform::TEST);
    EXPECT_FALSE(featured());
    // Format 2 has no list for this platform, so both places are filled with untitled entries.
    EXPECT_THAT(moreGames(2), ElementsAre(titled(""), titled(" ")));

    // The lists of format 1 carry no store name and therefore serve this platform too.
    download({.apiVersion = 1, .games = {"old"}});
    EXPECT_EQ(featured().value().link, "#");
}

TEST_F(Picking, TheShippedCatalogueOffersItsPlaceholdersInEveryStore) {
    files.put(shipped + "moregames.xml", readRealFile(sourceDirectory() + "/Data/IconsForOtherGames/moregames.xml"));
    // Widths 10 and 20 reveal which of the two placeholders was taken.
    files.put(shipped + "loading/Icon.jpg", picture(10));
    files.put(shipped + "loadingFeature/Icon.jpg", picture(20));
    for (const char* store : {"GooglePlay", "Amazon", "AppStore"}) {
        Platform::init(store);
        EXPECT_EQ(moreGames(1).at(0).icon->width(), 10) << store;
        EXPECT_EQ(featured().value().icon->width(), 20) << store;
        EXPECT_EQ(featured().value().link, "") << store;
    }
}

TEST_F(Picking, MoreGamesAreDistinctLeaveOutThisGameAndEndInBlanks) {
    download({.games = {"dunmarrow", "first", "second"}});
    // The second argument names the running game, which leaves two candidates for three places;
    // the last one stays blank.
    manager().sync("", "dunmarrow");
    EXPECT_THAT(moreGames(3), UnorderedElementsAre(titled("Title of first"), titled("Title of second"), titled(" ")));
}

TEST_F(Picking, AnIconThatNeedsNoDecodingIsReadyFirst) {
    files.put(shipped + "shipped/Icon.jpg", picture(10));
    // The blank entry comes first because it has no picture to decode, while the shipped game's
    // file does.
    EXPECT_THAT(moreGames(2), ElementsAre(titled(" "), titled("Title of shipped")));
}

TEST_F(Picking, ADownloadedPictureHidesTheShippedOne) {
    download({.games = {"game"}});
    files.put(shipped + "game/Icon.jpg", picture(10));
    EXPECT_EQ(featured().value().icon->width(), 10);
    files.put(downloaded + "game/Icon.jpg", picture(20));
    EXPECT_EQ(featured().value().icon->width(), 20);
}

TEST_F(Picking, AnIconThatCannotBeDecodedGivesTheBlankOne) {
    // The file exists but holds no picture, as when an error page was saved in its place.
    files.put(shipped + "shipped/Icon.jpg", "<html>Not found</html>");
    EXPECT_EQ(featured().value().icon->width(), BLANK_ICON_WIDTH);
    EXPECT_EQ(moreGames(1).at(0).icon->width(), BLANK_ICON_WIDTH);
    EXPECT_TRUE(device.system.logged("shipped/Icon.jpg failed"));
}

TEST_F(Picking, AnIdThatNamesNoGameHasNeitherTitleNorLink) {
    // The promoted list names an id that the games list does not define.
    download({.games = {"game"}, .promoted = {"stranger"}});
    EXPECT_EQ(featured().value().titleText, "");
    EXPECT_EQ(featured().value().link, "");
}

TEST_F(Picking, OnlyWebAndStoreLinksAreKept) {
    // The upper-case prefix shows that case is ignored and that the link is kept as written.
    for (const std::string prefix : {"http://", "HTTPS://", "market://", "amzn://", "itms-apps://"}) {
        download({.games = {"game"}, .linkPrefix = prefix});
        EXPECT_EQ(featured().value().link, prefix + "GooglePlay/game");
    }
    // The last prefix contains an accepted one, but not at the beginning, which is where it
    // counts.
    for (const char* prefix : {"file:///", "/etc/", "../", "--help ", "javascript:", "smb://", "file://http://"}) {
        download({.games = {"game"}, .linkPrefix = prefix});
        EXPECT_EQ(featured().value().link, "") << prefix;
    }
}

TEST_F(Picking, AnUnreadableCatalogueIsAnEmptyOne) {
    files.put(downloaded + "moregames.xml", "<Fennick><Version>");
    EXPECT_FALSE(featured());
    // Requested places are filled with blanks even when the catalogue offers no game.
    EXPECT_EQ(moreGames(2).size(), 2);

    device.system.fileAccess = false;
    // Init runs again, now without access to any file.
    restart();
    EXPECT_FALSE(featured());
    EXPECT_EQ(moreGames(2).size(), 2);
}

TEST_F(Picking, SyncNeedsInit) {
    // Undoes the init from the fixture's constructor.
    GameIconManager::reset();
    EXPECT_THAT([] { manager().sync("http://127.0.0.1/", "dunmarrow"); },
                testing::ThrowsMessage<AssertionError>("Call init before sync!"));
}

} // namespace
} // namespace quorvane
