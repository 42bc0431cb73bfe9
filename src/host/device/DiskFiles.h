// The real file system. A change is on the disk when its call returns, and a power cut never leaves half a file.
#pragma once

#include "runtime/device/IFiles.h"

namespace quorvane {

class DiskFiles : public IFiles {
public:
    DiskFiles() = default;
    DiskFiles(const DiskFiles&) = delete;
    DiskFiles& operator=(const DiskFiles&) = delete;
    ~DiskFiles() override;

    std::string applicationDirectory() const override;
    /// "dunmarrow" in $XDG_DATA_HOME, which by default is ~/.local/share.
    std::string storageDirectory() const override;
    std::string homeDirectory() const override;

    bool exists(const std::string& path) const override;
    bool isDirectory(const std::string& path) const override;
    Bytes read(const std::string& path) const override;
    void write(const std::string& path, const Bytes& content) override;
    void rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;

private:
    /// Says so in the log, once, when another game writes in the same directory: what each saves undoes the other.
    void noticeOtherGames(int directory, const std::string& name);

    /// The directory written last, held open with a shared lock for as long as this game runs, so that another game
    /// can see it; -1 before the first write.
    int _presence = -1;
    bool _hasToldOfOtherGames = false;
};

} // namespace quorvane
