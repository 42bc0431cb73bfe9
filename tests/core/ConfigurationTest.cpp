/*
 * Writes settings files into the fake device, runs `Configuration::init` and checks the static
 * settings that result. The cases cover which of two files wins, how a text becomes a number, a
 * switch or a string, and what still applies when a key or a file is of no use.
 */
#include "support/FoundationTest.h"

#include <gmock/gmock.h>

namespace quorvane {
namespace {

class Settings : public FoundationTest {
protected:
    void configure(const std::string& text) {
        device.files.put(dataDirectory + "/Configuration.yaml", text);
        Configuration::init();
    }
};

TEST_F(Settings, TheHomeFileWinsAndDerivedSizesStay) {
    device.files.put("/home/player/.quor_escape_rc", "sceneWidth: 900");
    configure("sceneWidth: 880\nitemHeight: 90");

    // Both files set `sceneWidth`, and the home file's 900 beats 880. `itemHeight` stands in the
    // other file alone and still applies.
    EXPECT_EQ(Configuration::sceneWidth, 900);
    EXPECT_EQ(Configuration::itemHeight, 90);
    EXPECT_EQ(Configuration::actorHeight, 252);

    Configuration::reset();
    EXPECT_EQ(Configuration::sceneWidth, 860);
    EXPECT_EQ(Configuration::contentWidthNoInventory, 1136);
}

TEST_F(Settings, AValueIsConvertedToTheTypeOfItsSetting) {
    struct Case {
        std::string text;
        int asNumber;
        bool asSwitch;
        std::string asText;
    };
    // Fractions are cut off, and 4294967301, which is 2^32 + 5, wraps round to 5. Text that is not
    // wholly a number gives 0, so `12px` is not 12, yet it turns a switch on unless it is `false`.
    // An empty value acts like 0.
    const std::vector<Case> cases{
        {"99.70", 99, true, "99.7"}, {"-1e2", -100, true, "-100"}, {"4294967301", 5, true, "4294967301"},
        {"0x10", 16, true, "16"},    {"true", 1, true, "true"},    {"false", 0, false, "false"},
        {"0", 0, false, "0"},        {"", 0, false, "0"},          {"no", 0, true, "no"},
        {"12px", 0, true, "12px"},   {"nan", 0, true, "nan"},
    };
    for (const auto& [text, asNumber, asSwitch, asText] : cases) {
        SCOPED_TRACE(text);
        // One text goes to an integer, a switch and a string at once, and each round overwrites
        // all three.
        configure("itemWidth: " + text + "\nlowCostAnimation: " + text + "\nmusicGroup: " + text);
        EXPECT_EQ(Configuration::itemWidth, asNumber);
        EXPECT_EQ(Configuration::lowCostAnimation, asSwitch);
        EXPECT_EQ(Configuration::musicGroup, asText);
    }
}

TEST_F(Settings, AnUnknownKeyIsLoggedAndTheRestApplies) {
    configure("actorVolume: 3\nactorWidth: 600");

    EXPECT_THAT(device.system.logLines, testing::ElementsAre("actorVolume : Not found in the Configuration class!"));
    EXPECT_EQ(Configuration::actorWidth, 600);
}

TEST_F(Settings, AFileThatCannotBeReadIsLoggedAndTheOtherApplies) {
    // An entry below the path turns the path itself into a directory, which cannot be read as a
    // file.
    device.files.put("/home/player/.quor_escape_rc/this is a directory", "");
    configure("actorWidth: 600");

    EXPECT_TRUE(device.system.logged(".quor_escape_rc"));
    EXPECT_EQ(Configuration::actorWidth, 600);
}

TEST_F(Settings, WithoutFileAccessTheDefaultsHold) {
    // The file is there and asks for 600, but without access the default of 624 stays.
    device.system.fileAccess = false;
    configure("actorWidth: 600");
    EXPECT_EQ(Configuration::actorWidth, 624);
}

} // namespace
} // namespace quorvane
