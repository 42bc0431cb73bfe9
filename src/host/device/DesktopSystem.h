// The favours of a Linux desktop.
#pragma once

#include "runtime/device/ISystem.h"

#include <string>
#include <string_view>

namespace quorvane {

class DesktopSystem : public ISystem {
public:
    /// The game's own video site, which the desktop answers from files: the default of the build setting.
    static constexpr std::string_view OWN_VIDEO_SITE = "dunmarrow://walkthrough";

    /// The walkthrough videos of the game's own video site lie in `videoFolder`, as `<video id>.webm`.
    explicit DesktopSystem(std::string videoFolder) : _videoFolder(std::move(videoFolder)) {}

    /// To standard error.
    void log(const std::string& line) override;
    /// True in a Debug build.
    bool isDebugger() const override;
    bool hasFileAccess() const override { return true; }
    /// From $LANGUAGE, then the first that is set of $LC_ALL, $LC_MESSAGES and $LANG.
    std::vector<std::string> preferredLanguages() const override;
    /// Through xdg-open. A link to the game's own video site opens the video's file instead, if it is there.
    bool openUrl(const std::string& url) override;
    /// The desktop has no web view, so the page goes to the browser.
    std::unique_ptr<IWebView> openWebView(const std::string& url) override;
    void setClipboardText(const std::string& text) override;
    bool supportsImmersiveMode() const override { return false; }
    void enterImmersiveMode() override {}
    double random() override;

private:
    /// Hands one argument to the opener, never through a shell.
    static bool open(const std::string& argument);
    bool openWalkthrough(std::string_view page) const;

    std::string _videoFolder;
};

} // namespace quorvane
