/*
 * Checks what the save writes to the record store, what it makes of stored text that is incomplete
 * or malformed, and which levels, diamonds and replays it accepts. The save is one static state,
 * so restart() clears it and loads it again, which loses whatever was not written. Tests with
 * altered files patch STORED_SAVE and load the result.
 */
#include "support/FoundationTest.h"
#include "util/Assert.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace quorvane {
namespace {

using nlohmann::json;
using testing::ElementsAre;

// What a player's file holds after level 1, with the music off and one diamond found.
constexpr const char* STORED_SAVE = R"({"save": {
    "musicOn": false, "soundsOn": true, "animationOn": true,
    "coreLevels": {"count": 2, "shift": 0, "available": [true, true], "finished": [true, false]},
    "expansionLevels": {"count": 3, "shift": 2, "available": [false, false, false], "finished": [false, false, false]},
    "diamonds": {"collected": [false, true, false, false, false, false, false, false, false,
                               false, false, false, false, false, false, false, false, false]},
    "ratingShown": true, "secretRoomOpened": false
}})";

class Saves : public FoundationTest {
protected:
    static void restart() {
        Save::reset();
        Save::load();
    }

    /// In the changes, null removes a key.
    void restartWithChangedSave(const std::string& changes) {
        // Nested objects are merged key by key, but a list replaces the stored list whole.
        json keys = json::parse(STORED_SAVE);
        keys["save"].merge_patch(json::parse(changes));
        device.records.stored["Dunmarrow"] = keys.dump();
        device.system.logLines.clear();
        restart();
    }
};

TEST_F(Saves, AFirstRunHasTheDefaults) {
    Save::load();

    EXPECT_TRUE(Save::isMusicEnabled());
    EXPECT_TRUE(Save::areSoundsEnabled());
    EXPECT_FALSE(Save::isAnimationEnabled());
    EXPECT_FALSE(Save::isLevelFinished(1));
    EXPECT_EQ(Save::diamondsMissing(), 18);
    EXPECT_TRUE(device.system.logLines.empty());
}

TEST_F(Saves, TheStoredFormIsFixed) {
    Save::makeLevelFinished(1);
    Save::setMusicOn(false);
    Save::setAnimationOn(true);
    Save::addDiamondDiscovery(1);
    Save::markRatingAsShown();
    // Compared as parsed JSON, so spacing and the order of keys do not count. No update() is
    // needed: the calls after makeLevelFinished get the save written, with the level in it.
    EXPECT_EQ(json::parse(device.records.stored.at("Dunmarrow")), json::parse(STORED_SAVE));

    restart();
    Save::update();
    EXPECT_EQ(json::parse(device.records.stored.at("Dunmarrow")), json::parse(STORED_SAVE));
}

TEST_F(Saves, AFinishedLevelLastsOnlyOnceItIsWritten) {
    Save::makeLevelFinished(1);
    restart();
    EXPECT_FALSE(Save::isLevelFinished(1));

    device.records.diskIsFull = true;
    Save::makeLevelFinished(1);
    // The failed write leaves the finished level in memory, so a second update() can still store
    // it.
    EXPECT_FALSE(Save::update());
    device.records.diskIsFull = false;
    EXPECT_TRUE(Save::update());
    restart();
    EXPECT_TRUE(Save::isLevelFinished(1));
}

TEST_F(Saves, OnlyCoreLevelsCanBeUnfinishedAndUnknownOnesAreIgnored) {
    // Levels 1 and 2 are core levels, and 3 to 5 belong to the expansion, whose shift is 2. Level
    // 2 is unfinished again, 3 stays finished, and 0, 6 and the two extremes belong to no run.
    for (const int level : {INT_MIN, 0, 2, 3, 6, INT_MAX}) {
        Save::makeLevelFinished(level);
        Save::makeLevelFinished(level, false);
        EXPECT_EQ(Save::isLevelFinished(level), level == 3) << level;
    }
    EXPECT_THROW(Save::addDiamondDiscovery(18), AssertionError);
    EXPECT_FALSE(Save::wasDiamondFound(-1));
}

TEST_F(Saves, MissingEntriesReadAsFalseAndStoredLengthsHold) {
    // The stored count of 4 replaces the usual 2, so level 3 is now read from the core run. The
    // list has three entries, so level 4 reads as false.
    restartWithChangedSave(R"({"soundsOn": null, "coreLevels": {"count": 4, "finished": [false, false, true]}})");

    EXPECT_FALSE(Save::areSoundsEnabled());
    EXPECT_TRUE(Save::isLevelFinished(3));
    EXPECT_FALSE(Save::isLevelFinished(4));
    EXPECT_TRUE(device.system.logLines.empty());
}

TEST_F(Saves, LoadingStopsAtAMalformedRunAndKeepsWhatCameBefore) {
    // null removes the run; unlike a missing flag, a missing run counts as malformed.
    for (const std::string run : {"null", "7", R"({"count": 4000000000})", R"({"count": -1})", R"({"count": 1.5})",
                                  R"({"count": "2"})", R"({"shift": 2147483647})", R"({"finished": true})"}) {
        SCOPED_TRACE(run);
        restartWithChangedSave(R"({"expansionLevels": )" + run + "}");

        EXPECT_THAT(device.system.logLines, ElementsAre(testing::StartsWith("Loading save file failed! ")));
        // The settings and core levels are read before the expansion and stay. The file also holds
        // a diamond and a shown rating, but these come later and are not reached.
        EXPECT_TRUE(Save::isAnimationEnabled());
        EXPECT_TRUE(Save::isLevelFinished(1));
        EXPECT_EQ(Save::diamondsCollected(), 0);
        EXPECT_FALSE(Save::ratingShown());
    }
}

TEST_F(Saves, ThePageFollowsTheUnbrokenRowOfFinishedLevels) {
    EXPECT_EQ(Save::lastPlayedLevelPage(), 1);

    const json allFinished{{"coreLevels", {{"count", 18}, {"finished", std::vector(18, true)}}}};
    restartWithChangedSave(allFinished.dump());
    EXPECT_TRUE(Save::isLastLevelFinished());
    EXPECT_EQ(Save::lastPlayedLevelPage(), 5);
    // With 18 finished levels the page is 5 until room 16 exists. The numbers fit pages of three
    // levels: (16 - 1) / 3 + 1 = 6, and level 4, where the row breaks below, gives 2.
    Levels::doesRoomExist = [](int level) { return level == 16; };
    EXPECT_EQ(Save::lastPlayedLevelPage(), 6);
    Save::makeLevelFinished(4, false);
    EXPECT_EQ(Save::lastPlayedLevelPage(), 2);
}

TEST_F(Saves, EachReplayHasARecordOfItsOwnWhichAResetLeaves) {
    Save::setMusicOn(false);
    Save::storeRoomReplay(1, {1, 2, 3, 255});
    // Level 666 goes to a record with a special name. Its empty replay is stored and later counts
    // as present, unlike an erased one.
    Save::storeRoomReplay(666, {});
    EXPECT_EQ(device.records.stored.at("Dunmarrow_Room_1"), R"({"saveData":[1,2,3,255]})");
    EXPECT_EQ(device.records.stored.at("Dunmarrow_RoomSpecial_1"), R"({"saveData":[]})");

    Save::remove();
    restart();
    EXPECT_TRUE(Save::isMusicEnabled());
    EXPECT_EQ(Save::getRoomReplayData(1), (Bytes{1, 2, 3, 255}));

    Save::eraseRoomReplay(1);
    EXPECT_FALSE(Save::getRoomReplayData(1));
    EXPECT_TRUE(Save::getRoomReplayData(666));
}

TEST_F(Saves, AReplayThatIsNoListOfBytesCountsAsNone) {
    // One bad entry refuses the whole list, even next to a valid 1.
    for (const std::string replay : {"7", "[1, 256]", "[-1]", "[1.5]", R"(["1"])"}) {
        device.records.stored["Dunmarrow_Room_1"] = R"({"saveData": )" + replay + "}";
        device.system.logLines.clear();

        EXPECT_FALSE(Save::getRoomReplayData(1)) << replay;
        EXPECT_TRUE(device.system.logged("Dunmarrow_Room_1")) << replay;
    }
}

} // namespace
} // namespace quorvane
