// The "QEP0" file: the magic, a count, an image size and a mask size for each asset, then each asset's image and mask.
// Numbers are 32 bits wide and big-endian; images and masks are whole JPEG or PNG files.
#pragma once

#include "runtime/Bytes.h"

#include <optional>
#include <span>

namespace quorvane {

struct AssetInfo {
    std::uint32_t compressedImageSize = 0;
    std::uint32_t compressedMaskSize = 0;
    Bytes color_data;
    /// Empty for an asset without a mask.
    Bytes mask_data;
};

/// Nothing when the file is shorter than it claims to be. Asserts that it starts with the magic.
std::optional<std::vector<AssetInfo>> readQuorEscapeAssets(std::span<const std::uint8_t> file);

} // namespace quorvane
