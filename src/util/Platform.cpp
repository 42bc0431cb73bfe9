/*
 * Holds one shared state: the store's name and the two path parts that init sets. The store
 * queries compare the name, and the path methods build on the program's own directory. Call init
 * before any path method, because the development check is remembered from its first use and would
 * otherwise be settled with an empty directory name.
 */
#include "util/Platform.h"

#include "util/Assert.h"
#include "util/FileUtility.h"

#include <optional>

namespace quorvane {
namespace {

struct State {
    std::string kind;
    std::string relativeTestAssetPath;
    std::string assetDirectory;
    // Empty until first asked for, which tells "not yet checked" from false.
    std::optional<bool> isDevelopment;
};

State state;

} // namespace

void Platform::init(std::string_view platform, std::string_view relativeTestAssetPath,
                    std::string_view assetDirectory) {
    Assert(platform == GOOGLE_PLAY || platform == AMAZON || platform == APP_STORE || platform == TEST,
           "Platform is not correct.");
    state.kind = platform;
    state.relativeTestAssetPath = relativeTestAssetPath;
    state.assetDirectory = assetDirectory;
}

void Platform::swapPlatform(std::string_view platform) {
    // Only the name changes: the path parts and the remembered development check stay as they are.
    state.kind = platform;
}

bool Platform::isGooglePlay() {
    return state.kind == GOOGLE_PLAY;
}

bool Platform::isAmazon() {
    return state.kind == AMAZON;
}

bool Platform::isAppStore() {
    return state.kind == APP_STORE;
}

bool Platform::isDevelopmentEnvironment() {
    if (!state.isDevelopment) {
        const std::string besideProgram = FileUtility::applicationDirectory() + "/" + state.assetDirectory;
        state.isDevelopment = !FileUtility::safeFile().isDirectory(besideProgram);
    }
    return *state.isDevelopment;
}

std::string Platform::virtualApplicationDirectory() {
    const std::string detour = isDevelopmentEnvironment() ? state.relativeTestAssetPath : "";
    // The detour needs its own trailing slash. With the default paths and a program in
    // /work/out/bin, this gives /work/out/bin/../../Assets/Data in development and
    // /work/out/bin/Data otherwise.
    return FileUtility::applicationDirectory() + "/" + detour + state.assetDirectory;
}

std::string Platform::resolvePath(const std::string& relativePath) {
    return virtualApplicationDirectory() + "/" + relativePath;
}

bool Platform::fileExists(const std::string& relativePath) {
    return FileUtility::safeFile().exists(resolvePath(relativePath));
}

void Platform::reset() {
    state = {};
}

} // namespace quorvane
