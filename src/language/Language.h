// The texts of the user interface, one dictionary to a language, and the two small parsers that read them.
#pragma once

#include "runtime/Weak.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class Sprite;

class Language {
public:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    static Language& shared();

    /// Language names by two-letter code. Not every name has a text file.
    static const Dictionary& names();

    /// The first two letters of the device's preferred language, in lower case.
    static std::string queryCurrentLanguageCode();

    /// Reads lines of `key: text` or `key: "text"`. Comment lines, and lines without a colon, are skipped.
    static Dictionary parseSimpleYAML(std::string_view text);

    /// Expands brace groups; earlier groups vary fastest: x{a|b}{1|2} is xa1, xb1, xa2, xb2. Throws
    /// `std::length_error` for a line of thousands of combinations, or of a million characters in all.
    static std::vector<std::string> getLineCombinations(std::string_view line);
    static bool linesMatch(std::string_view pattern, std::string_view line);

    /// A file that cannot be read is logged and adds nothing.
    void loadLanguage(const std::string& name, const std::string& path);
    /// A key of too many combinations is logged and left out.
    void addLanguage(const std::string& name, std::string_view text);

    const std::optional<std::string>& activeLanguage() const { return _activeLanguage; }
    void setActiveLanguage(const std::string& name);

    /// The key's text, or a text that says why there is none.
    std::string getText(std::string_view key) const;
    bool lineExists(std::string_view key) const;

    /// The size of dialogue text that suits the active language.
    int recommendedFontSize() const;

    /// From now on, and while the container lives, its parts named "...Language<name>..." show with their language.
    Sprite& makeTranslatableSprite(Sprite& container);

    /// Forgets every language.
    static void reset();

private:
    const Dictionary* activeDictionary() const;
    void showActiveLanguageInSprites(bool visible);

    std::optional<std::string> _activeLanguage;
    std::map<std::string, Dictionary> _dictionaries;
    std::vector<Weak<Sprite>> _translatableSprites;
};

} // namespace quorvane
