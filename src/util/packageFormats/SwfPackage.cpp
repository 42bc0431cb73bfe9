/*
 * Loads a movie file and hands out its pictures. `load` takes the movie from a cache shared by the
 * packages, or starts a load that ends in `onLoaded`. The cache is filled on the AppStore
 * platform, and shared ownership lets a package go on using its movie after the cache has been
 * cleared.
 */
#include "util/packageFormats/SwfPackage.h"

#include "core/Configuration.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "util/Platform.h"

namespace quorvane {
namespace {

std::map<std::string, std::shared_ptr<const Movie>> cachedMovies;

} // namespace

void SwfPackage::load(const std::string& path) {
    if (const auto cached = cachedMovies.find(path); cached != cachedMovies.end()) {
        _movie = cached->second;
        // The timer puts the event off until this call has returned, as it would be for a movie
        // that is not cached.
        _loading = Runtime::timers().once(0, [this] { dispatchEvent(Event(Event::COMPLETE)); });
    } else {
        _loading = loadMovie(path, [this, path](Movie movie) { onLoaded(path, std::move(movie)); });
    }
}

void SwfPackage::onLoaded(const std::string& path, Movie movie) {
    _movie = std::make_shared<const Movie>(std::move(movie));
    // A movie with an error is kept here but not cached, so the next load of the path tries the
    // file again.
    if (!_movie->error.empty()) {
        debugLog(_movie->error);
    } else {
        if (Platform::isAppStore()) {
            cachedMovies[path] = _movie;
        }
        if (Configuration::debugShowLoadMessages) {
            debugLog("Loaded", path);
        }
    }
    dispatchEvent(Event(Event::COMPLETE));
}

void SwfPackage::dispose() {
    if (!Platform::isAppStore()) {
        _loading.cancel();
        _movie.reset();
    }
}

void SwfPackage::clearCache() {
    cachedMovies.clear();
}

SharedBitmapData SwfPackage::pixelsOf(const std::string& id) const {
    if (_movie) {
        // PNG wins when both exist: id 7 looks for `7::png`, then `7::jpg`.
        for (const char* ending : {"::png", "::jpg"}) {
            if (const auto picture = _movie->pictures.find(id + ending); picture != _movie->pictures.end()) {
                return picture->second;
            }
        }
    }
    return nullptr;
}

} // namespace quorvane
