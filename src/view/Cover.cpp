/*
 * Runs the main menu: wires its buttons, shows Play or Continue according to progress, and keeps
 * the featured badge current. `changeFeaturedGameIcon` drops the old game, makes the badge
 * transparent and requests another; `onFetchFeaturedGameIcon` fills the badge and fades it in.
 * `_gameIcon` is therefore empty from a request until its answer, and a click on the badge does
 * nothing in that time.
 */
#include "view/Cover.h"

#include "generated/screens/screens.h"
#include "moreGames/GameIconManager.h"
#include "runtime/Runtime.h"
#include "save/Save.h"
#include "util/Platform.h"
#include "util/Utility.h"
#include "view/MoreGames.h"
#include "view/level/LevelFlow.h"
#include "view/level/Progress.h"
#include "view/options/MenuOptions.h"

#include <utility>

namespace quorvane {

namespace {

constexpr double FADE_IN_SECONDS = 0.5;

} // namespace

Cover::Cover(Menu& menu) : ViewManager(menu), _screen(createView<CoverScreen>(menu.menuPackage())) {
    // Opening either of the two sub-menus also asks for a new featured game, so the badge can
    // differ when the player comes back.
    const Action pickAnotherGame = [this] { changeFeaturedGameIcon(); };
    registerButton(_screen.playButton, [this] { onPlay(); });
    registerButton(_screen.continueButton, [this] { onContinue(); });
    registerButton(_screen.moreGamesButton, actionMultiple({actionAddNewViewMenu<MoreGames>(), pickAnotherGame}));
    registerButton(_screen.optionsButton, actionMultiple({actionAddNewViewMenu<MenuOptions>(), pickAnotherGame}));
    registerButton(_screen.outNowButton, [this] { onOutNowButtonClick(); });

    const bool canContinue = hasProgress();
    _screen.playButton.setVisible(!canContinue);
    _screen.continueButton.setVisible(canContinue);
    if (!Platform::isAmazon()) {
        _screen.moreGamesButton.setVisible(false);
        // Options moves into the place that the hidden button leaves free.
        _screen.optionsButton.setPosition(_screen.moreGamesButton.position());
    }
    _screen.outNowButton_icon.setVisible(false);

    _syncListener = GameIconManager::shared().addEventListener(GameIconManagerEvent::SYNC, [this] {
        _syncListener.cancel();
        changeFeaturedGameIcon();
    });
    changeFeaturedGameIcon();
}

void Cover::showRoom(ViewManager& viewManager, int level, std::optional<Bytes> replay) {
    viewManager.menu().levelFlow().enter(level, std::move(replay));
}

void Cover::fadeIn() {
    // The tween starts from the current alpha, so without this line a visible screen would have
    // nothing to fade.
    _screen.setAlpha(0);
    keep(Runtime::tweens().start(_screen, FADE_IN_SECONDS, {.alpha = 1}));
}

void Cover::onPlay() {
    showRoom(*this, 1);
}

void Cover::onContinue() {
    const int level = Save::isLevelFinished(1) ? 2 : 1;
    // The replay must belong to the level that is entered, so one number serves both calls.
    showRoom(*this, level, Save::getRoomReplayData(level));
}

void Cover::onOutNowButtonClick() const {
    if (_gameIcon) {
        Utility::openLink(_gameIcon->link);
    }
}

void Cover::changeFeaturedGameIcon() {
    // The new catalogue may feature nothing, and a badge that cannot be seen must not open the old game's link.
    _gameIcon.reset();
    Runtime::tweens().apply(_screen.outNowButton, {.alpha = 0});
    _iconRequest = GameIconManager::shared().getFeaturedGameIcon(
        [this](GameIcon gameIcon) { onFetchFeaturedGameIcon(std::move(gameIcon)); });
}

void Cover::onFetchFeaturedGameIcon(GameIcon gameIcon) {
    gameIcon.scaleIconForCoverScreen();
    gameIcon.icon->setName("#featuredIcon");
    // The badge's own icon, hidden by the constructor, still marks the place for the fetched one.
    gameIcon.icon->setPosition(_screen.outNowButton_icon.position());
    _screen.outNowButton.addChild(*gameIcon.icon);
    _screen.outNowButton_title.setText(gameIcon.titleText);
    // Moved last, because the lines above still use the icon and the title.
    _gameIcon = std::move(gameIcon);
    fadeInPromotion(_screen.outNowButton);
}

} // namespace quorvane
