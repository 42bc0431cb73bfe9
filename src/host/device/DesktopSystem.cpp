#include "host/device/DesktopSystem.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <random>
#include <sstream>
#include <thread>

namespace quorvane {

namespace {

std::string environmentValue(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

std::string messageLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string locale = environmentValue(variable); !locale.empty()) {
            return locale;
        }
    }
    return "";
}

/// "pt_BR.UTF-8" gives "pt-BR".
std::string languageTag(const std::string& locale) {
    std::string tag = locale.substr(0, locale.find_first_of(".@"));
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag;
}

/// The opener would take anything else for a file or for one of its own options.
bool startsWithAScheme(const std::string& url) {
    return !url.empty() && std::isalpha(static_cast<unsigned char>(url[0])) && url.find("://") != std::string::npos;
}

class PageInTheBrowser : public IWebView {
public:
    void setViewport(const Rectangle& /*viewport*/) override {}
};

} // namespace

void DesktopSystem::log(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

bool DesktopSystem::isDebugger() const {
    return IS_DEBUG_BUILD == 1;
}

std::vector<std::string> DesktopSystem::preferredLanguages() const {
    std::vector<std::string> tags;
    std::istringstream locales(environmentValue("LANGUAGE") + ":" + messageLocale());
    for (std::string locale; std::getline(locales, locale, ':');) {
        if (const std::string tag = languageTag(locale); !tag.empty() && tag != "C" && tag != "POSIX") {
            tags.push_back(tag);
        }
    }
    if (tags.empty()) {
        tags.emplace_back("en");
    }
    return tags;
}

bool DesktopSystem::openUrl(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t opener = 0;
    if (!startsWithAScheme(url) ||
        posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        return false;
    }
    // The opener may last as long as the browser, and must not linger as a zombie afterwards.
    std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
    return true;
}

std::unique_ptr<IWebView> DesktopSystem::openWebView(const std::string& url) {
    if (!url.empty() && !openUrl(url)) {
        log("Cannot open " + url);
    }
    return std::make_unique<PageInTheBrowser>();
}

void DesktopSystem::setClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        log(std::string("Cannot write to the clipboard: ") + SDL_GetError());
    }
}

double DesktopSystem::random() {
    static std::mt19937 generator(std::random_device{}());
    return std::uniform_real_distribution()(generator);
}

} // namespace quorvane
