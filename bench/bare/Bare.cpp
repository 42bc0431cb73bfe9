/*
 * Opens a zip through libzip and copies entries out whole, and turns a JPEG into RGBA through
 * TurboJPEG. readZip and readEntry each open the archive anew, take the bytes through readIndex
 * and let the archive go on return. decodeJpeg works on bytes already in memory, such as those of
 * an entry.
 */
#include "bare/Bare.h"

#include <turbojpeg.h>
#include <zip.h>

#include <memory>
#include <stdexcept>

namespace bare {

namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive openZip(const std::string& path) {
    int error = 0;
    // zip_discard closes the archive without writing anything back, which is all that a read-only
    // one needs.
    Archive archive(zip_open(path.c_str(), ZIP_RDONLY, &error), zip_discard);
    if (!archive) {
        throw std::runtime_error("cannot open " + path);
    }
    return archive;
}

Bytes readIndex(zip_t* archive, zip_uint64_t index) {
    zip_stat_t stat;
    zip_stat_index(archive, index, 0, &stat);
    Bytes bytes(stat.size);
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    // A short read counts as a failure, like an entry that does not open. The answer is kept, so
    // that the file is closed before the throw.
    const bool isWhole = file && zip_fread(file, bytes.data(), bytes.size()) == static_cast<zip_int64_t>(bytes.size());
    if (file) {
        zip_fclose(file);
    }
    if (!isWhole) {
        throw std::runtime_error(std::string("cannot read ") + stat.name);
    }
    return bytes;
}

} // namespace

std::vector<Entry> readZip(const std::string& path) {
    const Archive archive = openZip(path);
    std::vector<Entry> entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        entries.push_back({zip_get_name(archive.get(), index, 0), readIndex(archive.get(), index)});
    }
    return entries;
}

Bytes readEntry(const std::string& zip, const std::string& name) {
    const Archive archive = openZip(zip);
    const zip_int64_t index = zip_name_locate(archive.get(), name.c_str(), 0);
    // A missing name gives -1, which must be caught before the index turns unsigned in readIndex.
    if (index < 0) {
        throw std::runtime_error(zip + " holds no " + name);
    }
    return readIndex(archive.get(), index);
}

Picture decodeJpeg(const Bytes& file) {
    const std::unique_ptr<void, decltype(&tjDestroy)> decompressor(tjInitDecompress(), tjDestroy);
    Picture picture;
    int subsampling = 0;
    int colorSpace = 0;
    if (tjDecompressHeader3(decompressor.get(), file.data(), file.size(), &picture.width, &picture.height, &subsampling,
                            &colorSpace) != 0) {
        throw std::runtime_error("not a JPEG");
    }
    // Four bytes a pixel: 1280 x 720 takes 3686400. The cast keeps the product out of int.
    picture.rgba.resize(static_cast<std::size_t>(picture.width) * picture.height * 4);
    if (tjDecompress2(decompressor.get(), file.data(), file.size(), picture.rgba.data(), picture.width, 0,
                      picture.height, TJPF_RGBA, 0) != 0) {
        throw std::runtime_error("a damaged JPEG");
    }
    return picture;
}

} // namespace bare
