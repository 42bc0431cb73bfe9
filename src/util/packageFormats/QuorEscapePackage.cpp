/*
 * Reads a package file, has its pictures decoded and announces `Event::COMPLETE`. `load` turns the
 * assets into jobs in file order, `onDecoded` stores the results, and `pixelsOf` looks them up by
 * position. A file that gives no assets goes the same way with an empty job list.
 */
#include "util/packageFormats/QuorEscapePackage.h"

#include "runtime/Log.h"
#include "runtime/pictures/PictureDecoder.h"
#include "util/FileUtility.h"
#include "util/Text.h"
#include "util/packageFormats/QuorEscapeFormat.h"

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

/// Logs why, when there are none.
std::vector<AssetInfo> readAssets(const std::string& path) {
    try {
        auto assets = readQuorEscapeAssets(FileUtility::safeFileStream().read(path));
        if (assets && !assets->empty()) {
            return std::move(*assets);
        }
        debugLog(path + ":", assets ? "the package holds no picture" : "the package is cut short");
    } catch (const FileError& error) {
        debugLog(error.what());
    }
    return {};
}

} // namespace

void QuorEscapePackage::load(const std::string& path) {
    std::vector<PictureJob> jobs;
    for (AssetInfo& asset : readAssets(path)) {
        // The job owns its asset, since the list from `readAssets` is gone after the loop.
        jobs.emplace_back([asset = std::move(asset)] { return decodePicture(asset.color_data, asset.mask_data); });
    }
    _loading = loadPictures(
        std::move(jobs), [this, path](std::vector<LoadedPicture> pictures) { onDecoded(path, std::move(pictures)); });
}

void QuorEscapePackage::onDecoded(const std::string& path, std::vector<LoadedPicture> pictures) {
    _pictures = std::move(pictures);
    // The search stops at the first picture without pixels, so several failures still make one log
    // line.
    if (const auto failed = std::ranges::find(_pictures, SharedBitmapData(), &LoadedPicture::pixels);
        failed != _pictures.end()) {
        debugLog(path + ": picture", std::to_string(failed - _pictures.begin()) + ":", failed->error);
    }
    dispatchEvent(Event(Event::COMPLETE));
}

void QuorEscapePackage::dispose() {
    _loading.cancel();
    _pictures.clear();
}

SharedBitmapData QuorEscapePackage::pixelsOf(const std::string& id) const {
    // A parsed 2.9 selects position 2, and -0.5 becomes 0. The range is checked on the double,
    // because casting a value that does not fit would be undefined.
    const double position = std::trunc(parseNumber(id).value_or(0));
    if (position < 0 || position >= static_cast<double>(_pictures.size())) {
        return nullptr;
    }
    return _pictures[static_cast<std::size_t>(position)].pixels;
}

} // namespace quorvane
