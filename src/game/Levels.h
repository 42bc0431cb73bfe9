// Tells the game which levels it has.
#pragma once

namespace quorvane {

/// Makes both levels known to `GameMain::createRoom`. Call it once, before the first menu is built.
void registerLevels();

} // namespace quorvane
