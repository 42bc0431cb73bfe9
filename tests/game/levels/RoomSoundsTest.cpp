// The sound patterns name scenes and objects as plain text, so only play can show that they still fit.
#include "generated/level1/roomSounds.h"

#include "escapes/events/GameplayEvent.h"
#include "support/LevelTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace quorvane::playthrough {
namespace {

using testing::ElementsAre;

using RoomSounds = LevelTest;

/// The sounds of each of the table's matchers that accepts none of the messages.
std::vector<SoundNames> unheard(const ExporterSupportSound& table, const std::set<std::string>& messages) {
    std::vector<Combination::Parts> split;
    std::ranges::transform(messages, std::back_inserter(split), Combination::prepareForMatch);

    std::vector<SoundNames> sounds;
    for (const Combination& matcher : table.combinations()) {
        if (std::ranges::none_of(split, [&](const Combination::Parts& parts) { return matcher.match(parts); })) {
            sounds.push_back(matcher.sounds());
        }
    }
    return sounds;
}

TEST_F(RoomSounds, EveryMatcherButTheActorsTwoIsMetInPlay) {
    std::set<std::string> messages;
    for (const int level : {1, 2}) {
        start(level);
        const Handle listener = room->addEventListener<GameplayEvent>(
            GameplayEvent::GAMEPLAY_CHANGE, [&](const GameplayEvent& event) { messages.insert(event.message); });
        play(routes(level).back().script);
    }

    const SoundNames actorClick{"Room1_ActorDialogClick"};
    EXPECT_THAT(unheard(SoundsRoom1(), messages), ElementsAre(actorClick, actorClick));
    EXPECT_THAT(unheard(SoundsCommon(), messages), testing::IsEmpty());
}

TEST_F(RoomSounds, TheTablesAreWhole) {
    const SoundsRoom1 table;
    // The matchers that one pattern's braces expand to share its list of sounds.
    std::set<const SoundNames*> patterns;
    std::set<std::string> sounds;
    for (const Combination& matcher : table.combinations()) {
        patterns.insert(&matcher.sounds());
        sounds.insert(matcher.sounds().begin(), matcher.sounds().end());
    }

    EXPECT_EQ(patterns.size(), 196);
    EXPECT_EQ(table.combinations().size(), 295);
    EXPECT_EQ(sounds.size(), 124);
    EXPECT_EQ(SoundsCommon().combinations().size(), 4);
}

TEST_F(RoomSounds, TheLastBoltIsHeardWithTheCoverComingOff) {
    startAfter(1, "bolt3");
    device.speaker.played.clear();
    play(Script().tap("bolt4"));
    EXPECT_THAT(device.speaker.playedNames(), ElementsAre("Room1_Screw", "Room1_MetalCoverRemove"));
}

} // namespace
} // namespace quorvane::playthrough
