/*
 * Opens a zip over bytes in memory, lists its names once, and hands out whole entries by name.
 * Reads share one libzip handle and so take turns under a mutex.
 */
#include "runtime/pictures/ZipArchive.h"

#include <zip.h>

#include <stdexcept>

namespace quorvane {

namespace {

/// No picture within the decoder's limits needs more, so a greater size is damage and is not allocated.
constexpr zip_uint64_t MAXIMUM_ENTRY_SIZE = 80 << 20;

zip* openArchive(const Bytes& file) {
    if (file.empty()) {
        throw std::runtime_error("the file is empty");
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(file.data(), file.size(), 0, &error);
    zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    // Copied now, because `zip_error_fini` frees the text.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) {
        // Only a successful open takes over the source; after a failure it is still ours to free.
        // Null is accepted too.
        zip_source_free(source);
        throw std::runtime_error(reason);
    }
    return archive;
}

} // namespace

// libzip reads from `_file` without copying it. The member order matters: `_file` is built before
// `_archive` and destroyed after it.
ZipArchive::ZipArchive(Bytes file) : _file(std::move(file)), _archive(openArchive(_file), zip_discard) {
    const zip_int64_t count = zip_get_num_entries(_archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        if (const char* name = zip_get_name(_archive.get(), index, 0)) {
            _names.emplace_back(name);
        }
    }
}

Bytes ZipArchive::read(const std::string& name) {
    const std::lock_guard lock(_mutex);
    zip_stat_t status;
    // Declared after the lock, so the entry is closed before the mutex is released.
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen(_archive.get(), name.c_str(), 0),
                                                                  zip_fclose);
    if (!entry || zip_stat(_archive.get(), name.c_str(), 0, &status) != 0) {
        throw std::runtime_error(zip_strerror(_archive.get()));
    }
    if (status.size > MAXIMUM_ENTRY_SIZE) {
        throw std::runtime_error("the entry is too large");
    }

    // Only a read that meets the end of the entry verifies its checksum.
    Bytes content(status.size + 1);
    // For an entry of 10 bytes the buffer has 11: this read must return 10 and the next one 0. A
    // longer entry returns 11, a shorter one less, and a wrong checksum an error.
    const zip_int64_t length = zip_fread(entry.get(), content.data(), content.size());
    if (length != static_cast<zip_int64_t>(status.size) || zip_fread(entry.get(), &content.back(), 1) != 0) {
        throw std::runtime_error("the entry is damaged");
    }
    content.pop_back();
    return content;
}

} // namespace quorvane
