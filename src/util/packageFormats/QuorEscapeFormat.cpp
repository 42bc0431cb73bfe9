/*
 * Cuts a package file into its assets by moving one span forward. The sizes are read and summed
 * before any content is copied, so a short file yields nothing instead of half a list. A count of
 * 0 gives an empty list, which a caller can tell from a short file.
 */
#include "util/packageFormats/QuorEscapeFormat.h"

#include "util/Assert.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr std::string_view MAGIC = "QEP0";
constexpr std::size_t NUMBER_SIZE = 4;

/// The caller has made sure that there are that many.
Bytes takeBytes(std::span<const std::uint8_t>& rest, std::size_t count) {
    const auto taken = rest.first(count);
    rest = rest.subspan(count);
    return {taken.begin(), taken.end()};
}

std::uint32_t takeNumber(std::span<const std::uint8_t>& rest) {
    std::uint32_t number = 0;
    for (const std::uint8_t byte : takeBytes(rest, NUMBER_SIZE)) {
        number = number << 8 | byte;
    }
    return number;
}

} // namespace

std::optional<std::vector<AssetInfo>> readQuorEscapeAssets(std::span<const std::uint8_t> file) {
    // A file that ends inside the magic is one of ours cut short, not a stranger.
    Assert(MAGIC.starts_with(toText(takeBytes(file, std::min(file.size(), MAGIC.size())))), "Can't read this file");
    if (file.size() < NUMBER_SIZE) {
        return std::nullopt;
    }
    const std::uint32_t count = takeNumber(file);
    // A table entry takes 8 bytes, so 20 remaining bytes allow a count of 2 at most. Without this
    // check, a damaged count could ask for billions of entries.
    if (count > file.size() / (2 * NUMBER_SIZE)) {
        return std::nullopt;
    }

    std::vector<AssetInfo> assets(count);
    std::uint64_t totalSize = 0;
    for (AssetInfo& asset : assets) {
        asset.compressedImageSize = takeNumber(file);
        asset.compressedMaskSize = takeNumber(file);
        // The sum is 64 bits wide because 32 bits can wrap: 0xFFFFFFFF + 1 would come to 0 and
        // pass the check.
        totalSize += std::uint64_t{asset.compressedImageSize} + asset.compressedMaskSize;
        if (totalSize > file.size()) {
            return std::nullopt;
        }
    }
    for (AssetInfo& asset : assets) {
        asset.color_data = takeBytes(file, asset.compressedImageSize);
        asset.mask_data = takeBytes(file, asset.compressedMaskSize);
    }
    return assets;
}

} // namespace quorvane
