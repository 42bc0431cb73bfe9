// The game as the menus see it: what to prepare at start-up, and which room a level number stands for.
#pragma once

#include "game/Game.h"

namespace quorvane {

class GameMain {
public:
    static constexpr std::string_view CLASS_PREFIX = "quorvane.game::Room";
    static constexpr std::string_view CLASS_SPECIAL_PREFIX = "quorvane.game::RoomSpecial";
    /// The level number of the first special room.
    static constexpr int SPECIAL_ROOM = 666;

    /// Chooses the language, registers the text styles and applies the configuration files.
    static void init();

    template <std::derived_from<Room> Level>
    static void registerLevel(int level) {
        Game::roomClasses.add<Level>(Game::qualifiedName(CLASS_PREFIX, level));
    }

    static RoomRequest createRoom(int level, const RoomCallback& callback);
    static bool doesRoomExist(int level) { return Game::roomClassExists(CLASS_PREFIX, level); }
    static bool doesRoomSpecialExist(int number) { return Game::roomClassExists(CLASS_SPECIAL_PREFIX, number); }
};

} // namespace quorvane
