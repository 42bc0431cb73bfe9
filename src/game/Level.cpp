/*
 * Empties the shared quest list and refills it for the level being constructed, then installs the
 * sound handlers.
 */
#include "game/Level.h"

#include "escapes/Quests.h"
#include "generated/level1/roomSounds.h"

#include <string>
#include <utility>

namespace quorvane {
namespace {

/// The eleven characters that name a quest's walkthrough video, such as `level1-q-07`.
std::string videoId(int level, unsigned quest) {
    // Quest 7 becomes 07. The length of eleven holds for one-digit levels and quests up to 99.
    const std::string number = std::to_string(quest);
    return "level" + std::to_string(level) + "-q-" + (number.size() < 2 ? "0" : "") + number;
}

} // namespace

Level::Level(std::unique_ptr<IPackage> packageBacking, int seed, LevelFrame frame)
    : Room(std::move(packageBacking), seed, {.needsActor = true}) {
    Quests::clearAllQuests();
    for (unsigned quest = 0; quest < frame.questCount; ++quest) {
        Quests::addQuest(quest, videoId(frame.number, quest));
    }

    setSoundHandlers<SoundsRoom1, SoundsCommon>();
}

Indices Level::presses(std::initializer_list<std::size_t> numbers) {
    Indices indices;
    for (const std::size_t number : numbers) {
        // Turns 3, 1 into 2, 0. A number of 0 would wrap round to a huge index.
        indices.push_back(number - 1);
    }
    return indices;
}

} // namespace quorvane
