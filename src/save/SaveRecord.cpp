/*
 * Turns the settings and progress into one map and back, leaving the levels and diamonds to write
 * and check their own parts.
 */
#include "save/SaveRecord.h"

#include "save/StoredValues.h"

#include <nlohmann/json.hpp>

namespace quorvane {

SaveRecord::SaveRecord() {
    coreLevels.makeAvailable(1);
    coreLevels.makeAvailable(2);
}

nlohmann::json SaveRecord::serialize() const {
    return {
        {"musicOn", musicOn},
        {"soundsOn", soundsOn},
        {"animationOn", animationOn},
        {"coreLevels", coreLevels.serialize()},
        {"expansionLevels", expansionLevels.serialize()},
        {"diamonds", diamonds.serialize()},
        {"ratingShown", ratingShown},
        {"secretRoomOpened", secretRoomOpened},
    };
}

void SaveRecord::deserialize(const nlohmann::json& stored) {
    if (!stored.is_object()) {
        throw std::runtime_error("the save is not a map");
    }
    musicOn = storedFlag(stored, "musicOn");
    soundsOn = storedFlag(stored, "soundsOn");
    animationOn = storedFlag(stored, "animationOn");
    // A missing key makes at throw, so a save without this run stops here with the three settings
    // already copied.
    coreLevels.deserialize(stored.at("coreLevels"));
    expansionLevels.deserialize(stored.at("expansionLevels"));
    diamonds.deserialize(stored.at("diamonds"));
    ratingShown = storedFlag(stored, "ratingShown");
    // Unlike the flags above, this one may be absent: the value in memory then stays, whereas a
    // missing "musicOn" reads as false.
    if (stored.contains("secretRoomOpened")) {
        secretRoomOpened = storedFlag(stored, "secretRoomOpened");
    }
}

} // namespace quorvane
