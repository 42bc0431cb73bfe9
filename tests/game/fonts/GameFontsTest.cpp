/*
 * Checks how a text and a style name become a text field: which texts are translated, at what
 * size, and how they are fitted to a box. The fixture sets up the fonts and a two-word language
 * before anything is drawn, and draw() adds a text to an empty document and returns the field
 * inside it. Button captions shrink to fit, while help text keeps its size and wraps.
 */
#include "game/GameFonts.h"

#include "runtime/display/TextField.h"
#include "support/FoundationTest.h"

namespace quorvane {
namespace {

constexpr Rectangle BOX{0, 0, 200, 100};

struct EmptyScreen : IDocument {
    EmptyScreen() : IDocument("EmptyScreen", nullptr) {}
};

class TextStyles : public FoundationTest {
protected:
    TextStyles() {
        GameFonts::init();
        // The first text fits the width of BOX at full size as a button, the second does not, so
        // the two keys reach both branches of the fitting.
        Language::shared().addLanguage("English", "short: Play\nlong: Play the whole game again");
        Language::shared().setActiveLanguage("English");
    }

    // Further calls add to the same screen, and earlier fields stay usable, which the caption test
    // relies on when it compares two.
    const TextField& draw(const char* text, const char* style) {
        const auto& object =
            ExporterSupport::addText(screen, screen, text, style, {.size = Size{BOX.width, BOX.height}});
        return dynamic_cast<const TextField&>(*object.childByName("bitmap"));
    }

    EmptyScreen screen;
};

TEST_F(TextStyles, EveryStyleTranslatesKeysAndLeavesOtherTexts) {
    for (const auto& [style, size] : {std::pair{"feature_big", 32},
                                      {"feature", 28},
                                      {"button_big", 40},
                                      {"button", 28},
                                      {"button_small", 22},
                                      {"button_mini", 14},
                                      {"help", 30}}) {
        SCOPED_TRACE(style);
        EXPECT_EQ(draw("short", style).text(), "Play");
        EXPECT_EQ(draw("No key", style).text(), "No key");
        EXPECT_EQ(draw("short", style).format().size, size);
    }
    // Under an unknown style even a known key stays as it is.
    EXPECT_EQ(draw("short", "misspelt").text(), "short");
}

TEST_F(TextStyles, ACaptionIsCentredAndShrinksOnlyIfItMust) {
    const TextField& fitting = draw("short", "button");
    const TextField& shrunk = draw("long", "button");

    EXPECT_EQ(fitting.scaleX(), 1);
    EXPECT_NEAR(shrunk.width(), BOX.width, 1e-9);
    // Equal scales keep the letters' proportions when the width has to shrink.
    EXPECT_EQ(shrunk.scaleY(), shrunk.scaleX());
    for (const TextField* caption : {&fitting, &shrunk}) {
        EXPECT_NEAR(caption->globalBounds().center().x, BOX.center().x, 1e-9);
        EXPECT_NEAR(caption->globalBounds().center().y, BOX.center().y, 1e-9);
    }
}

TEST_F(TextStyles, HelpWrapsAtFullSizeAroundTheMiddleOfItsBox) {
    const TextField& help = draw("long", "help");

    EXPECT_EQ(help.scaleX(), 1);
    EXPECT_LE(help.textSize().width, BOX.width);
    // The wrapped text is centred by its height: one 60 units high would start at y = 20 in this
    // box of 100.
    EXPECT_NEAR(help.y() + help.textSize().height / 2, BOX.center().y, 1e-9);
}

} // namespace
} // namespace quorvane
