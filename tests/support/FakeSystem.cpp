/*
 * Plays the operating system by writing requests into public fields that a test can inspect. An
 * open web view is tied to `webPage`: the returned view refers to that field and empties it when
 * destroyed.
 */
#include "support/FakeSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvane {

namespace {

class FakeWebView : public IWebView {
public:
    explicit FakeWebView(std::optional<FakeSystem::WebPage>& page) : _page(page) {}
    ~FakeWebView() override { _page.reset(); }

    // `value()` throws if the page is already gone.
    void setViewport(const Rectangle& viewport) override { _page.value().viewport = viewport; }

private:
    std::optional<FakeSystem::WebPage>& _page;
};

} // namespace

bool FakeSystem::logged(std::string_view text) const {
    return std::any_of(logLines.begin(), logLines.end(),
                       [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

bool FakeSystem::openUrl(const std::string& url) {
    // A refused address is not noted in `openedUrls`.
    if (!refusesUrls) {
        openedUrls.push_back(url);
    }
    return !refusesUrls;
}

std::unique_ptr<IWebView> FakeSystem::openWebView(const std::string& url) {
    webPage = WebPage{.url = url};
    return std::make_unique<FakeWebView>(webPage);
}

double FakeSystem::random() {
    // Steps by the golden ratio and keeps the fraction, so the results stay below 1 and start with
    // about 0.618, 0.236, 0.854.
    _lastRandom = std::fmod(_lastRandom + std::numbers::phi, 1.0);
    return _lastRandom;
}

} // namespace quorvane
