/*
 * Marks levels by their position within one run and ignores a level outside it. A stored run is
 * built up separately and replaces the current one only once every part has been read.
 */
#include "save/Levels.h"

#include "save/StoredValues.h"

#include <nlohmann/json.hpp>

namespace quorvane {
namespace {

// Far beyond any real game, and small enough that a damaged record cannot exhaust the memory.
constexpr int MOST_STORED_LEVELS = 1000;

} // namespace

int Levels::maximumLevel() {
    // Calling an empty std::function throws, so it is tested first. Until it is set, the maximum
    // is 15.
    const bool hasLastPage = doesRoomExist && (doesRoomExist(17) || doesRoomExist(16) || doesRoomExist(18));
    return hasLastPage ? 18 : 15;
}

Levels::Levels(int count, int shift) : _shift(shift), _available(count), _finished(count) {}

bool Levels::containsLevel(int level) const {
    // With a shift of 2 and a count of 3 these are levels 3, 4 and 5, at positions 0 to 2.
    return level > _shift && level <= _shift + count();
}

void Levels::makeAvailable(int level) {
    if (containsLevel(level)) {
        _available[positionOf(level)] = true;
    }
}

void Levels::finish(int level, bool finished) {
    if (containsLevel(level)) {
        _finished[positionOf(level)] = finished;
    }
}

nlohmann::json Levels::serialize() const {
    return {{"count", count()}, {"shift", _shift}, {"available", _available}, {"finished", _finished}};
}

void Levels::deserialize(const nlohmann::json& stored) {
    const int storedCount = storedNumber(stored, "count", MOST_STORED_LEVELS);
    Levels run(0, storedNumber(stored, "shift", MOST_STORED_LEVELS));
    run._available = storedFlags(stored, "available");
    // Both lists take the stored count, so a position that containsLevel admits exists in each.
    // With a count of 3 and two stored flags, the third becomes false.
    run._available.resize(storedCount);
    run._finished = storedFlags(stored, "finished");
    run._finished.resize(storedCount);
    *this = std::move(run);
}

} // namespace quorvane
