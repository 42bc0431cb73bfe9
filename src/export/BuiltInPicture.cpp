/*
 * Turns the embedded bytes into pixels on demand and caches them in _pixels; a failed decode
 * leaves the cache null, so the next call tries again.
 */
#include "export/BuiltInPicture.h"

#include "runtime/Log.h"
#include "runtime/pictures/PictureDecoder.h"
#include "util/packageFormats/MaskedBitmapData.h"

namespace quorvane {

SharedBitmapData BuiltInPicture::pixels() const {
    try {
        if (!_pixels && !_colors.empty()) {
            _pixels = decodePicture(toBytes(_colors), toBytes(_mask));
        } else if (!_pixels && !_mask.empty()) {
            // A mask alone is passed on with null for the colours.
            _pixels = std::make_shared<MaskedBitmapData>(nullptr, *decodePicture(toBytes(_mask)));
        }
    } catch (const PictureError& error) {
        debugLog("A built-in picture is damaged:", error.what());
    }
    return _pixels;
}

} // namespace quorvane
