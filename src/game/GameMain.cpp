/*
 * Prepares the language, text styles and configuration at start-up, and translates a level number
 * into a class prefix and a room number for Game. Without file support no language is loaded.
 */
#include "game/GameMain.h"

#include "core/Configuration.h"
#include "game/GameFonts.h"
#include "game/GameSkin.h"
#include "language/Language.h"
#include "save/Levels.h"
#include "util/FileUtility.h"
#include "util/Platform.h"

namespace quorvane {
namespace {

/// False when the language has no text file.
bool activateLanguage(const std::string& name) {
    const std::string file = "Text/" + name + ".yaml";
    if (!Platform::fileExists(file)) {
        return false;
    }
    Language::shared().loadLanguage(name, Platform::resolvePath(file));
    Language::shared().setActiveLanguage(name);
    return true;
}

void chooseLanguage() {
    const auto device = Language::names().find(Language::queryCurrentLanguageCode());
    // A device language that is not listed, or has no text file, falls back to English.
    if (device == Language::names().end() || !activateLanguage(device->second)) {
        activateLanguage("English");
    }
}

} // namespace

void GameMain::init() {
    if (FileUtility::isSupported()) {
        chooseLanguage();
    }
    GameFonts::init();
    Configuration::init();
    Levels::doesRoomExist = doesRoomExist;
}

RoomRequest GameMain::createRoom(int level, const RoomCallback& callback) {
    const bool isSpecial = level >= SPECIAL_ROOM;
    // Special rooms count from 1, so level 666 is special room 1 and level 668 is special room 3.
    return Game::createRoom(isSpecial ? CLASS_SPECIAL_PREFIX : CLASS_PREFIX,
                            isSpecial ? level - SPECIAL_ROOM + 1 : level, std::make_unique<GameSkin>(), callback);
}

} // namespace quorvane
