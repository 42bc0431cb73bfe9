// Whole-file access. Paths are absolute, with "/" between their parts.
#pragma once

#include "runtime/Bytes.h"

#include <stdexcept>
#include <string>

namespace quorvane {

/// Its message names the file and the reason.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& path, const std::string& reason) : std::runtime_error(path + ": " + reason) {}
};

/// Reading and changing files throws `FileError` on failure.
class IFiles {
public:
    virtual ~IFiles() = default;

    /// Where the program lies.
    virtual std::string applicationDirectory() const = 0;
    /// Where the game may write. It need not exist yet.
    virtual std::string storageDirectory() const = 0;
    virtual std::string homeDirectory() const = 0;

    virtual bool exists(const std::string& path) const = 0;
    virtual bool isDirectory(const std::string& path) const = 0;

    /// Workers may call this too.
    virtual Bytes read(const std::string& path) const = 0;
    /// Creates or replaces the file, all or nothing, and the directories that lead to it.
    virtual void write(const std::string& path, const Bytes& content) = 0;
    /// Moves a file or a directory to a path that is free.
    virtual void rename(const std::string& from, const std::string& to) = 0;
    /// Deletes a file, or a directory with all that is in it. A missing one is no failure.
    virtual void remove(const std::string& path) = 0;
};

} // namespace quorvane
