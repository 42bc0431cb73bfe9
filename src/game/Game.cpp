/*
 * Turns a class prefix and a number into a finished room. createRoom looks for the picture file:
 * if there is none, the room is built at once without a package; otherwise a request holds the
 * package and the skin until loading completes. Both ways end in buildRoom, which constructs the
 * registered class or a plain Room, sets its numbers and puts the skin on last.
 */
#include "game/Game.h"

#include "escapes/LevelNumber.h"
#include "runtime/Runtime.h"
#include "util/FileUtility.h"
#include "util/Platform.h"
#include "util/packageFormats/SwfPackage.h"

#include <utility>

namespace quorvane {
namespace {

constexpr int SPECIAL_SEED_OFFSET = 100;

// Drops the scope, so quorvane.game::RoomSpecial becomes RoomSpecial. A prefix without a scope
// comes back whole.
std::string classNameOf(std::string_view prefix) {
    const std::size_t scope = prefix.rfind("::");
    return std::string(scope == std::string_view::npos ? prefix : prefix.substr(scope + 2));
}

/// Under a debugger, the End key finishes the room while it is on the stage.
void installEndKey(Room& room) {
    const auto onKeyDown = [&room](const KeyboardEvent& key) {
        if (key.keyCode() == KeyboardEvent::END_KEY && Runtime::system().isDebugger() && !room.wasDisposed()) {
            room.finishRoom();
        }
    };
    // The room's two listeners own the stage's, which therefore ends with the room at the latest.
    const auto keyListener = std::make_shared<Handle>();
    const auto listen = [keyListener, onKeyDown] {
        *keyListener = Runtime::stage().addEventListener<KeyboardEvent>(KeyboardEvent::KEY_DOWN, onKeyDown);
    };
    room.addEventListener(Event::ADDED_TO_STAGE, listen).detach();
    room.addEventListener(Event::REMOVED_FROM_STAGE, [keyListener] { keyListener->cancel(); }).detach();
}

std::unique_ptr<Room> buildRoom(std::string_view prefix, int number, std::unique_ptr<IPackage> package,
                                std::unique_ptr<Skin> skin) {
    // Special room 3 gets seed 103, which keeps it apart from plain room 3 with seed 3.
    const bool isSpecial = classNameOf(prefix) == "RoomSpecial";
    const int seed = isSpecial ? SPECIAL_SEED_OFFSET + number : number;
    const std::string name = Game::qualifiedName(prefix, number);
    std::unique_ptr<Room> room;
    if (Game::roomClassExists(prefix, number)) {
        room = Game::roomClasses.create(name, std::move(package), seed);
    } else {
        debugLog("NOTE(Zelmar): Room class doesn't exist -", name);
        room = std::make_unique<Room>(std::move(package), seed);
    }
    room->setRoomNumber(number);
    room->levelNumber().setLevel(isSpecial ? LevelNumber::LEVEL_SPECIAL : number);
    installEndKey(*room);
    room->setSkin(std::move(skin));
    return room;
}

} // namespace

RoomRequest Game::createRoom(std::string_view prefix, int number, std::unique_ptr<Skin> skin,
                             const RoomCallback& callback) {
    const std::string file = "Rooms/" + classNameOf(prefix) + std::to_string(number) + std::string(MOVIE_EXTENSION);
    if (!FileUtility::isSupported() || !Platform::fileExists(file)) {
        debugLog("The level has no pictures, because this file is missing:", file);
        Utility::execute(callback, buildRoom(prefix, number, nullptr, std::move(skin)));
        // The callback has already received its room, so the request is empty and cancelling it
        // does nothing.
        return {};
    }

    RoomRequest request;
    request._load = std::make_unique<RoomRequest::Load>();
    // The load lives on the heap, so this reference, which the listener captures, stays good when
    // the request itself is moved to the caller.
    RoomRequest::Load& load = *request._load;
    load.package = std::make_unique<SwfPackage>();
    load.skin = std::move(skin);
    load.listener =
        load.package->addEventListener(Event::COMPLETE, [&load, prefix = std::string(prefix), number, callback] {
            Utility::execute(callback, buildRoom(prefix, number, std::move(load.package), std::move(load.skin)));
        });
    // Starts after the listener is in place, so that even a load that completes at once is heard.
    load.package->load(Platform::resolvePath(file));
    return request;
}

bool Game::roomClassExists(std::string_view prefix, int number) {
    return roomClasses.contains(qualifiedName(prefix, number));
}

std::string Game::qualifiedName(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

} // namespace quorvane
