/*
 * Builds the generated sample sound table and checks which sounds a message gets, and that
 * building the table registers its sounds with the runtime.
 */
#include "generated/samples/sampleSounds.h"
#include "support/FoundationTest.h"

#include <gmock/gmock.h>

namespace quorvane {
namespace {

using SoundTables = FoundationTest;

TEST_F(SoundTables, TheFirstPatternThatFitsPartForPartAnswers) {
    const SoundsSample table;
    // A part may be empty, as in "Inventory.add.", but the number of dotted parts must agree, so
    // "Inventory.add" gets nothing. Parts are matched whole: bolt2 fits and bolt22 does not. A
    // dollar sign is plain text.
    const std::map<std::string, SoundNames> cases{
        {"Inventory.add.key", {"Sample_Take", "Sample_Grab"}},
        {"Inventory.add.", {"Sample_Take", "Sample_Grab"}},
        {"Inventory.add", {}},
        {"Inventory.add.key.extra", {}},
        {"Vent.bolt2.hide", {"Sample_Screw"}},
        {"Vent.bolt3.hide", {}},
        {"Vent.bolt22.hide", {}},
        {"Box.lever12Up.used.emptyHanded", {"Sample_Lever"}},
        {"Box.leverUp.used.key", {"Sample_Lever"}},
        {"Box.lever1Down.used.key", {}},
        {"Box.aba", {}},
        {"Door.open", {"Sample_Open"}},
        {"Door.locked", {}},
        {"Price.15$", {"Sample_Take"}},
        {"Price.150", {}},
    };
    for (const auto& [message, expected] : cases) {
        // Null means that no pattern fits, and is compared as an empty list.
        const SoundNames* sounds = table.match(message);
        EXPECT_EQ(sounds ? *sounds : SoundNames(), expected) << message;
    }
}

TEST_F(SoundTables, ATableRegistersEverySoundThatItNames) {
    const SoundsSample table;
    EXPECT_THAT(Runtime::sound().registeredSounds(),
                testing::UnorderedElementsAre("Sample_Take", "Sample_Grab", "Sample_Screw", "Sample_Lever",
                                              "Sample_Open", "Sample_Never"));
}

} // namespace
} // namespace quorvane
