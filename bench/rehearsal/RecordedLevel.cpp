/*
 * Plays level 1 on a fake device as far as `lightRight` and writes the room's replay to a file,
 * which readRecord gives back as bytes. Time passes only when the code advances the fake clock, so
 * the pauses between the steps cost no real waiting.
 */
#include "rehearsal/RecordedLevel.h"

#include "core/Configuration.h"
#include "game/GameMain.h"
#include "game/Levels.h"
#include "playthrough/Performance.h"
#include "playthrough/Routes.h"
#include "runtime/Runtime.h"
#include "support/FakeDevice.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quorvane::bench {

void recordLevel(const std::string& path) {
    FakeDevice device;
    const Runtime runtime(device.interfaces());
    Configuration::screenWidth = 1280;
    Configuration::screenHeight = 720;
    registerLevels();
    std::unique_ptr<Room> room;
    const RoomRequest request =
        GameMain::createRoom(1, [&room](std::unique_ptr<Room> built) { room = std::move(built); });
    // Moves no time, but gives the clock a turn before `room` is looked at, since the room arrives
    // through the callback.
    device.clock.advance(0);
    if (!room) {
        throw std::runtime_error("level 1 was not built");
    }
    Runtime::stage().addChild(*room);
    const auto settle = [&device] { device.clock.advance(playthrough::SETTLING_SECONDS); };
    playthrough::perform(playthrough::walkthrough(1).upTo("lightRight"), *room, {.pause = settle});
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(room->replay().data()),
               static_cast<std::streamsize>(room->replay().size()));
    room->dispose();
}

Bytes readRecord(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // Without this check a file that does not open would pass for an empty record.
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace quorvane::bench
