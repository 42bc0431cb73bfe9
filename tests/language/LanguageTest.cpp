/*
 * Covers the game's texts from the raw file to the sprites: a reduced YAML reader yields keys and
 * texts, brace groups expand one key into several, and look-ups answer from the active language's
 * dictionary. The parser and the expansion are tested as static functions, the rest through the
 * one shared Language. Choosing a language and adding its texts are separate steps that may come
 * in either order.
 */
#include "support/FoundationTest.h"

#include <gmock/gmock.h>

namespace quorvane {
namespace {

class Languages : public FoundationTest {
protected:
    Language& language = Language::shared();
};

TEST(SimpleYaml, KeepsOnlyKeysAndTheirTexts) {
    const std::string text = "# comment: no\n"
                             "  # indented: no\n"
                             " \tblanks\t :  all gone \r\n"
                             "\n"
                             "no colon\n"
                             ": no key\n"
                             "quoted: \" say \"hi\": \"\n"
                             "unclosed: \"open\n"
                             "lone: \"\n"
                             "hash: a # b\n"
                             "twice: first\n"
                             "twice: second";

    // The first colon splits a line, and a later duplicate wins. A value that opens with a quote
    // loses its first and last characters whatever the last one is, so "open becomes ope.
    EXPECT_EQ(Language::parseSimpleYAML(text), (Language::Dictionary{{"blanks", "all gone"},
                                                                     {"quoted", " say \"hi\": "},
                                                                     {"unclosed", "ope"},
                                                                     {"lone", ""},
                                                                     {"hash", "a # b"},
                                                                     {"twice", "second"}}));
}

TEST(BraceGroups, ExpandWithEarlierGroupsVaryingFastest) {
    // Groups do not nest: an opening brace ends the group before it, so {a|b{c|d}e} reads as
    // {a|b}{c|d}e. Outside braces a bar is plain text, and an empty line still gives one empty
    // string.
    const std::map<std::string, std::vector<std::string>> cases{
        {"x{a|b}y{c|d}", {"xayc", "xbyc", "xayd", "xbyd"}},
        {"key{|s}", {"key", "keys"}},
        {"{a|b{c|d}e}", {"ace", "bce", "ade", "bde"}},
        {"a|b", {"a|b"}},
        {"open{", {"open"}},
        {"", {""}},
    };
    for (const auto& [line, expected] : cases) {
        EXPECT_EQ(Language::getLineCombinations(line), expected) << line;
    }
    EXPECT_TRUE(Language::linesMatch("a{b|c}", "ac"));
    EXPECT_FALSE(Language::linesMatch("a{b|c}", "abc"));
}

TEST_F(Languages, AKeyOfTooManyCombinationsIsLeftOutBeforeItTakesTheMemory) {
    std::string doubling;
    for (int group = 0; group < 40; ++group) {
        doubling += "{a|b}";
    }
    // The doubling key has 2 to the power of 40 combinations. This one has only four, but of
    // 300,001 characters each, so the limit must also take in their length.
    const std::string wide = std::string(300'000, 'w') + "{a|b|c|d}";
    EXPECT_THROW(Language::getLineCombinations(doubling), std::length_error);
    EXPECT_THROW(Language::getLineCombinations(wide), std::length_error);

    language.addLanguage("English", doubling + ": many\n" + wide + ": wide\nm{Play|Go}: Play");
    language.setActiveLanguage("English");
    EXPECT_EQ(language.getText("mGo"), "Play");
    EXPECT_FALSE(language.lineExists(std::string(40, 'a')));
    EXPECT_TRUE(device.system.logged("too many combinations"));
}

TEST_F(Languages, ALookUpGivesTheTextOrSaysWhatIsMissing) {
    EXPECT_EQ(language.getText("mPlay"), "[ERROR] Language not set.");

    language.setActiveLanguage("Russian");
    // A failed load leaves the language without a dictionary, which gives a different message than
    // having no language set.
    language.loadLanguage("Russian", "/missing.yaml");
    EXPECT_TRUE(device.system.logged("/missing.yaml"));
    EXPECT_EQ(language.getText("mPlay"), "[Error] Language dictionary not defined.");
    EXPECT_FALSE(language.lineExists("mPlay"));

    device.files.put("/Russian.yaml", "m{Play|Start}: \"Играть\"");
    language.loadLanguage("Russian", "/Russian.yaml");
    EXPECT_EQ(language.getText("mPlay"), "Играть");
    EXPECT_EQ(language.getText("mStart"), "Играть");
    EXPECT_EQ(language.getText("mplay"), "[ERROR] Line does not exist in language: mplay");
}

TEST_F(Languages, TheFontSizeComesFromTheTextFile) {
    EXPECT_EQ(language.recommendedFontSize(), 20);
    language.setActiveLanguage("English");
    // A fraction is cut off, a text that is not a number gives 0 and a missing key 20. The last
    // case also shows addLanguage replacing the old texts, or 0 would remain.
    for (const auto& [text, size] : {std::pair{"fontSize: 19.8", 19}, {"fontSize: big", 0}, {"", 20}}) {
        language.addLanguage("English", text);
        EXPECT_EQ(language.recommendedFontSize(), size) << text;
    }
}

TEST_F(Languages, TheDeviceLanguageIsTheFirstPreferredOne) {
    device.system.languages = {"PT-br", "en"};
    // PT-br is matched regardless of its case and region.
    EXPECT_EQ(Language::names().at(Language::queryCurrentLanguageCode()), "Portuguese");
}

TEST_F(Languages, TranslatableSpritesFollowTheLanguageWhileTheyLive) {
    Sprite sign;
    const auto addHidden = [&](const std::string& name) -> Sprite& {
        Sprite& part = sign.addChild(std::make_unique<Sprite>());
        part.setName(name);
        part.setVisible(false);
        return part;
    };
    const Sprite& english = addHidden("titleLanguageEnglish");
    const Sprite& korean = addHidden("titleLanguageKorean");
    language.setActiveLanguage("English");

    language.makeTranslatableSprite(sign);
    // This sprite dies at the end of the statement, so the language change below must not reach
    // for it.
    language.makeTranslatableSprite(*std::make_unique<Sprite>());
    EXPECT_TRUE(english.visible());
    EXPECT_FALSE(korean.visible());

    language.setActiveLanguage("Korean");
    EXPECT_FALSE(english.visible());
    EXPECT_TRUE(korean.visible());
}

} // namespace
} // namespace quorvane
