/*
 * Looks at level 1 alone to tell whether there is progress, but resets each level up to
 * `LAST_LEVEL` before a single `Save::update`.
 */
#include "view/level/Progress.h"

#include "save/Save.h"

namespace quorvane {

bool hasProgress() {
    return Save::isLevelFinished(1) || Save::getRoomReplayData(1).has_value();
}

void resetGameProgress() {
    for (int level = 1; level <= LAST_LEVEL; ++level) {
        Save::eraseRoomReplay(level);
        Save::makeLevelFinished(level, false);
    }
    Save::update();
}

} // namespace quorvane
