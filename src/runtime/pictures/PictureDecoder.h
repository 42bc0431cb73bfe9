// Turns JPEG and PNG files held in memory into pixels. Any thread may call it.
#pragma once

#include "runtime/pictures/BitmapData.h"

#include <span>
#include <stdexcept>

namespace quorvane {

class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A picture that claims to be wider or higher is refused before anything is allocated for it.
inline constexpr int MAXIMUM_PICTURE_SIDE = 4096;

/// The red of `mask`, unless that is empty, becomes the picture's opacity. Throws `PictureError`.
SharedBitmapData decodePicture(std::span<const std::uint8_t> image, std::span<const std::uint8_t> mask = {});

/// The same picture, of which only the header is read now: its pixels are decoded when they are first needed, and it
/// keeps the files to decode them again after a release. Throws `PictureError` for a header that cannot be read.
SharedBitmapData openPicture(Bytes image, Bytes mask = {});

} // namespace quorvane
