// Promotes one other game of the maker, picked at random each time.
#pragma once

#include "menu/ViewManager.h"
#include "moreGames/GameIcon.h"

#include <vector>

namespace quorvane {

class MoreGamesScreen;

class MoreGames : public ViewManager {
public:
    explicit MoreGames(Menu& menu);

private:
    void onFetchMoreGamesIcons(std::vector<GameIcon> gameIcons);
    void onFeatureGameButtonClick() const;

    MoreGamesScreen& _screen;
    /// Empty until the catalogue has answered.
    std::vector<GameIcon> _gameIcons;
};

} // namespace quorvane
