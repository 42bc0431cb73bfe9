/*
 * Keeps files in a map from normalised path to content and stores no directories: they follow from
 * the paths of files and mounts. Reads look in memory first and then in the mounted real
 * directories, while writes, renames and removals change the map alone. Every path goes through
 * `normalised` before it is compared, so that different spellings meet at one key.
 */
#include "support/FakeFiles.h"

#include "support/Directories.h"

#include <algorithm>
#include <filesystem>

namespace quorvane {

namespace {

std::string normalised(const std::string& path) {
    // The appended empty part gives each path a trailing slash, which `parent_path` takes off
    // again: "/a/b", "/a/b/" and "/a/./b" all become "/a/b".
    return (std::filesystem::path(path) / "").lexically_normal().parent_path();
}

bool isAtOrBelow(const std::string& path, const std::string& directory) {
    // The added slashes keep "/storage2" from passing as something below "/storage", while a path
    // still counts as at itself.
    return (path + "/").starts_with(directory + "/");
}

} // namespace

void FakeFiles::put(const std::string& path, Bytes content) {
    _files[normalised(path)] = std::move(content);
}

void FakeFiles::mount(const std::string& path, const std::string& realDirectory) {
    _mounts[normalised(path)] = realDirectory;
}

std::string FakeFiles::realPath(const std::string& path) const {
    const std::string wanted = normalised(path);
    std::string found;
    for (const auto& [mountPoint, realDirectory] : _mounts) {
        if (isAtOrBelow(wanted, mountPoint)) {
            // The map is sorted, so a mount inside another one comes later and its answer replaces
            // the outer one. With "/d" mounted from "/real", "/d/x.png" becomes "/real/x.png".
            found = realDirectory + wanted.substr(mountPoint.size());
        }
    }
    return found;
}

bool FakeFiles::exists(const std::string& path) const {
    std::error_code ignored;
    return _files.contains(normalised(path)) || isDirectory(path) || std::filesystem::exists(realPath(path), ignored);
}

// As on the disk, a path that the system refuses, such as one with too long a name, is simply not there.
bool FakeFiles::isDirectory(const std::string& path) const {
    std::error_code ignored;
    // The slash at the end of the prefix keeps a file from counting as a directory because of its
    // own entry.
    const auto liesInside = [prefix = normalised(path) + "/"](const auto& entry) {
        return entry.first.starts_with(prefix);
    };
    return std::any_of(_files.begin(), _files.end(), liesInside) ||
           std::any_of(_mounts.begin(), _mounts.end(), liesInside) ||
           std::filesystem::is_directory(realPath(path), ignored);
}

Bytes FakeFiles::read(const std::string& path) const {
    if (const auto found = _files.find(normalised(path)); found != _files.end()) {
        return found->second;
    }
    if (realPath(path).empty()) {
        throw FileError(path, "No such file or directory");
    }
    return readRealFile(realPath(path));
}

void FakeFiles::write(const std::string& path, const Bytes& content) {
    // Counted down only when a limit is set: with 2, two writes succeed and the third throws.
    // `put` is not limited.
    if (writesLeft && (*writesLeft)-- <= 0) {
        throw FileError(path, "No space left on device");
    }
    put(path, content);
}

void FakeFiles::rename(const std::string& from, const std::string& to) {
    if (!exists(from) || exists(to)) {
        throw FileError(from, "Cannot be renamed to " + to);
    }
    const std::string source = normalised(from);
    // Walks a copy, since the loop adds to and erases from `_files`. Renaming "/a" to "/b" also
    // moves "/a/x" to "/b/x".
    for (const auto& [path, content] : std::map(_files)) {
        if (isAtOrBelow(path, source)) {
            put(normalised(to) + path.substr(source.size()), content);
            _files.erase(path);
        }
    }
}

void FakeFiles::remove(const std::string& path) {
    // Takes a directory's files along with it; a path that matches nothing is no error.
    std::erase_if(_files, [doomed = normalised(path)](const auto& entry) { return isAtOrBelow(entry.first, doomed); });
}

} // namespace quorvane
