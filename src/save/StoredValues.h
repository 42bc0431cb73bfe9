// Reads the values of a stored record, trusting none of them. What is malformed throws, naming its key.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace quorvane {

/// Anything but `true`, a missing key included, is false.
bool storedFlag(const nlohmann::json& map, const std::string& key);
std::vector<bool> storedFlags(const nlohmann::json& map, const std::string& key);

/// A whole number from 0 to `maximum`.
int storedNumber(const nlohmann::json& map, const std::string& key, int maximum);
bool isNumberUpTo(const nlohmann::json& value, int maximum);

} // namespace quorvane
