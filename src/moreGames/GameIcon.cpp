/*
 * Builds the blank white pictures that a new GameIcon starts with, and resizes the icon on
 * request.
 */
#include "moreGames/GameIcon.h"

#include <cstddef>

namespace quorvane {

namespace {

constexpr Size SIZE_ON_COVER_SCREEN = {180, 180};

std::unique_ptr<Bitmap> whitePicture(int width, int height) {
    // Grey takes one byte per pixel: 300 by 90 makes 27,000 bytes, each 0xFF.
    Bytes pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFF);
    return std::make_unique<Bitmap>(
        std::make_shared<BitmapData>(width, height, BitmapData::Encoding::Grey, std::move(pixels)));
}

} // namespace

GameIcon::GameIcon() : icon(whitePicture(256, 256)), title(whitePicture(300, 90)) {}

void GameIcon::scaleIconForCoverScreen() const {
    icon->setSize(SIZE_ON_COVER_SCREEN);
}

} // namespace quorvane
