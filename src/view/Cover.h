// The main menu: Play or Continue, the options, and a badge for the featured game.
#pragma once

#include "menu/ViewManager.h"
#include "moreGames/GameIcon.h"
#include "runtime/Bytes.h"

#include <optional>

namespace quorvane {

class CoverScreen;

class Cover : public ViewManager {
public:
    explicit Cover(Menu& menu);

    /// The way into a level. A stored replay takes it to where the player left off.
    static void showRoom(ViewManager& viewManager, int level, std::optional<Bytes> replay = {});

    /// For the first main menu of a run.
    void fadeIn();

private:
    void onPlay();
    void onContinue();
    void onOutNowButtonClick() const;
    void changeFeaturedGameIcon();
    void onFetchFeaturedGameIcon(GameIcon gameIcon);

    CoverScreen& _screen;
    std::optional<GameIcon> _gameIcon;
    Handle _iconRequest;
    Handle _syncListener;
};

} // namespace quorvane
