/*
 * Finds directories and reads files on the real disk, reporting a file that cannot be opened or a
 * directory that cannot be made as a `FileError`.
 */
#include "support/Directories.h"

#include "runtime/device/IFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace quorvane {

std::string sourceDirectory() {
    return SOURCE_DIRECTORY;
}

std::string buildDirectory() {
    return BUILD_DIRECTORY;
}

Bytes readRealFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // Opening a directory as a stream can succeed on Linux, so the type is checked too.
    if (!file || !std::filesystem::is_regular_file(path)) {
        throw FileError(path, "No such file or directory");
    }
    Bytes content(std::filesystem::file_size(path));
    file.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(content.size()));
    return content;
}

TemporaryDirectory::TemporaryDirectory() : _path(std::filesystem::temp_directory_path() / "dunmarrow-test-XXXXXX") {
    // `mkdtemp` replaces the six X in place, so `_path` then holds the real name.
    if (!mkdtemp(_path.data())) {
        throw FileError(_path, "Cannot create the directory");
    }
}

TemporaryDirectory::~TemporaryDirectory() {
    // A destructor must not throw, so a failed deletion is dropped.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace quorvane
