// The movie package: a zip in which a picture is `<id>.png`, or `<id>.jpg` with an optional `<id>.mask.png`.
#pragma once

#include "runtime/Handle.h"
#include "runtime/pictures/BitmapData.h"

#include <functional>
#include <map>

namespace quorvane {

inline constexpr std::string_view MOVIE_EXTENSION = ".zip";

struct Movie {
    /// By exported name: the id followed by "::png" or "::jpg". A picture that could not be decoded is missing.
    std::map<std::string, SharedBitmapData> pictures;
    /// Empty when all went well; otherwise one line that names the file and the first reason.
    std::string error;
};

/// Reads and decodes the package in the background. Whatever is wrong with the file, it calls back exactly once, on
/// the game thread, after this call has returned. It needs file access.
Handle loadMovie(const std::string& path, std::function<void(Movie)> onComplete);

} // namespace quorvane
