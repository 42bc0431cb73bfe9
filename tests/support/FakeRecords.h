// Records in memory, kept as the text that a device would store.
#pragma once

#include "runtime/device/IRecords.h"

#include <map>

namespace quorvane {

class FakeRecords : public IRecords {
public:
    /// Record name to JSON text, such as `{"saveData":[1,2,3,11]}`.
    std::map<std::string, std::string> stored;
    int flushCount = 0;
    /// While set, flushes fail and store nothing.
    bool diskIsFull = false;

    nlohmann::json read(const std::string& name) override;
    bool flush(const std::string& name, const nlohmann::json& keys) override;
    void clear(const std::string& name) override { stored.erase(name); }
};

} // namespace quorvane
