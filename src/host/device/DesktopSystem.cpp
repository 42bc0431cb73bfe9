/*
 * Answers the game's requests to the desktop: logging, languages, web pages, the clipboard and
 * random numbers. An address under the game's own video site is turned into a local file, while
 * others must begin like a URL; both end in `open`, which starts the desktop's opener as a
 * separate process. `openWebView` takes the same path and returns a view that does nothing, since
 * the page is shown outside the game.
 */
#include "host/device/DesktopSystem.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>
#include <thread>

namespace quorvane {

namespace {

std::string environmentValue(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

// The first variable that is set and not empty wins, in the order in which POSIX ranks them.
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
    // The cast matters because `isalpha` is undefined for negative values, which a plain char may
    // hold.
    return !url.empty() && std::isalpha(static_cast<unsigned char>(url[0])) && url.find("://") != std::string::npos;
}

/// Eleven letters, figures, dashes and underscores: nothing that could climb out of the video folder.
bool isVideoId(std::string_view id) {
    constexpr std::size_t VIDEO_ID_LENGTH = 11;
    return id.size() == VIDEO_ID_LENGTH && std::ranges::all_of(id, [](char letter) {
               return std::isalnum(static_cast<unsigned char>(letter)) != 0 || letter == '-' || letter == '_';
           });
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
    // LANGUAGE may list several locales between colons, and the message locale follows as the last
    // choice. With LANGUAGE "de_AT:fr" and LANG "en_US.UTF-8" alone, the result is "de-AT", "fr",
    // "en-US". Empty entries are dropped below.
    std::istringstream locales(environmentValue("LANGUAGE") + ":" + messageLocale());
    for (std::string locale; std::getline(locales, locale, ':');) {
        if (const std::string tag = languageTag(locale); !tag.empty() && tag != "C" && tag != "POSIX") {
            tags.push_back(tag);
        }
    }
    // The list must never be empty, since `DesktopHost` takes its front without asking.
    if (tags.empty()) {
        tags.emplace_back("en");
    }
    return tags;
}

bool DesktopSystem::openUrl(const std::string& url) {
    // The slash has to follow at once, or a longer host name that merely begins the same would
    // count as the own site.
    if (url.starts_with(OWN_VIDEO_SITE) && url.size() > OWN_VIDEO_SITE.size() && url[OWN_VIDEO_SITE.size()] == '/') {
        return openWalkthrough(std::string_view(url).substr(OWN_VIDEO_SITE.size() + 1));
    }
    return startsWithAScheme(url) && open(url);
}

bool DesktopSystem::openWalkthrough(std::string_view page) const {
    // A video's page is "watch?v=<id>" on an Android store, and "embed/<id>" elsewhere.
    for (const std::string_view prefix : {"watch?v=", "embed/"}) {
        if (page.starts_with(prefix)) {
            const std::string_view id = page.substr(prefix.size());
            const std::string video = _videoFolder + "/" + std::string(id) + ".webm";
            // The order counts: the id is checked before the path built from it reaches the disk
            // or the opener.
            return isVideoId(id) && std::filesystem::is_regular_file(video) && open(video);
        }
    }
    return false;
}

bool DesktopSystem::open(const std::string& argument) {
    std::string program = "xdg-open";
    std::string copy = argument;
    // The arguments go straight to the program with no shell between, so nothing in a URL is
    // interpreted as a command. The array must end with a null pointer.
    const std::array<char*, 3> arguments{program.data(), copy.data(), nullptr};
    pid_t opener = 0;
    if (posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        return false;
    }
    // The opener may last as long as the player or the browser, and must not linger as a zombie afterwards.
    std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
    // Tells that the opener was started, not that it managed to show anything.
    return true;
}

std::unique_ptr<IWebView> DesktopSystem::openWebView(const std::string& url) {
    // An empty address opens nothing and logs nothing, and the caller gets a view in every case.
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
    // Seeded once, at the first call, and then kept; the results are at least 0 and below 1.
    static std::mt19937 generator(std::random_device{}());
    return std::uniform_real_distribution()(generator);
}

} // namespace quorvane
