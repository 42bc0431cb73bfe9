/*
 * Promotes a game beside the buttons for going back and for rating. The promotion starts
 * transparent, and `onFetchMoreGamesIcons` fills it and fades it in once the icon manager answers.
 * The first entry of `_gameIcons` then gives both the picture and the link.
 */
#include "view/MoreGames.h"

#include "generated/screens/screens.h"
#include "moreGames/GameIconManager.h"
#include "util/Publisher.h"
#include "util/Utility.h"

#include <utility>

namespace quorvane {

MoreGames::MoreGames(Menu& menu) : ViewManager(menu), _screen(createView<MoreGamesScreen>(menu.menuPackage())) {
    registerButton(_screen.backButton, actionRemoveMyView());
    registerButton(_screen.rateNowButton, actionOpenLink(Publisher::rateGameLink()));
    registerButton(_screen.featuredGameButton, [this] { onFeatureGameButtonClick(); });

    _screen.featuredGameButton.setAlpha(0);
    keep(GameIconManager::shared().getMoreGamesIcons(
        [this](std::vector<GameIcon> gameIcons) { onFetchMoreGamesIcons(std::move(gameIcons)); }, 1));
}

void MoreGames::onFetchMoreGamesIcons(std::vector<GameIcon> gameIcons) {
    _gameIcons = std::move(gameIcons);
    _screen.featuredGameButton_icon.addChild(*_gameIcons.front().icon);
    fadeInPromotion(_screen.featuredGameButton);
}

void MoreGames::onFeatureGameButtonClick() const {
    // A click before the answer finds the list empty, where `front()` would be undefined.
    if (!_gameIcons.empty()) {
        Utility::openLink(_gameIcons.front().link);
    }
}

} // namespace quorvane
