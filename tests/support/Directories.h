// Places on the real disk, for the tests that need the shipped data or a real file system.
#pragma once

#include "runtime/Bytes.h"

namespace quorvane {

std::string sourceDirectory();
/// Holds the programs and `Data`.
std::string buildDirectory();

/// Throws `FileError` when the file cannot be opened.
Bytes readRealFile(const std::string& path);

/// An empty directory that is deleted, with all that is in it, along with this object.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::string& path() const { return _path; }

private:
    std::string _path;
};

} // namespace quorvane
