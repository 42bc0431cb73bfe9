/*
 * Holds one dictionary of texts per language and keeps translatable sprites in step with the
 * active one. A text file passes through parseSimpleYAML, then each key through
 * getLineCombinations, so one line of the file can serve many spellings of a key, and a lookup is
 * a plain search by finished key. The lookups share activeDictionary, which depends on both the
 * active name and the dictionary loaded under it. Loading and activating are separate steps and
 * may come in either order.
 */
#include "language/Language.h"

#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "util/FileUtility.h"
#include "util/MathUtility.h"
#include "util/Text.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace quorvane {
namespace {

constexpr int DEFAULT_FONT_SIZE = 20;

// A part of another language keeps its visibility, and so does a part without a language in its
// name, but the search goes on into its children either way.
void setVisibleInLanguage(DisplayObject& object, const std::string& language, bool visible) {
    if (object.name().find("Language" + language) != std::string::npos) {
        object.setVisible(visible);
    }
    for (DisplayObject* child : object.children()) {
        setVisibleInLanguage(*child, language, visible);
    }
}

// Each group multiplies the combinations, so a short line of a text file could otherwise ask for all the memory.
// The game's own patterns have a dozen combinations at most.
constexpr std::size_t MOST_COMBINATIONS = 4096;
constexpr std::size_t MOST_CHARACTERS_IN_COMBINATIONS = 1 << 20;

std::size_t lengthOf(const auto& texts) {
    std::size_t length = 0;
    for (const auto& text : texts) {
        length += text.size();
    }
    return length;
}

// Joins every start with every option. Both limits are checked before anything is built: starts xa
// and xb with options 1 and 2 make 2 * 2 = 4 texts of 2 * 4 + 2 * 2 = 12 characters in all.
std::vector<std::string> withEachOption(const std::vector<std::string>& starts,
                                        const std::vector<std::string_view>& options) {
    if (options.size() * starts.size() > MOST_COMBINATIONS ||
        options.size() * lengthOf(starts) + starts.size() * lengthOf(options) > MOST_CHARACTERS_IN_COMBINATIONS) {
        throw std::length_error("it has too many combinations");
    }
    std::vector<std::string> combinations;
    combinations.reserve(options.size() * starts.size());
    // Options outside and starts inside give the order in which earlier groups vary fastest.
    for (const std::string_view option : options) {
        for (const std::string& start : starts) {
            combinations.emplace_back(start).append(option);
        }
    }
    return combinations;
}

} // namespace

Language& Language::shared() {
    static Language instance;
    return instance;
}

const Language::Dictionary& Language::names() {
    static const Dictionary table{
        {"en", "English"}, {"hr", "Croatian"}, {"fr", "French"},   {"de", "German"}, {"pt", "Portuguese"},
        {"ru", "Russian"}, {"es", "Spanish"},  {"ja", "Japanese"}, {"ko", "Korean"}, {"zh", "Chinese"},
    };
    return table;
}

std::string Language::queryCurrentLanguageCode() {
    // A regional tag such as en-US is cut to en, the form of the keys in names().
    std::string code = Runtime::system().preferredLanguages().front().substr(0, 2);
    for (char& letter : code) {
        // The inner cast matters because tolower is undefined for a negative char.
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return code;
}

Language::Dictionary Language::parseSimpleYAML(std::string_view text) {
    Dictionary values;
    for (const std::string_view line : split(text, '\n')) {
        const auto colon = line.find(':');
        // Without a colon this takes the whole line, which is harmless because the check below
        // skips it before the value is cut out.
        const std::string_view key = trim(line.substr(0, colon));
        if (colon == std::string_view::npos || key.empty() || key.starts_with('#')) {
            continue;
        }
        std::string_view value = trim(line.substr(colon + 1));
        if (value.starts_with('"')) {
            value = value.substr(1, value.size() - 2);
        }
        // A key that occurs twice keeps its last value.
        values[std::string(key)] = value;
    }
    return values;
}

// Cuts the line at each brace and multiplies the pieces in. For x{a|b}{1|2} the pieces are x, a|b,
// an empty one, 1|2 and an empty one; only those that follow an opening brace are split at the
// bars.
std::vector<std::string> Language::getLineCombinations(std::string_view line) {
    // Starts from one empty text, not from none, since nothing times any number of options would
    // stay nothing.
    std::vector<std::string> combinations{""};
    for (bool isGroup = false;;) {
        const auto brace = line.find_first_of("{}");
        const std::string_view piece = line.substr(0, brace);
        // A piece outside a group counts as a single option, so a bar in it stays an ordinary
        // character and an empty piece changes nothing.
        combinations = withEachOption(combinations, isGroup ? split(piece, '|') : std::vector{piece});
        if (brace == std::string_view::npos) {
            return combinations;
        }
        isGroup = line[brace] == '{';
        line.remove_prefix(brace + 1);
    }
}

// Expands the whole pattern at each call, and passes on the length_error of one that is too large.
bool Language::linesMatch(std::string_view pattern, std::string_view line) {
    return std::ranges::count(getLineCombinations(pattern), line) > 0;
}

void Language::loadLanguage(const std::string& name, const std::string& path) {
    try {
        // When reading throws, addLanguage is not reached, so a dictionary already held under this
        // name stays as it was.
        addLanguage(name, FileUtility::readTextFromFile(path));
    } catch (const FileError& error) {
        debugLog(error.what());
    }
}

void Language::addLanguage(const std::string& name, std::string_view text) {
    Dictionary dictionary;
    for (const auto& [pattern, value] : parseSimpleYAML(text)) {
        // Caught for each pattern, so that one oversized key does not cost the language its other
        // texts.
        try {
            for (const std::string& key : getLineCombinations(pattern)) {
                // Patterns arrive in sorted order, not in the order of the file. Where two expand
                // to the same key, the one that sorts last wins.
                dictionary[key] = value;
            }
        } catch (const std::length_error& error) {
            debugLog("Leaving out the text of", pattern + ":", error.what());
        }
    }
    // Replaces any earlier dictionary of that name as a whole; the two are not merged.
    _dictionaries[name] = std::move(dictionary);
}

void Language::setActiveLanguage(const std::string& name) {
    // Has to run before the name changes, because it hides the parts of whichever language is
    // active at that moment. On the first call there is none, and nothing is hidden.
    showActiveLanguageInSprites(false);
    _activeLanguage = name;
    showActiveLanguageInSprites(true);
}

std::string Language::getText(std::string_view key) const {
    if (!_activeLanguage) {
        return "[ERROR] Language not set.";
    }
    const Dictionary* dictionary = activeDictionary();
    if (!dictionary) {
        return "[Error] Language dictionary not defined.";
    }
    const auto line = dictionary->find(key);
    return line == dictionary->end() ? "[ERROR] Line does not exist in language: " + std::string(key) : line->second;
}

bool Language::lineExists(std::string_view key) const {
    const Dictionary* dictionary = activeDictionary();
    return dictionary && dictionary->contains(key);
}

int Language::recommendedFontSize() const {
    // Asked first because getText answers a missing key with an error text, not with an empty one.
    if (!lineExists("fontSize")) {
        return DEFAULT_FONT_SIZE;
    }
    return MathUtility::wholePart(parseNumber(getText("fontSize")).value_or(0));
}

Sprite& Language::makeTranslatableSprite(Sprite& container) {
    _translatableSprites.emplace_back(&container);
    if (_activeLanguage) {
        setVisibleInLanguage(container, *_activeLanguage, true);
    }
    return container;
}

void Language::reset() {
    // Assigns over the one instance, so references from shared() stay good, while the active name
    // and the registered sprites go along with the dictionaries.
    shared() = {};
}

// Null both when no language is active and when the active one has no dictionary; getText tells
// the two apart by checking the name first.
const Language::Dictionary* Language::activeDictionary() const {
    const auto found = _activeLanguage ? _dictionaries.find(*_activeLanguage) : _dictionaries.end();
    return found == _dictionaries.end() ? nullptr : &found->second;
}

void Language::showActiveLanguageInSprites(bool visible) {
    // Drops the containers that are gone, so that the loop below can dereference the rest.
    std::erase_if(_translatableSprites, std::logical_not());
    for (const auto& sprite : _translatableSprites) {
        if (_activeLanguage) {
            setVisibleInLanguage(*sprite.get(), *_activeLanguage, visible);
        }
    }
}

} // namespace quorvane
