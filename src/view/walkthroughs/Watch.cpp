#include "view/walkthroughs/Watch.h"

#include "generated/screens/screens.h"
#include "view/walkthroughs/WalkthroughVideo.h"

#include <memory>
#include <utility>

namespace quorvane {

Watch::Watch(Menu& menu, int level) : ViewManager(menu), _level(level) {
    auto& screen = createView<WatchScreen>(menu.menuPackage());
    registerButton(screen.watchButton, [this] { onWatchButtonClick(); });
    registerButton(screen.laterButton, actionRemoveMyView());
}

void Watch::onWatchButtonClick() {
    auto video = std::make_unique<WalkthroughVideo>(menu(), _level);
    // Whoever closes the video wants to get back to the level, not to the offer.
    registerButton(video->closeButton(), actionRemoveMyView());
    addNewViewMenu(std::move(video));
}

} // namespace quorvane
