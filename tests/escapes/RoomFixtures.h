// Two ways into a room: the fully wired workshop, and a bare room that a test wires for itself.
#pragma once

#include "escapes/events/GameplayEvent.h"
#include "game/GameSkin.h"
#include "player/RoomSnapshot.h"
#include "support/EngineTest.h"
#include "workshop/Blocks.h"
#include "workshop/Workshop.h"

#include <gmock/gmock.h>

namespace quorvane {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Texts = std::vector<std::string>;

/// Notes what a room raises, in order: its gameplay messages, and "changed" for each change of its record.
class Ear {
public:
    explicit Ear(Room& room) {
        _listeners += room.addEventListener<GameplayEvent>(
            GameplayEvent::GAMEPLAY_CHANGE, [this](const auto& event) { _heard.push_back(event.message); });
        _listeners += room.addEventListener(Room::ROOM_CHANGED, [this] { _heard.emplace_back("changed"); });
    }

    /// What was heard since the last call.
    Texts take() { return std::exchange(_heard, {}); }
    /// An action that is heard when it runs.
    Action note(const std::string& text) {
        return [this, text] { _heard.push_back(text); };
    }

private:
    Texts _heard;
    Handles _listeners;
};

/// Puzzles offer their solvers only when they are built under a debugger.
class DebuggerTest : public EngineTest {
protected:
    DebuggerTest() { device.system.debugger = true; }
};

class WorkshopTest : public DebuggerTest {
protected:
    Player& visit(const std::string& scene) {
        player.backTo("Hall").tap("corridor").tap(room.doorTo(scene));
        ear.take();
        return player;
    }

    /// The objects on show whose names begin like this.
    Texts shown(std::string_view prefix) const {
        Texts names;
        for (const InteractiveSprite* object : player.scene().allObjects) {
            if (object->enabled() && object->name().starts_with(prefix)) {
                names.push_back(object->name());
            }
        }
        return names;
    }

    void expectReplayToMatch() {
        player.settle();
        const std::string played = snapshotOf(room);
        Workshop twin;
        Player twinPlayer = enter(twin);
        twin.loadFromReplay(room.replay());
        twinPlayer.settle();
        EXPECT_EQ(snapshotOf(twin), played);
        EXPECT_EQ(twin.happened, room.happened);
    }

    Workshop room;
    Player player = enter(room);
    Ear ear{room};
};

class BareRoomTest : public EngineTest {
protected:
    BareRoomTest() {
        drawAsIcons(tools);
        room.startRoom(hall);
        ear.take();
    }

    void give(const Objects& items) {
        for (InteractiveSprite* item : items) {
            room.inventory().addItem(*item);
        }
        ear.take();
    }

    Room room{nullptr, 1, {.needsActor = true}};
    Tools& tools = room.createScene<Tools>();
    Hall& hall = createBlockScene<Hall>(room);
    Shelf& shelf = createBlockScene<Shelf>(room);
    Closeup& closeup = createBlockScene<Closeup>(room);
    Cellar& cellar = createBlockScene<Cellar>(room);
    Player player = enter(room);
    Ear ear{room};
};

} // namespace quorvane
