/*
 * Keeps a single record in memory, which the getters read and the setters change, and stores it
 * whole under one key. Settings, diamonds and similar changes are written back at once through
 * update. Replays bypass that record: the bytes of each level go straight to and from a device
 * record of their own. Call load before anything that writes, because update replaces the stored
 * save with whatever memory holds.
 */
#include "save/Save.h"

#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "save/SaveRecord.h"
#include "save/StoredValues.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace quorvane {
namespace {

constexpr const char* SAVE_RECORD = "Dunmarrow";
constexpr const char* SAVE_KEY = "save";
constexpr const char* REPLAY_KEY = "saveData";
constexpr int FIRST_SPECIAL_LEVEL = 666;
constexpr int LAST_LEVEL = 18;

SaveRecord record;

std::string replayStoreOf(int level) {
    if (level >= FIRST_SPECIAL_LEVEL) {
        // Special levels are numbered from 1 in their names: 666 ends in "Special_1" and 668 in
        // "Special_3", while level 5 gives "Dunmarrow_Room_5".
        return "Dunmarrow_RoomSpecial_" + std::to_string(level - FIRST_SPECIAL_LEVEL + 1);
    }
    return "Dunmarrow_Room_" + std::to_string(level);
}

/// Null when the key is absent.
nlohmann::json readKey(const std::string& name, const char* key) {
    return std::move(Runtime::records().read(name)[key]);
}

/// Leaves the record's other keys as they are.
bool writeKey(const std::string& name, const char* key, nlohmann::json value) {
    nlohmann::json keys = Runtime::records().read(name);
    keys[key] = std::move(value);
    return Runtime::records().flush(name, keys);
}

} // namespace

void Save::load() {
    try {
        if (const nlohmann::json stored = readKey(SAVE_RECORD, SAVE_KEY); !stored.is_null()) {
            // Reads onto what memory already holds. A part that the stored save does not supply
            // keeps its current value, which is the default only at start-up or after reset.
            record.deserialize(stored);
        }
    } catch (const std::exception& error) {
        debugLog("Loading save file failed!", error.what());
    }
}

bool Save::update() {
    return writeKey(SAVE_RECORD, SAVE_KEY, record.serialize());
}

void Save::remove() {
    // The order matters: update writes what is in memory, so writing first would store the old
    // progress again.
    reset();
    update();
}

void Save::setMusicOn(bool value) {
    // The result of update is dropped, so the new value holds in memory even when the write fails.
    record.musicOn = value;
    update();
}

void Save::setSoundsOn(bool value) {
    record.soundsOn = value;
    update();
}

void Save::setAnimationOn(bool value) {
    record.animationOn = value;
    update();
}

bool Save::isMusicEnabled() {
    return record.musicOn;
}

bool Save::areSoundsEnabled() {
    return record.soundsOn;
}

bool Save::isAnimationEnabled() {
    return record.animationOn;
}

void Save::makeLevelFinished(int level, bool finished) {
    // Only a core level can be made unfinished again.
    record.runOf(level).finish(level, finished || !record.coreLevels.containsLevel(level));
}

void Save::makeLevelAvailable(int level) {
    // runOf gives the expansion run for any level outside the core one. A level in neither, such
    // as 666 while the expansion run holds 3 to 5, is ignored.
    record.runOf(level).makeAvailable(level);
}

bool Save::isLevelFinished(int level) {
    return record.runOf(level).isFinished(level);
}

bool Save::isLevelAvailable(int level) {
    return record.runOf(level).isAvailable(level);
}

bool Save::isLastLevelFinished() {
    return isLevelFinished(LAST_LEVEL);
}

int Save::lastPlayedLevelPage() {
    int finished = 0;
    // Counting stops at the first gap, so a finished level beyond an unfinished one does not move
    // the page.
    while (finished < Levels::maximumLevel() && isLevelFinished(finished + 1)) {
        ++finished;
    }
    // With levels 1 to 4 finished this is 1 + 4 / 3 = 2, the page of levels 4 to 6. With all 18
    // finished it would be 7, so it is held to the last page, 6.
    return std::min(1 + finished / Levels::levelsPerPage, Levels::maximumPages());
}

int Save::diamondsCollected() {
    return record.diamonds.collected();
}

int Save::diamondsMissing() {
    return Diamonds::COUNT - diamondsCollected();
}

void Save::addDiamondDiscovery(int id) {
    // An unknown id throws here, before the write, so the stored save stays as it was.
    record.diamonds.add(id);
    update();
}

bool Save::wasDiamondFound(int id) {
    return record.diamonds.wasFound(id);
}

void Save::markRatingAsShown() {
    record.ratingShown = true;
    update();
}

bool Save::ratingShown() {
    return record.ratingShown;
}

void Save::setSecretRoomOpened(bool value) {
    record.secretRoomOpened = value;
    update();
}

bool Save::getSecretRoomOpened() {
    return record.secretRoomOpened;
}

std::optional<Bytes> Save::getRoomReplayData(int level) {
    const nlohmann::json stored = readKey(replayStoreOf(level), REPLAY_KEY);
    // Tested before the type, so that a level without a replay gives nothing and leaves no line in
    // the log.
    if (stored.is_null()) {
        return std::nullopt;
    }
    // The conversion at the end would wrap 300 to 44 without complaint, so each number has to fit
    // a byte first.
    const auto isByte = [](const nlohmann::json& value) { return isNumberUpTo(value, UINT8_MAX); };
    if (!stored.is_array() || !std::all_of(stored.begin(), stored.end(), isByte)) {
        debugLog(replayStoreOf(level) + ":", REPLAY_KEY, "is not a list of bytes");
        return std::nullopt;
    }
    return stored.get<Bytes>();
}

void Save::storeRoomReplay(int level, const Bytes& bytes) {
    writeKey(replayStoreOf(level), REPLAY_KEY, bytes);
}

void Save::eraseRoomReplay(int level) {
    Runtime::records().clear(replayStoreOf(level));
}

void Save::reset() {
    // This runs the constructor again, so levels 1 and 2 are available afterwards.
    record = {};
}

} // namespace quorvane
