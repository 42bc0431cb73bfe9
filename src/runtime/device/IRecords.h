// Named key-value records that outlast the run. A record is a JSON object; a byte list is an array of numbers.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace quorvane {

class IRecords {
public:
    virtual ~IRecords() = default;

    /// An empty object when the record does not exist or cannot be read.
    virtual nlohmann::json read(const std::string& name) = 0;

    /// Replaces the record, all or nothing, and has it on the device before returning. A failure is logged and
    /// gives false; `read` still gives the new keys for the rest of the run.
    virtual bool flush(const std::string& name, const nlohmann::json& keys) = 0;

    /// Deletes the record's keys and its stored copy.
    virtual void clear(const std::string& name) = 0;
};

} // namespace quorvane
