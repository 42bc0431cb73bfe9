/*
 * Replaces one stored catalogue with another while the disk fails at a chosen change, and checks
 * that readers find either the old catalogue or the new one complete. The fixture builds the old
 * state, runs the replacement and sums up in one string what a reader gets. Its loop moves the
 * point of failure one change further in each round, and the tests choose how a failure shows
 * through the exception that files.fail throws. A last test feeds in ids that are no plain
 * directory names.
 */
#include "moreGames/CatalogueTest.h"

namespace quorvane {
namespace {

class Replacement : public CatalogueTest {
protected:
    /// Both catalogues have the game "kept", with different icons.
    void installOldCatalogue() {
        // The limit has to go first, or the set-up's own removals and writes could run into the
        // failure meant for the replacement.
        files.changesLeft.reset();
        files.remove(files.storageDirectory());
        files.put(downloaded + "moregames.xml", CatalogueXml{.games = {"kept", "dropped"}}.text());
        files.put(downloaded + "kept/Icon.jpg", "old");
        files.put(downloaded + "dropped/Icon.jpg", "old");
        // No catalogue names this directory, so the clean-up after a replacement has to leave it
        // alone.
        files.put(downloaded + "unnamed/Icon.jpg", "stray");
    }

    bool replace() const {
        return store.replace({CatalogueXml{.version = "2", .games = {"added", "kept"}}.text(),
                              {{"added", toBytes("new"), {}}, {"kept", toBytes("new"), {}}}});
    }

    /// The catalogue in use and its games' icons, as a reader finds them.
    std::string whatReadersSee() const {
        const Catalogue catalogue = store.catalogueInUse();
        std::string seen = catalogue.version;
        for (const CatalogueGame& game : catalogue.games) {
            const auto icon = store.findPicture(game.id, CatalogueStore::ICON_FILE);
            // A lost icon reads as "missing", so a half-done replacement matches neither expected
            // string.
            seen += " " + game.id + ":" + (icon ? files.text(*icon) : "missing");
        }
        return seen;
    }

    /// Lets the disk fail at its first change, then at its second, and so on until a replacement gets through.
    void expectAllOrNothing() {
        int survivedChanges = 0;
        for (bool hasFailed = true; hasFailed; ++survivedChanges) {
            SCOPED_TRACE(survivedChanges);
            installOldCatalogue();
            files.changesLeft = survivedChanges;
            try {
                const bool isReplaced = replace();
                EXPECT_EQ(whatReadersSee(), isReplaced ? _new : _old);
            } catch (const FailingFiles::Killed&) {
                // A killed replacement gives no result, so either catalogue will do as long as it
                // is complete.
                EXPECT_TRUE(whatReadersSee() == _old || whatReadersSee() == _new) << whatReadersSee();
            }
            // Below zero means that a change was refused. This must be read before the reset below
            // drops the count.
            hasFailed = files.changesLeft < 0;

            const std::string beforeRestart = whatReadersSee();
            files.changesLeft.reset();
            restart();
            EXPECT_EQ(whatReadersSee(), beforeRestart);
            EXPECT_EQ(files.exists(downloaded + "dropped"), beforeRestart == _old);
            EXPECT_TRUE(files.exists(downloaded + "unnamed"));
            EXPECT_FALSE(files.exists(files.storageDirectory() + "/IconsForOtherGames.new"));
        }
        EXPECT_EQ(whatReadersSee(), _new);
        // The count is one above the last limit, so more than 3 means that the limits 0, 1 and 2
        // each led to a failure.
        EXPECT_GT(survivedChanges, 3);
    }

    CatalogueStore store{"moregames.xml"};

private:
    std::string _old = "1 kept:old dropped:old";
    std::string _new = "2 added:new kept:new";
};

TEST_F(Replacement, IsAllOrNothingWhereverTheProgramIsKilled) {
    files.fail = [] { throw FailingFiles::Killed(); };
    expectAllOrNothing();
}

TEST_F(Replacement, IsAllOrNothingWhereverTheDiskFillsUp) {
    files.fail = [] { throw FileError("/storage", "No space left on device"); };
    expectAllOrNothing();
    EXPECT_TRUE(device.system.logged("No space left on device"));
}

TEST_F(Replacement, AnIdThatIsNoPlainNameTouchesNoFile) {
    const std::vector<std::string> ids = {"", ".", "..", "../saves", "a\\b", "moregames.xml"};
    const std::string precious = files.storageDirectory() + "/saves/Icon.jpg";
    files.put(precious, "precious");
    // The odd ids stand in the old catalogue too, so both clearing it away and storing the new one
    // meet them.
    files.put(downloaded + "moregames.xml", CatalogueXml{.games = ids}.text());
    DownloadedIcons download = {CatalogueXml{.version = "2", .games = ids}.text(), {}};
    for (const std::string& id : ids) {
        download.directories.push_back({id, toBytes("intruder"), {}});
    }

    ASSERT_TRUE(store.replace(download));
    EXPECT_EQ(store.catalogueInUse().version, "2");
    EXPECT_EQ(files.text(precious), "precious");
    EXPECT_FALSE(device.system.logged("Icon.jpg"));
    EXPECT_FALSE(store.findPicture("../saves", CatalogueStore::ICON_FILE));
}

} // namespace
} // namespace quorvane
