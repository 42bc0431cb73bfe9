// The favours of a Linux desktop.
#pragma once

#include "runtime/device/ISystem.h"

namespace quorvane {

class DesktopSystem : public ISystem {
public:
    /// To standard error.
    void log(const std::string& line) override;
    /// True in a Debug build.
    bool isDebugger() const override;
    bool hasFileAccess() const override { return true; }
    /// From $LANGUAGE, then the first that is set of $LC_ALL, $LC_MESSAGES and $LANG.
    std::vector<std::string> preferredLanguages() const override;
    /// Through xdg-open.
    bool openUrl(const std::string& url) override;
    /// The desktop has no web view, so the page goes to the browser.
    std::unique_ptr<IWebView> openWebView(const std::string& url) override;
    void setClipboardText(const std::string& text) override;
    bool supportsImmersiveMode() const override { return false; }
    void enterImmersiveMode() override {}
    double random() override;
};

} // namespace quorvane
