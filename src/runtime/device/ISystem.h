// The small favours of the operating system: the log, languages, links, the clipboard and the screen mode.
#pragma once

#include "runtime/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace quorvane {

/// A web page shown over the stage for as long as this object lives.
class IWebView {
public:
    virtual ~IWebView() = default;

    /// In stage coordinates.
    virtual void setViewport(const Rectangle& viewport) = 0;
};

class ISystem {
public:
    virtual ~ISystem() = default;

    virtual void log(const std::string& line) = 0;

    /// Whether the debug shortcuts are to work.
    virtual bool isDebugger() const = 0;
    virtual bool hasFileAccess() const = 0;

    /// Tags such as "pt-BR", the most wanted first. Never empty.
    virtual std::vector<std::string> preferredLanguages() const = 0;

    /// Opens the address in the system's browser. False when the system refuses.
    virtual bool openUrl(const std::string& url) = 0;
    /// Never null.
    virtual std::unique_ptr<IWebView> openWebView(const std::string& url) = 0;

    virtual void setClipboardText(const std::string& text) = 0;

    virtual bool supportsImmersiveMode() const = 0;
    virtual void enterImmersiveMode() = 0;

    /// From 0 up to but excluding 1.
    virtual double random() = 0;
};

} // namespace quorvane
