// What the runtime's own sources share about the JPEG library.
#pragma once

#include "runtime/pictures/BitmapData.h"

#include <turbojpeg.h>

#include <array>
#include <utility>

namespace quorvane {

/// The library's name for each encoding that is kept in planes.
inline constexpr std::array<std::pair<BitmapData::Encoding, int>, 4> JPEG_SUBSAMPLINGS{{
    {BitmapData::Encoding::Yuv444, TJSAMP_444},
    {BitmapData::Encoding::Yuv422, TJSAMP_422},
    {BitmapData::Encoding::Yuv420, TJSAMP_420},
    {BitmapData::Encoding::Grey, TJSAMP_GRAY},
}};

/// The rows of a plane follow one another without a gap.
inline constexpr int JPEG_ROW_ALIGNMENT = 1;

inline std::unique_ptr<void, int (*)(tjhandle)> makeJpegDecompressor() {
    return {tjInitDecompress(), tjDestroy};
}

} // namespace quorvane
