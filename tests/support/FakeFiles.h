// A file system in memory. A directory exists as long as a file lies in it.
#pragma once

#include "runtime/device/IFiles.h"

#include <map>
#include <optional>

namespace quorvane {

class FakeFiles : public IFiles {
public:
    void put(const std::string& path, std::string_view text) { put(path, toBytes(text)); }
    void put(const std::string& path, Bytes content);
    std::string text(const std::string& path) const { return toText(read(path)); }

    /// Shows a real directory at the path, beneath the files in memory. It is only ever read.
    void mount(const std::string& path, const std::string& realDirectory);

    /// After this many more writes the disk is full.
    std::optional<int> writesLeft;

    std::string applicationDirectory() const override { return "/games/dunmarrow/bin"; }
    std::string storageDirectory() const override { return "/storage"; }
    std::string homeDirectory() const override { return "/home/player"; }

    bool exists(const std::string& path) const override;
    bool isDirectory(const std::string& path) const override;
    Bytes read(const std::string& path) const override;
    void write(const std::string& path, const Bytes& content) override;
    void rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;

private:
    /// Empty for a path outside every mount.
    std::string realPath(const std::string& path) const;

    std::map<std::string, Bytes> _files;
    std::map<std::string, std::string> _mounts;
};

} // namespace quorvane
