#include "support/FakeRecords.h"

#include <nlohmann/json.hpp>

namespace quorvane {

nlohmann::json FakeRecords::read(const std::string& name) {
    const auto found = stored.find(name);
    return found == stored.end() ? nlohmann::json::object() : nlohmann::json::parse(found->second);
}

void FakeRecords::flush(const std::string& name, const nlohmann::json& keys) {
    stored[name] = keys.dump();
    ++flushCount;
}

} // namespace quorvane
