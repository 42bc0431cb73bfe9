/*
 * Ties each level number to the class that is built for it.
 */
#include "game/Levels.h"

#include "game/GameMain.h"
#include "game/level1/Room1.h"
#include "game/level2/Room2.h"

namespace quorvane {

void registerLevels() {
    GameMain::registerLevel<Room1>(1);
    GameMain::registerLevel<Room2>(2);
}

} // namespace quorvane
