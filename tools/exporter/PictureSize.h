// Reads a picture file's size from its header.
#pragma once

#include <filesystem>
#include <optional>

namespace quorvane::exporter {

struct PictureSize {
    unsigned width = 0;
    unsigned height = 0;

    bool operator==(const PictureSize&) const = default;
};

/// Nothing when the file is not the JPEG or PNG that its extension promises.
std::optional<PictureSize> pictureSizeOf(const std::filesystem::path& file);

} // namespace quorvane::exporter
