/*
 * Checks type and range before converting a stored value, so that a malformed one is caught here
 * and not silently converted.
 */
#include "save/StoredValues.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace quorvane {

bool storedFlag(const nlohmann::json& map, const std::string& key) {
    return map.contains(key) && map.at(key) == true;
}

std::vector<bool> storedFlags(const nlohmann::json& map, const std::string& key) {
    const nlohmann::json& list = map.at(key);
    if (!list.is_array()) {
        throw std::runtime_error("\"" + key + "\" is not a list");
    }
    std::vector<bool> flags;
    for (const nlohmann::json& flag : list) {
        // Only the boolean true counts, so 1 or "true" becomes false. It still takes its place,
        // which keeps the later flags at their positions.
        flags.push_back(flag == true);
    }
    return flags;
}

int storedNumber(const nlohmann::json& map, const std::string& key, int maximum) {
    if (!isNumberUpTo(map.at(key), maximum)) {
        throw std::runtime_error("\"" + key + "\" is not a whole number from 0 to " + std::to_string(maximum));
    }
    return map.at(key).get<int>();
}

bool isNumberUpTo(const nlohmann::json& value, int maximum) {
    // The comparison uses double because get<int> would wrap a large number first: 4294967297
    // would become 1 and pass.
    return value.is_number_integer() && value.get<double>() >= 0 && value.get<double>() <= maximum;
}

} // namespace quorvane
