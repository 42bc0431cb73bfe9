// A room's sounds, its debug views, its limits and its end.
#include "escapes/LevelNumber.h"
#include "escapes/RoomFixtures.h"
#include "escapes/SoundLogs.h"
#include "generated/screens/engine.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"
#include "util/Assert.h"

namespace quorvane {
namespace {

// Gives one message two sounds, so each announcement of it has to draw between them.
struct KeySounds : ExporterSupportSound {
    KeySounds() {
        registerSound("Jingle");
        registerSound("Clink");
        defineSounds("Inventory.add.key", {"Jingle", "Clink"});
    }
};

// The "$" stands in for the item's name: "Inventory.add.rod" matches here, and so would
// "Inventory.add.key".
struct ItemSounds : ExporterSupportSound {
    ItemSounds() {
        registerSound("Rustle");
        defineSounds("Inventory.add.$", {"Rustle"});
    }
};

class Sounds : public BareRoomTest {
protected:
    // The order of the tables counts. The key matches in both, and KeySounds comes first, so the
    // key never rustles.
    Sounds() { room.setSoundHandlers<KeySounds, ItemSounds>(); }
};

TEST_F(Sounds, TheFirstTableThatMatchesDrawsOneOfItsSounds) {
    // Both names must turn up among eight draws, and "Rustle" must not, because the search ends at
    // the first table that matches.
    for (int count = 0; count < 8; ++count) {
        room.announce("Inventory.add.key");
    }
    EXPECT_THAT(device.speaker.playedNames(),
                testing::AllOf(Contains("Jingle"), Contains("Clink"), testing::SizeIs(8), Not(Contains("Rustle"))));
    // The rod is missing from the first table and falls through to the second. The unknown message
    // then matches neither, so "Rustle" remains the last sound played.
    give({tools.rod});
    room.announce("Unknown.message");
    EXPECT_EQ(device.speaker.playedNames().back(), "Rustle");
}

TEST_F(Sounds, NothingPlaysInAReplayWhenMutedOrOffTheScreen) {
    room.actionTake(hall.stick, tools.stick);
    // The closing pair, 3 and the stick's index, is the record of one tap. It takes the stick,
    // which would rustle if it were tapped live.
    room.loadFromReplay({1, 2, 3, static_cast<std::uint8_t>(hall.stick.index)});
    ASSERT_TRUE(player.holds("stick"));

    Runtime::sound().setMasterVolume(Configuration::soundGroup, 0);
    give({tools.key});
    // The volume is restored before the room leaves the screen, so that the silence for the rod
    // can only come from the missing parent.
    Runtime::sound().setMasterVolume(Configuration::soundGroup, 1);
    room.removeFromParent();
    give({tools.rod});
    EXPECT_THAT(device.speaker.played, IsEmpty());
}

TEST_F(Sounds, TheLogShowsTheLatestMessagesAndCopiesThem) {
    Configuration::debugSoundListEnabled = true;
    SoundLogs& log = room.soundLogs();
    log.setVisible(true);
    for (int count = 1; count < 15; ++count) {
        room.announce("Line." + std::to_string(count));
    }
    // The key comes last so that the newest row holds a message that has a sound, while "Line.14"
    // just below it has none. The two colours tell them apart.
    give({tools.key});
    ASSERT_EQ(log.children().size(), SoundLogs::SOUND_LINES);
    const auto colorOf = [&](std::size_t line) {
        return dynamic_cast<TextField&>(*log.children()[line]->children().front()).format().color;
    };
    EXPECT_EQ(colorOf(0), 0x44FF44);
    EXPECT_EQ(colorOf(1), 0xFFFFFF);

    // The tap lands on the second row and copies that row's message alone.
    tap({15, 45});
    EXPECT_EQ(device.system.clipboard, "Line.14");
    // Away from its rows the open log must not catch taps, or the room could not be played beneath
    // it.
    EXPECT_EQ(&stage.tapTargetAt({200, 200}), &hall.stick);
    // The full copy runs from oldest to newest, the reverse of the rows on screen.
    log.copySoundLog();
    EXPECT_THAT(device.system.clipboard,
                testing::AllOf(testing::StartsWith("Line.1\nLine.2\n"), testing::EndsWith("\nInventory.add.key")));
}

TEST_F(EngineTest, TheLevelIndicatorShowsAtMostOnePicture) {
    LevelNumber indicator;
    const LevelNumberView& view = indicator.view();
    indicator.setLevel(1);
    indicator.setLevel(18);
    EXPECT_TRUE(view.n18.enabled() && !view.n1.enabled());
    indicator.setLevel(LevelNumber::LEVEL_SPECIAL);
    EXPECT_TRUE(view.nSpecial.enabled() && !view.n18.enabled());
    // There is no picture for 19, so the one shown before must go without a successor.
    indicator.setLevel(19);
    EXPECT_FALSE(view.nSpecial.enabled());
}

// Fills itself up to 255 objects, counting from whatever the base class has already put there.
struct Crowd : IDocument {
    explicit Crowd(IPackage* package) : IDocument("Crowd", package) {
        while (allObjects.size() < 255) {
            ExporterSupport::addDummy(*this, *this, {});
        }
    }

    void update(double time, double dt) override { lastUpdate = {time, dt}; }

    std::pair<double, double> lastUpdate;
};

// A replay names an object by a single byte. Byte 200 reaches allObjects[200], so numbering starts
// at zero and 255 objects take the numbers 0 to 254.
TEST_F(EngineTest, ADocumentMayHoldAsManyObjectsAsAByteCanName) {
    Room room(nullptr, 1);
    auto& crowd = room.createScene<Crowd>();
    int taps = 0;
    room.actionUse(*crowd.allObjects[200], [&] { ++taps; });
    room.startRoom(crowd);
    room.loadFromReplay({1, 2, Replay::REPLAY_CODE_ACTOR, 2, 200});
    EXPECT_EQ(taps, 1);

    // Adding object 256 passes quietly; the limit is enforced when the room starts.
    ExporterSupport::addDummy(crowd, crowd, {});
    EXPECT_THROW(room.startRoom(crowd), AssertionError);
}

TEST_F(EngineTest, DocumentsAreUpdatedBeforeEachFrame) {
    advance(2.5);
    Room room(nullptr, 1);
    const auto& crowd = room.createScene<Crowd>();
    Runtime::runFrame();
    // The document gets the full time of 2.5, but a step of only 0.5. It was never started as a
    // scene, so being created in a room is enough to be updated.
    EXPECT_EQ(crowd.lastUpdate, std::pair(2.5, 0.5));
}

using Disposal = WorkshopTest;

// Sets off a keypad answer, an unequal pair and the taking of an item with animation on, then
// disposes of the room and checks that no tween, timer or message is left over.
TEST_F(Disposal, NothingOfARoomRunsOnAfterIt) {
    Configuration::expensiveAnimation = true;
    room.setSkin(std::make_unique<GameSkin>());
    visit("FullConsole").tap("ok");
    visit("Pairs").tapEach({"tileX1", "tileY2"}).backTo("Hall").tap("stick");
    // A weak handle does not keep the scene alive, so it tells whether the disposal really
    // destroyed it.
    const Weak<IDocument> scene = &player.scene();
    ear.take();

    room.dispose();
    EXPECT_TRUE(room.wasDisposed() && !scene && room.children().empty());
    EXPECT_TRUE(Runtime::tweens().isIdle());
    EXPECT_FALSE(Runtime::timers().nextDueTime());
    // Each of these calls reaches a room that is already disposed of, the second dispose()
    // included, and none may raise a message. The three seconds give a forgotten timer time to
    // show itself.
    resizeScreen(800, 600);
    room.loadFromReplay({1, 2, 3, 1});
    room.setBackButtonEnabled(true);
    room.dispose();
    advance(3);
    EXPECT_THAT(ear.take(), IsEmpty());
}

TEST_F(Disposal, AListenerMayDisposeOfTheRoomInTheMiddleOfATapOrAReplay) {
    const Handle listener = room.addEventListener<GameplayEvent>(GameplayEvent::GAMEPLAY_CHANGE, [this](auto& event) {
        if (event.message == "Hall.stick.hide") {
            room.dispose();
        }
    });
    room.loadFromReplay({1, 2, 3, 1, 3, 2});
    // The replay holds two taps, but the listener ends the room during the first, so the second is
    // neither run nor recorded.
    EXPECT_THAT(room.replay(), ElementsAre(1, 2, 3, 1));
    // Transition::enabled is shared by all rooms, so a replay that is cut short must still leave
    // it switched on.
    EXPECT_TRUE(Transition::enabled && room.scenes().empty());
}

/// A picture of a scene that counts its decodes.
struct CountedPicture {
    // The members below are initialised before this body runs, so the pixels are ready to be
    // shared with the bitmap. If no scene has the given name, nothing is added and the count stays
    // at zero.
    CountedPicture(const Room& room, const std::string& scene) {
        for (const auto& document : room.scenes()) {
            if (document->name() == scene) {
                document->addChild(std::make_unique<Bitmap>(pixels));
            }
        }
    }

    int decodes = 0;
    // The decoder captures this, so the object has to stay where it was built for as long as the
    // pixels may be decoded.
    SharedBitmapData pixels = std::make_shared<BitmapData>(2, 2, true, [this] {
        ++decodes;
        return std::make_shared<BitmapData>(2, 2, BitmapData::Encoding::Grey, Bytes(4, 255));
    });
};

TEST_F(WorkshopTest, AScenesPicturesAreDecodedOnceInReachAndLetGoLongAfterItIsLeft) {
    const CountedPicture hall(room, "Hall");
    const CountedPicture safe(room, "Safe");
    const CountedPicture shelf(room, "Shelf");

    // The corridor's doors lead to the safe, the hall is below it on the stack, and the shelf was a tap away a moment
    // ago. The decoding waits for the workers.
    player.tap("corridor");
    EXPECT_FALSE(safe.pixels->isDecoded());
    advance(0);
    EXPECT_TRUE(hall.pixels->isDecoded() && safe.pixels->isDecoded() && shelf.pixels->isDecoded());

    // From the hall the safe is two taps away. After thirty seconds out of reach its pixels are
    // dropped, while those of the hall and the shelf are kept.
    player.back().wait(30).tap("shelf");
    advance(0);
    EXPECT_FALSE(safe.pixels->isDecoded());
    EXPECT_TRUE(hall.pixels->isDecoded() && shelf.pixels->isDecoded());

    // A replay decodes only what is in reach where it ends.
    Workshop twin;
    const CountedPicture twinSafe(twin, "Safe");
    const CountedPicture twinShelf(twin, "Shelf");
    enter(twin);
    twin.loadFromReplay(room.replay());
    advance(0);
    // The replayed route passes through the corridor, next to the safe, but ends at the shelf, so
    // the safe is not decoded on the way.
    EXPECT_EQ(twinSafe.decodes, 0);
    EXPECT_EQ(twinShelf.decodes, 1);

    player.back().tap("corridor");
    advance(0);
    // Only the safe was let go and came back into reach, so it alone is decoded twice.
    EXPECT_EQ(std::tuple(hall.decodes, safe.decodes, shelf.decodes), std::tuple(1, 2, 1));
}

} // namespace
} // namespace quorvane
