/*
 * Picks random games from the catalogue in use and fills in their pictures, while a CatalogueSync
 * may replace that catalogue. Both pickers read the catalogue afresh on each call, draw ids with
 * takeRandom, build blank icons with describe and pass the picture files to decode. init has to
 * come before sync and the pickers, which assert that there is a store.
 */
#include "moreGames/GameIconManager.h"

#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/pictures/PictureDecoder.h"
#include "runtime/pictures/PictureLoader.h"
#include "util/Assert.h"
#include "util/Platform.h"

#include <algorithm>
#include <utility>

namespace quorvane {

namespace {

/// A file to decode, and the picture that is to show it.
struct PendingPicture {
    std::string path;
    Bitmap* picture;
};

std::unique_ptr<GameIconManager>& instance() {
    static std::unique_ptr<GameIconManager> manager;
    return manager;
}

// Removes the drawn id, so that repeated calls work through the list. The list must not be empty,
// and random() must stay below 1: with 3 ids, 0.5 gives 1.5, which is cut to position 1.
std::string takeRandom(std::vector<std::string>& ids) {
    const auto position = static_cast<std::ptrdiff_t>(Runtime::system().random() * static_cast<double>(ids.size()));
    std::string id = std::move(ids[static_cast<std::size_t>(position)]);
    ids.erase(ids.begin() + position);
    return id;
}

GameIcon describe(const Catalogue& catalogue, const std::string& id) {
    const CatalogueGame* game = catalogue.find(id);
    GameIcon icon;
    // On other platforms the link keeps its default "#". Here an unknown id gives an empty link
    // instead.
    if (Platform::isAndroid() || Platform::isAppStore()) {
        icon.link = game ? game->storeLink : "";
    }
    if (catalogue.hasTitleTexts) {
        icon.titleText = game ? game->titleText : "";
    }
    return icon;
}

/// A picture whose file cannot be decoded stays as it is. `onComplete` must keep the pictures alive.
Handle decode(std::vector<PendingPicture> pending, std::function<void()> onComplete) {
    // With nothing to decode, the callback runs before the caller receives its handle, which is
    // then inactive.
    if (pending.empty()) {
        onComplete();
        return {};
    }
    std::vector<PictureJob> jobs;
    jobs.reserve(pending.size());
    for (const PendingPicture& entry : pending) {
        // Each job takes its own copy of the path and of the file service, so it does not depend
        // on this call's local variables.
        jobs.emplace_back([files = Runtime::files(), path = entry.path] { return decodePicture(files->read(path)); });
    }
    return loadPictures(std::move(jobs), [pending = std::move(pending), onComplete = std::move(onComplete)](
                                             const std::vector<LoadedPicture>& results) {
        for (std::size_t index = 0; index < results.size(); ++index) {
            if (results[index].pixels) {
                pending[index].picture->setBitmapData(results[index].pixels);
            } else {
                debugLog("Decoding", pending[index].path, "failed:", results[index].error);
            }
        }
        onComplete();
    });
}

} // namespace

GameIconManager& GameIconManager::shared() {
    if (!instance()) {
        instance() = std::make_unique<GameIconManager>();
    }
    return *instance();
}

void GameIconManager::reset() {
    instance().reset();
}

void GameIconManager::init(std::string fileName) {
    // The result can be ignored: if tidying fails, the store still finds the right files, and its
    // next tidyUp tries again.
    _store.emplace(std::move(fileName)).tidyUp();
}

void GameIconManager::sync(const std::string& baseAddress, std::string ownGameId) {
    Assert(_store.has_value(), "Call init before sync!");
    // Kept even when the address is empty, because getMoreGamesIcons uses it to leave out this
    // game.
    _ownGameId = std::move(ownGameId);
    if (!baseAddress.empty()) {
        _sync = std::make_unique<CatalogueSync>(
            store(), baseAddress, [this] { dispatchEvent(GameIconManagerEvent(GameIconManagerEvent::SYNC)); });
    }
}

Handle GameIconManager::getFeaturedGameIcon(std::function<void(GameIcon)> callback) const {
    Catalogue catalogue = store().catalogueInUse();
    if (catalogue.featuredGames.empty()) {
        return {};
    }
    const std::string id = takeRandom(catalogue.featuredGames);
    // Shared because GameIcon can only be moved while std::function needs a copyable callable. The
    // callback's copy also keeps alive the bitmaps that the pending entries point to.
    const auto icon = std::make_shared<GameIcon>(describe(catalogue, id));

    std::vector<PendingPicture> pending;
    if (const auto path = store().findPicture(id, CatalogueStore::ICON_FILE)) {
        pending.push_back({*path, icon->icon.get()});
    }
    if (const auto path = store().findPicture(id, CatalogueStore::TITLE_FILE)) {
        pending.push_back({*path, icon->title.get()});
    }
    return decode(std::move(pending), [icon, callback = std::move(callback)] { callback(std::move(*icon)); });
}

Handle GameIconManager::getMoreGamesIcons(std::function<void(std::vector<GameIcon>)> callback,
                                          std::size_t count) const {
    const Catalogue catalogue = store().catalogueInUse();
    std::vector<std::string> candidates = catalogue.moreGames;
    if (candidates.empty()) {
        // An empty id stands in for a missing list, so the first icon still goes through describe;
        // findPicture rejects that id, and the icon stays blank.
        candidates.emplace_back();
    }
    if (!_ownGameId.empty()) {
        std::erase(candidates, _ownGameId);
    }

    // The icons are listed in the order in which they are ready: those without a file to decode come first.
    const auto icons = std::make_shared<std::vector<GameIcon>>();
    std::vector<PendingPicture> pending;
    while (icons->size() < count) {
        GameIcon icon;
        std::optional<std::string> path;
        if (!candidates.empty()) {
            const std::string id = takeRandom(candidates);
            icon = describe(catalogue, id);
            path = store().findPicture(id, CatalogueStore::ICON_FILE);
        }
        if (path) {
            // The pointer is taken before the move empties icon. It stays valid when the vector
            // shifts or grows, because the bitmap itself lives on the heap.
            pending.push_back({*path, icon.icon.get()});
            icons->push_back(std::move(icon));
        } else {
            // Icons with a file form the tail of the list, as long as pending. Drawing A with a
            // file, B without and C with one gives A, then B A, then B A C.
            icons->insert(icons->end() - std::ssize(pending), std::move(icon));
        }
    }
    return decode(std::move(pending), [icons, callback = std::move(callback)] { callback(std::move(*icons)); });
}

const CatalogueStore& GameIconManager::store() const {
    Assert(_store.has_value(), "Call init before asking for games!");
    return *_store;
}

} // namespace quorvane
