// Makes small picture files and packages for tests.
#pragma once

#include "runtime/Bytes.h"

#include <functional>
#include <map>

namespace quorvane {

/// Gives the pixel at a column and a row as 0xAARRGGBB.
using Paint = std::function<std::uint32_t(int x, int y)>;

inline Paint plain(std::uint32_t color) {
    return [color](int, int) { return color; };
}

Bytes makePng(int width, int height, const Paint& paint);
/// A grey PNG of the paint's lowest byte, as masks are.
Bytes makeMask(int width, int height, const Paint& paint);
/// With its colours at half resolution, as the scenes have them.
Bytes makeJpeg(int width, int height, const Paint& paint);

/// A stored zip of the files, by name.
Bytes makeZip(const std::map<std::string, Bytes>& files);

} // namespace quorvane
