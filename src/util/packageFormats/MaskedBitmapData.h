// A picture whose opacity comes from the red channel of a second one.
#pragma once

#include "runtime/pictures/BitmapData.h"

namespace quorvane {

class MaskedBitmapData : public BitmapData {
public:
    /// Without colours it is white, at the mask's size.
    MaskedBitmapData(const BitmapData* colors, const BitmapData& mask) : BitmapData(colors, mask) {}
};

} // namespace quorvane
