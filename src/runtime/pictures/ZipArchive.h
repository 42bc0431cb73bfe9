// Reads the entries of a zip file held in memory. Several threads may read at once.
#pragma once

#include "runtime/Bytes.h"

#include <memory>
#include <mutex>

struct zip;

namespace quorvane {

/// Failures throw `std::runtime_error`.
class ZipArchive {
public:
    explicit ZipArchive(Bytes file);

    const std::vector<std::string>& names() const { return _names; }
    Bytes read(const std::string& name);

private:
    Bytes _file;
    std::unique_ptr<zip, void (*)(zip*)> _archive;
    std::vector<std::string> _names;
    std::mutex _mutex;
};

} // namespace quorvane
