// Keeps each record as the file `<name>.json` in the storage directory. Players' saves depend on that form.
#pragma once

#include "runtime/device/IFiles.h"
#include "runtime/device/IRecords.h"

#include <map>
#include <optional>
#include <set>

namespace quorvane {

class FileRecords : public IRecords {
public:
    explicit FileRecords(IFiles& files) : _files(files) {}

    /// A file that cannot be read is logged and set aside as `<name>.json.damaged-<number>`, never overwritten.
    nlohmann::json read(const std::string& name) override;
    bool flush(const std::string& name, const nlohmann::json& keys) override;
    void clear(const std::string& name) override;

private:
    std::string pathOf(const std::string& name) const;
    void setAside(const std::string& name);
    void restoreVanished();
    void storeUnsaved();

    IFiles& _files;
    /// Changes that the disk has not taken yet, as JSON text; none for a cleared record. Every flush tries them again.
    std::map<std::string, std::optional<std::string>> _unsaved;
    /// The records as the disk was last known to hold them, so that a flush can write again those whose files have
    /// gone, with the storage directory that someone removed.
    std::map<std::string, std::string> _stored;
    /// The records whose damaged files still lie in their places.
    std::set<std::string> _damaged;
};

} // namespace quorvane
