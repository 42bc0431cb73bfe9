// An operating system that does what the test sets, and notes what it is asked for.
#pragma once

#include "runtime/device/ISystem.h"

#include <optional>

namespace quorvane {

class FakeSystem : public ISystem {
public:
    struct WebPage {
        std::string url;
        Rectangle viewport;
    };

    std::vector<std::string> languages{"en-GB"};
    bool debugger = false;
    bool fileAccess = true;
    bool refusesUrls = false;
    bool immersiveModeSupported = false;

    std::vector<std::string> logLines;
    std::vector<std::string> openedUrls;
    /// The web view that is open now.
    std::optional<WebPage> webPage;
    std::string clipboard;
    int immersiveModeRequests = 0;

    /// Whether some line of the log contains the text.
    bool logged(std::string_view text) const;

    void log(const std::string& line) override { logLines.push_back(line); }
    bool isDebugger() const override { return debugger; }
    bool hasFileAccess() const override { return fileAccess; }
    std::vector<std::string> preferredLanguages() const override { return languages; }
    bool openUrl(const std::string& url) override;
    std::unique_ptr<IWebView> openWebView(const std::string& url) override;
    void setClipboardText(const std::string& text) override { clipboard = text; }
    bool supportsImmersiveMode() const override { return immersiveModeSupported; }
    void enterImmersiveMode() override { ++immersiveModeRequests; }
    /// The same evenly spread numbers in every run.
    double random() override;

private:
    double _lastRandom = 0;
};

} // namespace quorvane
