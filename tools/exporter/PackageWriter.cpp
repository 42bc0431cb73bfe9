/*
 * Collects the picture files that belong to one package and zips them in memory. The archive
 * writes into a libzip buffer source, which is read back only after closing has completed it. The
 * sorted set of paths fixes the order of the entries.
 */
#include "exporter/PackageWriter.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace quorvane::exporter {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

constexpr zip_uint16_t FIRST_OF_JANUARY_1980 = 0x21;

// JPEG and PNG are compressed already, so entries are stored as they are.
void store(zip_t* archive, const std::filesystem::path& file) {
    zip_source_t* source = zip_source_file(archive, file.c_str(), 0, 0);
    // Entries are named without their directory, and with no overwrite flag a second file of the
    // same name makes the call fail.
    const zip_int64_t added = source == nullptr ? -1 : zip_file_add(archive, file.filename().c_str(), source, 0);
    if (added < 0) {
        // The archive takes over the source only when adding succeeds, so on failure it is
        // released here.
        zip_source_free(source);
        throw std::runtime_error(file.string() + ": " + zip_strerror(archive));
    }
    const auto index = static_cast<zip_uint64_t>(added);
    zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    // A fixed time replaces the file's own, which would otherwise make the bytes differ for
    // unchanged pictures.
    zip_file_set_dostime(archive, index, 0, FIRST_OF_JANUARY_1980, 0);
}

std::string contentsOf(zip_source_t* buffer) {
    zip_stat_t status{};
    if (zip_source_stat(buffer, &status) == 0 && zip_source_open(buffer) == 0) {
        std::string bytes(status.size, '\0');
        const zip_int64_t count = zip_source_read(buffer, bytes.data(), bytes.size());
        zip_source_close(buffer);
        // Catches a short read as well as the -1 that signals an error.
        if (count == std::ssize(bytes)) {
            return bytes;
        }
    }
    throw std::runtime_error(zip_error_strerror(zip_source_error(buffer)));
}

} // namespace

std::set<std::filesystem::path> filesOfPackage(const Scene& scene, const Art& art, const std::string& package) {
    std::set<std::filesystem::path> files;
    for (const Document& document : scene.documents) {
        for (const Object& object : document.objects) {
            const auto picture = art.pictures.find(object.assetId);
            if (object.package == package && picture != art.pictures.end()) {
                files.insert({picture->second.colour, picture->second.mask});
            }
        }
    }
    // A picture without a mask has put an empty path into the set.
    files.erase(std::filesystem::path());
    return files;
}

std::string zipOf(const std::set<std::filesystem::path>& files) {
    if (files.empty()) {
        return {};
    }
    const Source buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Archive archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    if (!archive) {
        throw std::runtime_error("cannot start a zip file");
    }
    // An opened archive owns one reference to the buffer and gives it up when closed or discarded.
    // This second reference belongs to the Source above and keeps the buffer alive for contentsOf.
    // It is taken only after opening succeeded, since a failed open takes over nothing.
    zip_source_keep(buffer.get());
    for (const auto& file : files) {
        store(archive.get(), file);
    }
    // Closing frees the archive only when it succeeds.
    if (zip_t* closing = archive.release(); zip_close(closing) != 0) {
        // Hands the archive back to its owner, which discards it after the message has been copied
        // into the exception.
        archive.reset(closing);
        throw std::runtime_error(zip_strerror(closing));
    }
    return contentsOf(buffer.get());
}

} // namespace quorvane::exporter
