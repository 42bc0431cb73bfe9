/*
 * Matches the pictures of a directory with the objects of a scene and gathers every mismatch into
 * one error. readArt lists the files as unclaimed, and each laid-out picture object then takes its
 * own out of that set. Files of documents without a layout are excused, and whatever remains is
 * reported as stray. The result also lists the paths whose change calls for a new build.
 */
#include "exporter/Art.h"

#include "exporter/PictureSize.h"

#include <set>
#include <stdexcept>

namespace quorvane::exporter {
namespace {

namespace fs = std::filesystem;

// A directory's time changes when an entry appears in it, which is how the build notices art that is not there yet.
fs::path nearestExisting(fs::path path) {
    // The path must be absolute: it then ends at the root, which exists. A relative path could
    // shrink to an empty one, which is its own parent, and the loop would never end.
    while (!fs::exists(path)) {
        path = path.parent_path();
    }
    return path;
}

std::set<fs::path> picturesIn(const fs::path& directory) {
    std::set<fs::path> files;
    // A missing directory counts as one without pictures. Masks are found too, since the extension
    // of "a.mask.png" is ".png". The set keeps the files sorted, which keeps reports in a steady
    // order.
    if (fs::is_directory(directory)) {
        for (const auto& entry : fs::directory_iterator(directory)) {
            const fs::path& file = entry.path();
            if (file.extension() == ".jpg" || file.extension() == ".png") {
                files.insert(file);
            }
        }
    }
    return files;
}

/// Takes the asset's files out of `unclaimed`.
PictureFiles claimPicture(const fs::path& stem, std::set<fs::path>& unclaimed) {
    const auto claim = [&](const char* ending) {
        // The ending is appended, not swapped in, so an asset id that contains a dot stays whole.
        const fs::path file = stem.string() + ending;
        return unclaimed.erase(file) > 0 ? file : fs::path();
    };
    // The JPEG wins. With a.jpg, a.mask.png and a.png, the first two are claimed and a.png is left
    // over as a stray. A mask beside a lone PNG is left over as well.
    if (const auto jpeg = claim(".jpg"); !jpeg.empty()) {
        return {jpeg, claim(".mask.png")};
    }
    return {claim(".png"), {}};
}

/// Pictures may land before their document's layout does.
void excuseEarlyPictures(const Scene& scene, const Art& art, const fs::path& directory, std::set<fs::path>& unclaimed) {
    for (const Document& document : scene.documents) {
        for (const Object& object : document.objects) {
            // Pictures already taken are skipped. Claiming a second time would quietly remove a
            // leftover PNG that should be reported.
            if (object.kind == Kind::Picture && !art.pictures.contains(object.assetId)) {
                claimPicture(directory / object.assetId, unclaimed);
            }
        }
    }
}

/// Empty when nothing is wrong.
std::string faultOf(const PictureFiles& files, const fs::path& stem) {
    if (files.colour.empty()) {
        return stem.string() + ".jpg or .png is missing";
    }
    const auto size = pictureSizeOf(files.colour);
    if (!size) {
        return files.colour.string() + " is not a picture of its type";
    }
    // The colour file's size is known by now, so an unreadable mask, which has no size, also
    // counts as different.
    if (!files.mask.empty() && pictureSizeOf(files.mask) != size) {
        return files.mask.string() + " is not a PNG of its picture's size";
    }
    return {};
}

void throwIfAny(const std::vector<std::string>& problems) {
    std::string report;
    for (const auto& problem : problems) {
        report += (report.empty() ? "" : "\n") + problem;
    }
    if (!report.empty()) {
        throw std::runtime_error(report);
    }
}

} // namespace

Art readArt(const Scene& scene, const fs::path& directory) {
    const fs::path layoutFile = directory / "layout.json";
    std::vector<std::string> problems;
    auto unclaimed = picturesIn(directory);

    Art art;
    art.layout = readLayout(scene, layoutFile, problems);
    // If the layout file does not exist yet, its directory stands in for it.
    art.inputs = {nearestExisting(fs::absolute(directory)), nearestExisting(fs::absolute(layoutFile))};
    // Must be copied before the loop below, which removes files from the set.
    art.inputs.insert(art.inputs.end(), unclaimed.begin(), unclaimed.end());

    for (const Document& document : scene.documents) {
        for (const Object& object : document.objects) {
            // Documents without a layout wait for excuseEarlyPictures. An asset shown by several
            // objects is checked once, at the first of them; its entry is made even when faulty,
            // so a fault is not repeated.
            if (object.kind != Kind::Picture || !art.layout.contains(document.name) ||
                art.pictures.contains(object.assetId)) {
                continue;
            }
            const fs::path stem = directory / object.assetId;
            const auto& files = art.pictures[object.assetId] = claimPicture(stem, unclaimed);
            if (const auto fault = faultOf(files, stem); !fault.empty()) {
                problems.push_back(scene.file.string() + ":" + std::to_string(object.line) + ": " + document.name +
                                   "." + object.name + ": " + fault);
            }
        }
    }
    // Has to follow the loop, which decides what is taken, and precede the search for strays.
    excuseEarlyPictures(scene, art, directory, unclaimed);
    for (const fs::path& stray : unclaimed) {
        problems.push_back(stray.string() + ": no object of the layout shows this picture");
    }
    // Problems of the layout and of the pictures are thrown together, so one run shows them all.
    throwIfAny(problems);
    return art;
}

} // namespace quorvane::exporter
