/*
 * Stores each record as JSON text, so that values go through the same writing and parsing as on a
 * device.
 */
#include "support/FakeRecords.h"

#include <nlohmann/json.hpp>

namespace quorvane {

nlohmann::json FakeRecords::read(const std::string& name) {
    const auto found = stored.find(name);
    // A record that was never stored reads as an empty object.
    return found == stored.end() ? nlohmann::json::object() : nlohmann::json::parse(found->second);
}

bool FakeRecords::flush(const std::string& name, const nlohmann::json& keys) {
    // Failed flushes count too, and leave the earlier text in place.
    ++flushCount;
    if (!diskIsFull) {
        stored[name] = keys.dump();
    }
    return !diskIsFull;
}

} // namespace quorvane
