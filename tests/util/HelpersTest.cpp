/*
 * Pins the helpers to exact results: the number sequences of Xorshift, the shuffle it feeds,
 * argument handling in Utility::execute, clamping and assertions. The first tests need no fixture.
 * The last two use FoundationTest, whose fake device records opened links and log lines.
 */
#include "support/FoundationTest.h"
#include "util/Assert.h"
#include "util/MathUtility.h"
#include "util/Quad.h"
#include "util/Utility.h"
#include "util/Xorshift.h"

#include <gmock/gmock.h>

#include <cmath>

namespace quorvane {
namespace {

using testing::ElementsAre;
using Helpers = FoundationTest;

/// The value after construction, then the next ones.
std::vector<double> percentsOf(Xorshift generator, int draws) {
    // The value held before any draw comes first, so 4 draws give 5 entries.
    std::vector percents{generator.lastPercent()};
    while (std::ssize(percents) <= draws) {
        percents.push_back(generator.generatePercent());
    }
    return percents;
}

TEST(Xorshift, GivesTheSequencesThatSavedGamesRelyOn) {
    EXPECT_THAT(percentsOf(Xorshift(1), 4), ElementsAre(0.7981, 0.6857, 0.1725, 0.2143, 0.5139));
    EXPECT_THAT(percentsOf(Xorshift(7), 4), ElementsAre(testing::_, 0.2751, 0.9387, 0.8057, 0.8691));
    EXPECT_THAT(percentsOf(Xorshift(), 1), ElementsAre(0.002, 0.48));
    // The low 32 bits of 0x1'0000'0007 are 7, so this holds only if the higher bits of a seed have
    // no effect.
    EXPECT_EQ(percentsOf(Xorshift(0x1'0000'0007), 4), percentsOf(Xorshift(7), 4));
}

TEST(Shuffle, DrawsOnceForEveryPosition) {
    Xorshift generator(7);
    const auto draw = [&] { return generator.generatePercent(); };

    EXPECT_THAT(Utility::shuffle(std::vector{'A', 'B', 'C', 'D'}, draw), ElementsAre('B', 'D', 'A', 'C'));
    EXPECT_TRUE(Utility::shuffle(std::vector<char>(), draw).empty());
    // With seed 7 the four letters use up 0.2751 to 0.8691 and the empty list uses nothing. The
    // fifth draw must therefore be 0.2717; one draw more or less in shuffle would shift everything
    // that follows.
    EXPECT_EQ(generator.generatePercent(), 0.2717);
}

TEST(Execute, CutsOrPadsTheArguments) {
    std::vector<std::string> calls;
    const std::function note = [&](int number, const std::string& word) {
        calls.push_back(std::to_string(number) + word);
    };

    Utility::execute(note, 1, "one", 3.0);
    Utility::execute(note, 2);
    // Missing arguments become default values: 0 and an empty word, which gives "0".
    Utility::execute(note);
    // Calling an empty std::function directly would throw.
    Utility::execute(std::function<void(int)>(), 4);

    EXPECT_THAT(calls, ElementsAre("1one", "2", "0"));
}

TEST(Clamp, PrefersTheLowerBound) {
    // The bounds are crossed here, a case that std::clamp leaves undefined.
    EXPECT_EQ(MathUtility::clamp(5, 10, 0), 10);
    EXPECT_EQ(MathUtility::clamp(15, 0, 10), 10);
    EXPECT_EQ(MathUtility::clamp(5, 0, 10), 5);
}

TEST(Assertion, RefusesEveryKindOfNothing) {
    EXPECT_THAT([] { Assert(false, "No!"); }, testing::ThrowsMessage<AssertionError>("No!"));
    EXPECT_THROW(Assert(0), AssertionError);
    // NaN converts to true in C++, so a plain truth test would let it pass.
    EXPECT_THROW(Assert(std::nan("")), AssertionError);
    EXPECT_THROW(Assert(""), AssertionError);
    EXPECT_THROW(Assert(std::string()), AssertionError);
    EXPECT_THROW(Assert(std::unique_ptr<int>()), AssertionError);
    EXPECT_NO_THROW(Assert(-0.5));
    EXPECT_NO_THROW(Assert("text"));
}

TEST_F(Helpers, AnEmptyLinkOpensNothingAndARefusedOneIsLogged) {
    Utility::openLink("");
    Utility::openLink("https://example.org/");
    // One entry means that the empty link never reached the system.
    EXPECT_THAT(device.system.openedUrls, ElementsAre("https://example.org/"));

    device.system.refusesUrls = true;
    Utility::openLink("https://example.org/");
    EXPECT_THAT(device.system.logLines, ElementsAre("Error occurred! Utility::openLink"));
}

TEST_F(Helpers, AResizedQuadKeepsOnlyItsColour) {
    Quad quad(100, 100, 0x123456);
    quad.resize(10, 20, 30, 40);

    EXPECT_EQ(quad.localBounds(), (Rectangle{10, 20, 30, 40}));
    EXPECT_EQ(quad.graphics().fills().front().color, 0x123456U);
}

} // namespace
} // namespace quorvane
