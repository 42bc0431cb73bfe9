/*
 * Changes the program's settings by name from text, and puts them back. One table pairs each name
 * with two closures: the first converts a text to the type of the field and stores it, the second
 * restores the value that the field held when the table was made. The files are read one after the
 * other and their entries looked up in the table, which writes straight to the static fields that
 * the rest of the program reads.
 */
#include "core/Configuration.h"

#include "language/Language.h"
#include "runtime/Log.h"
#include "util/FileUtility.h"
#include "util/MathUtility.h"
#include "util/Platform.h"
#include "util/Text.h"

#include <array>
#include <charconv>

namespace quorvane {
namespace {

/// What a text counts as where a number or a switch is wanted.
std::optional<double> numberOf(const std::string& text) {
    // The words count for numeric fields too: `true` puts 1 into an int.
    if (text == "true" || text == "false") {
        return text == "true" ? 1 : 0;
    }
    return parseNumber(text);
}

void assign(int& field, const std::string& text) {
    // A text that is no number gives 0 here, not the default.
    field = MathUtility::wholePart(numberOf(text).value_or(0));
}

void assign(bool& field, const std::string& text) {
    // An empty optional differs from 0, so a text that is no number switches the field on.
    field = numberOf(text) != 0;
}

void assign(std::string& field, const std::string& text) {
    field = text;
    // A number is stored in its shortest plain decimal form, so 1.50 becomes 1.5. One that needs
    // more than 32 characters makes `to_chars` fail, and the text stays as written.
    if (const auto number = parseNumber(text)) {
        std::array<char, 32> digits{};
        if (const auto [end, error] = std::to_chars(digits.begin(), digits.end(), *number, std::chars_format::fixed);
            error == std::errc()) {
            field.assign(digits.begin(), end);
        }
    }
}

struct Setting {
    // The type of the field picks the `assign` overload. `byDefault` is a copy taken here, while
    // `field` refers to the static itself.
    template <typename Value>
    Setting(Value& field)
        : set([&field](const std::string& text) { assign(field, text); }),
          reset([&field, byDefault = field] { field = byDefault; }) {}

    std::function<void(const std::string&)> set;
    std::function<void()> reset;
};

// Made before `main` runs, so it sees the defaults.
const std::map<std::string_view, Setting> SETTINGS{
    {"sceneWidth", Configuration::sceneWidth},
    {"sceneHeight", Configuration::sceneHeight},
    {"gameWidth", Configuration::gameWidth},
    {"gameHeight", Configuration::gameHeight},
    {"contentWidth", Configuration::contentWidth},
    {"contentHeight", Configuration::contentHeight},
    {"itemWidth", Configuration::itemWidth},
    {"itemHeight", Configuration::itemHeight},
    {"itemStartOffset", Configuration::itemStartOffset},
    {"levelDisplayHeight", Configuration::levelDisplayHeight},
    {"actorWidth", Configuration::actorWidth},
    {"contentWidthNoInventory", Configuration::contentWidthNoInventory},
    {"levelDisplayWidth", Configuration::levelDisplayWidth},
    {"actorHeight", Configuration::actorHeight},
    {"screenWidth", Configuration::screenWidth},
    {"screenHeight", Configuration::screenHeight},
    {"debugShowLoadMessages", Configuration::debugShowLoadMessages},
    {"debugSkinWatcher", Configuration::debugSkinWatcher},
    {"debugMenuControls", Configuration::debugMenuControls},
    {"debugSoundMessages", Configuration::debugSoundMessages},
    {"debugShowSoundList", Configuration::debugShowSoundList},
    {"debugSoundListEnabled", Configuration::debugSoundListEnabled},
    {"musicGroup", Configuration::musicGroup},
    {"soundGroup", Configuration::soundGroup},
    {"expensiveAnimation", Configuration::expensiveAnimation},
    {"lowCostAnimation", Configuration::lowCostAnimation},
};

void applyIfPresent(const std::string& file) {
    if (!FileUtility::safeFile().exists(file)) {
        return;
    }
    // Reading comes before the first `set`, so a file that can't be read changes nothing.
    try {
        for (const auto& [key, text] : Language::parseSimpleYAML(FileUtility::readTextFromFile(file))) {
            if (const auto setting = SETTINGS.find(key); setting != SETTINGS.end()) {
                setting->second.set(text);
            } else {
                debugLog(key, ": Not found in the Configuration class!");
            }
        }
    } catch (const FileError& error) {
        debugLog(error.what());
    }
}

} // namespace

void Configuration::init() {
    if (FileUtility::isSupported()) {
        // The second file wins: itemHeight 90 here and 70 there gives 70.
        applyIfPresent(Platform::resolvePath("Configuration.yaml"));
        applyIfPresent(FileUtility::safeFile().homeDirectory() + "/.quor_escape_rc");
    }
}

// Reaches just the fields in SETTINGS, so a new field needs its entry there.
void Configuration::reset() {
    for (const auto& [key, setting] : SETTINGS) {
        setting.reset();
    }
}

} // namespace quorvane
