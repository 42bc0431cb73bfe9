// The desktop game: a host, with the game's root object on its stage.

#include "menu/Main.h"

#include "game/Levels.h"
#include "host/DesktopHost.h"
#include "runtime/Log.h"

#include <cstdlib>

int main() {
    using namespace quorvane;
    try {
        DesktopHost host;
        registerLevels();
        Main game;
        Runtime::stage().addChild(game);
        host.run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        debugLog("dunmarrow:", error.what());
        return EXIT_FAILURE;
    }
}
