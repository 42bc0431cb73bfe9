// Keeps the catalogue of the maker's other games up to date, and picks games from it for the menus to promote.
#pragma once

#include "moreGames/CatalogueStore.h"
#include "moreGames/CatalogueSync.h"
#include "moreGames/GameIcon.h"
#include "runtime/events/EventDispatcher.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class GameIconManagerEvent : public Event {
public:
    /// A newer catalogue has replaced the one in use.
    static constexpr std::string_view SYNC = "sync";

    using Event::Event;
};

class GameIconManager : public EventDispatcher {
public:
    static GameIconManager& shared();
    /// Ends a running sync and forgets everything, as at the end of a run.
    static void reset();

    void init(std::string fileName);
    /// Works in the background. The address ends with "/"; an empty one fetches nothing.
    void sync(const std::string& baseAddress, std::string ownGameId);
    bool isSyncing() const { return _sync && _sync->isRunning(); }

    // Both pickers call back once their pictures are decoded, and at once if there are none to decode.

    /// Never calls back when the store features no game.
    Handle getFeaturedGameIcon(std::function<void(GameIcon)> callback) const;
    /// Gives `count` different games other than this one, and blank icons when the candidates run out.
    Handle getMoreGamesIcons(std::function<void(std::vector<GameIcon>)> callback, std::size_t count = 2) const;

private:
    const CatalogueStore& store() const;

    std::optional<CatalogueStore> _store;
    std::string _ownGameId;
    std::unique_ptr<CatalogueSync> _sync;
};

} // namespace quorvane
