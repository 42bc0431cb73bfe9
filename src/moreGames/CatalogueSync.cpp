/*
 * Downloads the catalogue and then each game's icon and optional title as a chain of callbacks,
 * one request at a time. The constructor starts the chain, and onCatalogue goes on only for a
 * version newer than the store's. From there fetchNextGame is called again after each game until
 * finish hands the collected files to the store.
 */
#include "moreGames/CatalogueSync.h"

#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "util/FileUtility.h"

#include <utility>

namespace quorvane {

CatalogueSync::CatalogueSync(CatalogueStore store, std::string baseAddress, std::function<void()> onReplaced)
    : _store(std::move(store)), _baseAddress(std::move(baseAddress)), _onReplaced(std::move(onReplaced)) {
    fetch(_store.fileName(), [this](const Bytes& xml) { onCatalogue(toText(xml)); });
}

void CatalogueSync::fetch(const std::string& relativeAddress, Receiver receiver) {
    const auto onError = [this](const std::string& error) {
        _isRunning = false;
        debugLog(error);
    };
    const auto onComplete = [this, onError, receiver = std::move(receiver)](const Bytes& content) {
        _totalBytes += content.size();
        // The sum runs over the whole chain: exactly 33,554,432 bytes still pass, one more ends
        // the run before the receiver sees the content.
        if (_totalBytes > MAXIMUM_TOTAL_BYTES) {
            onError("The catalogue and its pictures are too large: " + _baseAddress);
            return;
        }
        // Cleared before the receiver runs, because the receiver may start the next fetch, which
        // sets it again.
        _isRunning = false;
        receiver(content);
    };
    _isRunning = true;
    _request = Runtime::downloads().fetch(_baseAddress + relativeAddress, {onComplete, onError});
}

void CatalogueSync::fetchPicture(const std::string& relativeAddress, Receiver receiver) {
    fetch(relativeAddress, [this, relativeAddress, receiver = std::move(receiver)](const Bytes& picture) {
        debugLog("Downloaded " + _baseAddress + relativeAddress + ".");
        receiver(picture);
    });
}

void CatalogueSync::onCatalogue(std::string xml) {
    if (!FileUtility::isSupported()) {
        return;
    }
    std::optional<Catalogue> catalogue = Catalogue::parse(xml);
    if (!catalogue) {
        debugLog("The catalogue is not XML:", _baseAddress + _store.fileName());
        return;
    }
    const Catalogue inUse = _store.catalogueInUse();
    if (!catalogue->isNewerThan(inUse)) {
        debugLog("XML is up to date.");
        return;
    }
    debugLog("New version of XML available.");
    debugLog("Old version:", inUse.version);
    debugLog("New version:", catalogue->version);
    debugLog("Downloading new content...");
    _catalogue = std::move(*catalogue);
    _download.xml = std::move(xml);
    fetchNextGame();
}

void CatalogueSync::fetchNextGame() {
    if (_download.directories.size() == _catalogue.games.size()) {
        finish();
        return;
    }
    // The number of collected directories is also the next index: with 2 collected, games[2]
    // follows. The captured reference stays valid because _catalogue no longer changes once the
    // pictures are being fetched.
    const CatalogueGame& game = _catalogue.games[_download.directories.size()];
    fetchPicture(game.iconLink, [this, &game](const Bytes& icon) {
        _download.directories.push_back({game.id, icon, std::nullopt});
        if (!game.titleLink) {
            fetchNextGame();
            return;
        }
        fetchPicture(*game.titleLink, [this](const Bytes& title) {
            _download.directories.back().title = title;
            fetchNextGame();
        });
    });
}

void CatalogueSync::finish() {
    debugLog("Downloading complete!");
    debugLog("---");
    // The exchange empties _download, and the temporary is gone before _onReplaced runs, so the
    // pictures no longer take up memory then.
    if (_store.replace(std::exchange(_download, {}))) {
        _onReplaced();
    }
}

} // namespace quorvane
