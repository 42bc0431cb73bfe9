/*
 * Offers the video link on a screen whose life on the stage governs the rest. Being added starts
 * the resize listener and, on the App Store platform, opens the web view; being removed ends both.
 * `handleResizing` fits the web view and the close button to the current screen size.
 */
#include "view/walkthroughs/WalkthroughVideo.h"

#include "core/Configuration.h"
#include "escapes/Quests.h"
#include "generated/screens/screens.h"
#include "runtime/Runtime.h"
#include "util/Platform.h"

namespace quorvane {

WalkthroughVideo::WalkthroughVideo(Menu& menu, int /*level*/)
    : ViewManager(menu), _videoLink(Quests::getActiveQuestVideoLink()),
      _screen(createView<WalkthroughVideoScreen>(menu.menuPackage())),
      _originalCloseButtonPosition(_screen.closeButton.position()) {
    keep(_screen.addEventListener(Event::ADDED_TO_STAGE, [this] { onAddedToStage(); }));
    keep(_screen.addEventListener(Event::REMOVED_FROM_STAGE, [this] { onRemovedFromStage(); }));
    registerButton(_screen.closeButton, actionRemoveMyView());
    registerButton(_screen.watchVideoButton, actionOpenLink(_videoLink));
    _screen.watchVideoButton.setVisible(Platform::isAndroid());
}

Sprite& WalkthroughVideo::closeButton() const {
    return _screen.closeButton;
}

void WalkthroughVideo::onAddedToStage() {
    _resizeListener = Runtime::stage().addEventListener(Event::RESIZE, [this] { handleResizing(); });
    if (Platform::isAppStore()) {
        _videoView = Runtime::system().openWebView(_videoLink);
    }
    // The listener reports later resizes only, so the first layout is done by hand.
    handleResizing();
}

void WalkthroughVideo::onRemovedFromStage() {
    _resizeListener.cancel();
    _videoView.reset();
}

void WalkthroughVideo::handleResizing() {
    const Sprite& layer = menu().viewMenu();
    if (_videoView) {
        // A web view lies over the stage, so it has to leave the close button's strip free.
        const double strip = layer.scaleX() * _screen.closeButton.width();
        _videoView->setViewport(
            {0, 0, Configuration::screenWidth - strip, static_cast<double>(Configuration::screenHeight)});
    }
    // Half of the surplus over the game's size shifts the button: 100 units more in width move it
    // 50 to the right, 100 more in height move it 50 up. Counting from the original position keeps
    // repeated resizes from adding up.
    const Rectangle visible = layer.scrollRect().value_or(Rectangle());
    _screen.closeButton.setPosition(
        {_originalCloseButtonPosition.x + (visible.width - Configuration::gameWidth) / 2,
         _originalCloseButtonPosition.y - (visible.height - Configuration::gameHeight) / 2});
}

} // namespace quorvane
