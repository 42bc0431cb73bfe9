/*
 * Keeps downloaded catalogue files under the storage directory and looks files up across up to
 * three places. A replacement runs through replace, which clears leftovers with tidyUp, writes the
 * download with stage and calls tidyUp again to move it into place. The disk is the only record of
 * progress: tidyUp and findFile both decide by whether the staging directory holds a catalogue
 * file. Lookups go through findFile, so they give the same answers before, during and after the
 * move.
 */
#include "moreGames/CatalogueStore.h"

#include "runtime/Log.h"
#include "util/FileUtility.h"
#include "util/Platform.h"

#include <utility>

namespace quorvane {

namespace {

constexpr const char* DIRECTORY = "IconsForOtherGames";

IFiles& files() {
    return FileUtility::safeFile();
}

std::string downloadDirectory() {
    return FileUtility::storageDirectory() + "/" + DIRECTORY;
}

// A sibling of the download directory, "IconsForOtherGames.new" beside "IconsForOtherGames", so
// that a single rename can put it in place.
std::string stagingDirectory() {
    return downloadDirectory() + ".new";
}

// Turns a failed read or a text that is not XML into the empty catalogue, so callers need no error
// path.
Catalogue readCatalogue(const std::string& path) {
    try {
        if (std::optional<Catalogue> catalogue = Catalogue::parse(FileUtility::readTextFromFile(path))) {
            return std::move(*catalogue);
        }
        debugLog("The catalogue is not XML:", path);
    } catch (const FileError& error) {
        debugLog("Reading the catalogue failed:", error.what());
    }
    return {};
}

void stagePicture(const std::string& id, std::string_view file, const Bytes& content) {
    const std::string relativePath = id + "/" + std::string(file);
    files().write(stagingDirectory() + "/" + relativePath, content);
    debugLog("Saved " + relativePath + ".");
}

} // namespace

CatalogueStore::CatalogueStore(std::string fileName) : _fileName(std::move(fileName)) {}

Catalogue CatalogueStore::catalogueInUse() const {
    const std::optional<std::string> path = findFile(_fileName);
    return path ? readCatalogue(*path) : Catalogue();
}

std::optional<std::string> CatalogueStore::findPicture(const std::string& id, std::string_view file) const {
    return isDirectoryName(id) ? findFile(id + "/" + std::string(file)) : std::nullopt;
}

bool CatalogueStore::replace(const DownloadedIcons& download) const {
    // Leftovers of an earlier attempt must go first, or their pictures would mix with the new
    // ones.
    if (!tidyUp()) {
        return false;
    }
    bool isReplaced = true;
    try {
        stage(download);
    } catch (const FileError& error) {
        debugLog("Saving the downloaded catalogue failed:", error.what());
        isReplaced = false;
    }
    // After a success this moves the files into place, after a failure it removes the partial
    // ones. Its result does not change the answer, since findFile already reads a completed
    // staging directory.
    tidyUp();
    return isReplaced;
}

bool CatalogueStore::tidyUp() const {
    if (!FileUtility::isSupported() || !files().exists(stagingDirectory())) {
        return true;
    }
    try {
        if (files().exists(catalogueIn(stagingDirectory()))) {
            removeOldContent();
            moveStagedContent();
        }
        files().remove(stagingDirectory());
        return true;
    } catch (const FileError& error) {
        debugLog("Putting the downloaded catalogue in place failed:", error.what());
        return false;
    }
}

bool CatalogueStore::isDirectoryName(const std::string& id) const {
    // An id becomes a path component that is also removed and renamed. An empty one or "." would
    // mean the whole download directory, ".." its parent, and _fileName would clash with the
    // catalogue file.
    return !id.empty() && id != "." && id != ".." && id != _fileName && id.find_first_of("/\\") == std::string::npos;
}

std::string CatalogueStore::catalogueIn(const std::string& directory) const {
    return directory + "/" + _fileName;
}

std::optional<std::string> CatalogueStore::findFile(const std::string& relativePath) const {
    if (!FileUtility::isSupported()) {
        return std::nullopt;
    }
    std::vector<std::string> directories = {downloadDirectory(), Platform::resolvePath(DIRECTORY)};
    if (files().exists(catalogueIn(stagingDirectory()))) {
        directories.insert(directories.begin(), stagingDirectory());
    }
    // The first hit wins, file by file: a picture already moved out of staging is found in the
    // download directory, and one in neither comes from the shipped copy.
    for (const std::string& directory : directories) {
        if (std::string path = directory + "/" + relativePath; files().exists(path)) {
            return path;
        }
    }
    return std::nullopt;
}

void CatalogueStore::stage(const DownloadedIcons& download) const {
    debugLog("Saving downloaded content...");
    for (const IconDirectory& directory : download.directories) {
        if (!isDirectoryName(directory.name)) {
            continue;
        }
        stagePicture(directory.name, ICON_FILE, directory.icon);
        if (directory.title) {
            stagePicture(directory.name, TITLE_FILE, *directory.title);
        }
    }
    // If writing a picture throws, this line is not reached, and tidyUp then discards the staging
    // directory.
    FileUtility::writeTextToFile(download.xml, catalogueIn(stagingDirectory()));
    debugLog("Saved " + _fileName + ".");
    debugLog("Saving complete!");
    debugLog("---");
}

// The old catalogue file goes before any new directory arrives, so a second attempt cannot take one of those for old.
void CatalogueStore::removeOldContent() const {
    const std::string oldCatalogue = catalogueIn(downloadDirectory());
    if (!files().exists(oldCatalogue)) {
        return;
    }
    debugLog("Removing old content...");
    for (const CatalogueGame& game : readCatalogue(oldCatalogue).games) {
        const std::string directory = downloadDirectory() + "/" + game.id;
        if (isDirectoryName(game.id) && files().exists(directory)) {
            files().remove(directory);
            debugLog("Removed contents of", game.id, "directory.");
        }
    }
    // Removed last, because it is the list of directories to delete: an interrupted removal can
    // start over from it.
    files().remove(oldCatalogue);
    debugLog("Removed " + _fileName + ".");
    debugLog("Removing complete!");
    debugLog("---");
}

void CatalogueStore::moveStagedContent() const {
    if (!files().exists(downloadDirectory())) {
        files().rename(stagingDirectory(), downloadDirectory());
        return;
    }
    const std::string newCatalogue = catalogueIn(stagingDirectory());
    for (const CatalogueGame& game : readCatalogue(newCatalogue).games) {
        const std::string staged = stagingDirectory() + "/" + game.id;
        // Skips what an earlier, interrupted attempt has moved; removing its target again would
        // delete the new pictures.
        if (isDirectoryName(game.id) && files().exists(staged)) {
            const std::string target = downloadDirectory() + "/" + game.id;
            files().remove(target);
            files().rename(staged, target);
        }
    }
    // Moving the catalogue file ends the preference for staging, so the pictures have to be moved
    // before it.
    files().rename(newCatalogue, catalogueIn(downloadDirectory()));
}

} // namespace quorvane
