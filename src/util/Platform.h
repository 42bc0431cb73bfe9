// Which store the build serves, and where the game's data files lie.
#pragma once

#include <string>
#include <string_view>

namespace quorvane {

class Platform {
public:
    static constexpr std::string_view GOOGLE_PLAY = "GooglePlay";
    static constexpr std::string_view AMAZON = "Amazon";
    static constexpr std::string_view APP_STORE = "AppStore";
    static constexpr std::string_view TEST = "Test";

    /// Runs first at start-up. Asserts that the platform is one of the four.
    static void init(std::string_view platform, std::string_view relativeTestAssetPath = "../../Assets/",
                     std::string_view assetDirectory = "Data");
    static void swapPlatform(std::string_view platform);

    static bool isGooglePlay();
    static bool isAmazon();
    static bool isAppStore();
    static bool isAndroid() { return isGooglePlay() || isAmazon(); }

    // The rest needs file access: see FileUtility::isSupported.

    /// Whether the data directory is missing beside the program. Decided once.
    static bool isDevelopmentEnvironment();
    /// The data directory.
    static std::string virtualApplicationDirectory();
    static std::string resolvePath(const std::string& relativePath);
    static bool fileExists(const std::string& relativePath);

    /// Back to the state before `init`.
    static void reset();
};

} // namespace quorvane
