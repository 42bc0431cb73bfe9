// A picture that is compiled into the program. It is decoded when it is first shown, and then shared.
#pragma once

#include "runtime/pictures/BitmapData.h"

#include <string_view>

namespace quorvane {

class BuiltInPicture {
public:
    /// Each is a whole JPEG or PNG file, or empty, and must outlive this object.
    BuiltInPicture(std::string_view colors, std::string_view mask) : _colors(colors), _mask(mask) {}

    /// Null when there are neither colours nor a mask, or when they cannot be decoded, which is logged.
    SharedBitmapData pixels() const;

private:
    std::string_view _colors;
    std::string_view _mask;
    mutable SharedBitmapData _pixels;
};

} // namespace quorvane
