// The player's settings and progress, and their stored form. The keys are in players' files and must not change.
#pragma once

#include "save/Diamonds.h"
#include "save/Levels.h"

namespace quorvane {

struct SaveRecord {
    SaveRecord();

    nlohmann::json serialize() const;
    /// Throws at the first malformed part, and keeps what it has copied by then.
    void deserialize(const nlohmann::json& stored);

    Levels& runOf(int level) { return coreLevels.containsLevel(level) ? coreLevels : expansionLevels; }

    bool musicOn = true;
    bool soundsOn = true;
    bool animationOn = false;
    Levels coreLevels{2, 0};
    Levels expansionLevels{3, 2};
    Diamonds diamonds;
    bool ratingShown = false;
    bool secretRoomOpened = false;
};

} // namespace quorvane
