/*
 * Keeps one found mark per diamond, indexed by id from 0, and turns the marks into a stored map
 * and back.
 */
#include "save/Diamonds.h"

#include "save/StoredValues.h"
#include "util/Assert.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace quorvane {

void Diamonds::add(int id) {
    Assert(exists(id), "There is no diamond " + std::to_string(id) + ".");
    _found[id] = true;
}

int Diamonds::collected() const {
    return static_cast<int>(std::ranges::count(_found, true));
}

nlohmann::json Diamonds::serialize() const {
    return {{"collected", _found}};
}

void Diamonds::deserialize(const nlohmann::json& stored) {
    const std::vector<bool> flags = storedFlags(stored, "collected");
    // The list never shrinks: 5 stored flags against 18 marks overwrite ids 0 to 4 and leave the
    // others as they were.
    _found.resize(std::max(_found.size(), flags.size()));
    std::copy(flags.begin(), flags.end(), _found.begin());
}

} // namespace quorvane
