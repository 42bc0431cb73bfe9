// The real levels, without their pictures, played by name. A test program that uses it links `playthrough`.
#pragma once

#include "game/GameMain.h"
#include "game/Levels.h"
#include "playthrough/Performance.h"
#include "playthrough/RoomState.h"
#include "playthrough/Routes.h"
#include "support/EngineTest.h"

#include <memory>
#include <string>
#include <vector>

namespace quorvane::playthrough {

// Call `start` or `startAfter` before anything that looks at the room, since `room` is null until
// then. Scripts run directly on the room, and their pauses advance the fake clock.
class LevelTest : public EngineTest {
protected:
    LevelTest() { registerLevels(); }

    static std::unique_ptr<Room> build(int level) {
        std::unique_ptr<Room> built;
        // The callback writes to a local variable, so the room has to be delivered before this
        // function returns; otherwise the result is null.
        const RoomRequest request =
            GameMain::createRoom(level, [&](std::unique_ptr<Room> room) { built = std::move(room); });
        return built;
    }

    void start(int level) {
        // The fixture owns the room and the stage is only given a reference, so the room has to
        // outlive its use there.
        room = build(level);
        stage.addChild(*room);
        timesFinished = 0;
        // The handle is kept as a member so that the listener lasts beyond this call. The count
        // starts at 0 for each started level, which lets a test tell a level finished once from
        // one finished twice.
        _finishListener = room->addEventListener(Room::ROOM_FINISHED, [this] { ++timesFinished; });
    }

    /// Plays the level's walkthrough as far as its first tap on the object.
    void startAfter(int level, const std::string& object) {
        start(level);
        play(walkthrough(level).upTo(object));
    }

    void settle() { advance(SETTLING_SECONDS); }

    void play(const Script& script) {
        perform(script, *room, {.pause = [this] { settle(); }});
    }

    InteractiveSprite& object(const std::string& sceneName, const std::string& name) const {
        return objectOf(sceneOf(*room, sceneName), name);
    }
    bool shows(const std::string& sceneName, const std::string& name) const {
        return object(sceneName, name).enabled();
    }
    // Looks in the scene that is on top now, so the answer can change as the player moves about.
    bool shows(const std::string& name) const { return shows(scene(), name); }
    std::string scene() const { return topScene(*room).name(); }

    // This player gets an empty function for passing time, so it serves for looking and not for
    // playing.
    std::vector<std::string> items() const { return Player(*room, {}).items(); }

    static std::vector<unsigned> openQuests() {
        std::vector<unsigned> ids;
        for (const Quests::Quest& quest : Quests::list()) {
            ids.push_back(quest.id);
        }
        return ids;
    }

    std::unique_ptr<Room> room;
    int timesFinished = 0;

private:
    Handle _finishListener;
};

} // namespace quorvane::playthrough
