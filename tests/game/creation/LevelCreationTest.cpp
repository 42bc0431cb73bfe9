/*
 * Checks how a level number becomes a room that is handed to a callback. The fixture registers
 * Workshop as level 2, writes packages to the device's data directory, and keeps both the
 * delivered room and its request. For a level with a package the order is fixed: put the package,
 * call create(), then advance(), since the room arrives on that later step. Two further tests
 * cover the key that finishes a room on the stage and the language picked at start-up.
 */
#include "escapes/LevelNumber.h"
#include "escapes/RoomFixtures.h"
#include "game/GameMain.h"
#include "support/TestPictures.h"

namespace quorvane {
namespace {

class LevelCreation : public EngineTest {
protected:
    LevelCreation() { GameMain::registerLevel<Workshop>(2); }

    // The room arrives through the callback, so it may be set within this call or during a later
    // advance(), depending on the level.
    void create(int level) {
        request = GameMain::createRoom(level, [this](std::unique_ptr<Room> made) { room = std::move(made); });
    }

    void putPackage(const Bytes& bytes) { device.files.put(dataDirectory + "/Rooms/Room2.zip", toText(bytes)); }

    std::unique_ptr<Room> room;
    RoomRequest request;
};

TEST_F(LevelCreation, ALevelComesOnceItsPackageHasLoadedEvenADamagedOne) {
    for (const Bytes& package : {makeZip({{"picture.png", makePng(1, 1, plain(0))}}), toBytes("no zip")}) {
        // The second round must start from null again, or the check before advance() would find
        // the room of the first round.
        room.reset();
        putPackage(package);
        create(2);
        EXPECT_EQ(room, nullptr);
        // No time passes here, yet this step is enough to deliver the room.
        advance(0);
        ASSERT_NE(dynamic_cast<Workshop*>(room.get()), nullptr);
        EXPECT_NE(room->scenes().front()->packageBacking, nullptr);
        EXPECT_TRUE(room->seed() == 2 && room->roomNumber() == 2 && room->levelNumber().level() == 2);
        EXPECT_NE(room->skin(), nullptr);
    }
}

TEST_F(LevelCreation, ACancelledRequestBringsNoRoom) {
    putPackage(makeZip({{"picture.png", makePng(1, 1, plain(0))}}));
    create(2);
    request.cancel();
    // The test above gets its room from advance(0), so a longer step that brings nothing shows
    // that the cancel held.
    advance(1);
    EXPECT_EQ(room, nullptr);
}

TEST_F(LevelCreation, AnUnknownLevelIsAPlainRoomWithoutPictures) {
    EXPECT_TRUE(GameMain::doesRoomExist(2));
    EXPECT_FALSE(GameMain::doesRoomExist(3) || GameMain::doesRoomSpecialExist(1));
    // No advance() follows: without a package the room is handed over within the call.
    create(GameMain::SPECIAL_ROOM);
    ASSERT_NE(room, nullptr);
    EXPECT_THAT(device.system.logLines,
                ElementsAre(testing::EndsWith("Rooms/RoomSpecial1.zip"),
                            "NOTE(Zelmar): Room class doesn't exist - quorvane.game::RoomSpecial1"));
    // The seed is 101 but the room number 1, whereas for level 2 both are 2.
    EXPECT_TRUE(room->scenes().empty() && room->seed() == 101 && room->roomNumber() == 1);
    EXPECT_EQ(room->levelNumber().level(), LevelNumber::LEVEL_SPECIAL);
}

TEST_F(LevelCreation, TheEndKeyFinishesARoomOnTheStageUnderADebugger) {
    create(2);
    int finished = 0;
    const Handle listener = room->addEventListener(Room::ROOM_FINISHED, [&] { ++finished; });
    stage.addChild(*room);
    // Without a debugger the key must do nothing.
    stage.pressKey(KeyboardEvent::END_KEY);
    EXPECT_EQ(finished, 0);
    device.system.debugger = true;
    stage.pressKey(KeyboardEvent::DELETE_KEY);
    stage.pressKey(KeyboardEvent::END_KEY);
    room->removeFromParent();
    // Off the stage the room must not hear the key, so the count stays at one.
    stage.pressKey(KeyboardEvent::END_KEY);
    EXPECT_EQ(finished, 1);

    stage.addChild(*room);
    // Destroying a room that is still on the stage must take its key listener away too.
    room.reset();
    EXPECT_FALSE(stage.hasEventListener(KeyboardEvent::KEY_DOWN));
}

TEST_F(LevelCreation, StartUpPicksTheDevicesLanguageOrEnglish) {
    device.files.put(dataDirectory + "/Text/English.yaml", "word: yes");
    device.files.put(dataDirectory + "/Text/Portuguese.yaml", "word: sim");
    for (const auto& [tag, word] : {std::pair{"pt-BR", "sim"}, {"fr-FR", "yes"}, {"xx", "yes"}}) {
        // Drops the language of the round before, so that init() has to choose afresh.
        Language::reset();
        device.system.languages = {tag};
        GameMain::init();
        EXPECT_EQ(Language::shared().getText("word"), word) << tag;
    }

    Language::reset();
    // With no file access no language file can be read, and init() must still return, leaving no
    // language active.
    device.system.fileAccess = false;
    GameMain::init();
    EXPECT_FALSE(Language::shared().activeLanguage());
}

} // namespace
} // namespace quorvane
