// Leads to the video of the current quest: through the system's browser on Android, in a web view on AppStore.
#pragma once

#include "menu/ViewManager.h"
#include "runtime/device/ISystem.h"

#include <memory>
#include <string>

namespace quorvane {

class WalkthroughVideoScreen;

class WalkthroughVideo : public ViewManager {
public:
    /// The level is of no account: the quests alone decide the video.
    WalkthroughVideo(Menu& menu, int level);

    Sprite& closeButton() const;

private:
    void onAddedToStage();
    void onRemovedFromStage();
    void handleResizing();

    std::string _videoLink;
    WalkthroughVideoScreen& _screen;
    Point _originalCloseButtonPosition;
    std::unique_ptr<IWebView> _videoView;
    Handle _resizeListener;
};

} // namespace quorvane
