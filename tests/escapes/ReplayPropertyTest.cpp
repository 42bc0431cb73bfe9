// The engine's promise: a replayed game is the game that was left, and no stored data can break a room.
#include "escapes/RoomFixtures.h"
#include "workshop/RandomPlay.h"

#include <random>
#include <set>

namespace quorvane {
namespace {

// Plays workshops at random from numbered seeds and compares text snapshots of rooms. The first
// test feeds a live room's record to a fresh room and expects the same state and the same events.
// The second damages a record, loads it, plays on and expects the new record to reproduce that
// room in turn. Seeds fix all the choices, so the number in a failure's trace is enough to repeat
// it.
constexpr std::uint32_t BATCHES = 10;
constexpr std::uint32_t SEEDS_IN_A_BATCH = 100;

class ReplayProperty : public EngineTest, public testing::WithParamInterface<std::uint32_t> {
protected:
    ReplayProperty() {
        Language::shared().addLanguage("English", "guard_1: Halt.\nguard_2: Move along.");
        Language::shared().setActiveLanguage("English");
    }

    /// Each seed starts at another door, so that no puzzle depends on being stumbled upon.
    static void play(Player& player, Workshop& room, std::uint32_t seed) {
        // Seed 26 goes through door 1, while multiples of 25 start where the room does.
        if (const std::uint32_t door = seed % 25; door > 0) {
            player.tap("corridor").tap("door" + std::to_string(door));
        }
        // The last argument lies between 40 and 299: seed 10 gives 40 + 370 % 260 = 150.
        playAtRandom(player, room, seed, 40 + static_cast<int>(seed * 37 % 260));
    }
};

TEST_P(ReplayProperty, AFreshRoomFedTheRecordIsTheRoomThatWasPlayed) {
    std::set<std::string> reached;
    std::size_t milestones = 0;
    // Batch 3 covers seeds 300 to 399, so no two batches share a seed.
    for (std::uint32_t seed = GetParam() * SEEDS_IN_A_BATCH; seed < (GetParam() + 1) * SEEDS_IN_A_BATCH; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Periods of 2 and 7 bring up all four combinations of the two settings within 14 seeds.
        Configuration::expensiveAnimation = seed % 2 == 0;
        Configuration::lowCostAnimation = seed % 7 != 0;

        Workshop live;
        Player player = enter(live);
        play(player, live, seed);
        player.settle();
        const std::string played = snapshotOf(live);

        Workshop fresh;
        enter(fresh);
        fresh.loadFromReplay(live.replay());
        // Only a safe's dial is still turning.
        advance(0.25);
        ASSERT_EQ(snapshotOf(fresh), played);
        ASSERT_EQ(fresh.happened, live.happened);

        reached.insert(live.happened.begin(), live.happened.end());
        milestones = live.milestones().size();
    }
    // Counted over the whole batch, not per seed. With 20 milestones, at least 16 different ones
    // would have to be reached.
    EXPECT_GT(reached.size(), milestones * 3 / 4) << "The random player no longer gets far enough to prove much.";
}

TEST_P(ReplayProperty, DamagedDataLeavesARoomThatCanBePlayedAndSavedAgain) {
    for (std::uint32_t seed = GetParam() * 15; seed < (GetParam() + 1) * 15; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Workshop live;
        Player player = enter(live);
        play(player, live, seed);
        Bytes data = live.replay();
        std::mt19937 generator(seed);
        for (int blows = 0; blows < 4; ++blows) {
            // The header is spared, or the record would be refused whole and nothing replayed. The
            // modulo needs at least one byte after it. Blows may hit the same byte twice or leave
            // it as it was.
            data[Replay::HEADER_SIZE + generator() % (data.size() - Replay::HEADER_SIZE)] = generator() % 12;
        }

        Workshop damaged;
        Player survivor = enter(damaged);
        damaged.loadFromReplay(data);
        // Whatever the damage did, the scene must be visible, open to taps and on the stage, or
        // the play below would prove nothing.
        ASSERT_TRUE(survivor.scene().visible() && survivor.scene().mouseChildren());
        ASSERT_NE(survivor.scene().stage(), nullptr);
        playAtRandom(survivor, damaged, seed, 30);
        survivor.settle();
        const std::string played = snapshotOf(damaged);

        Workshop fresh;
        enter(fresh);
        fresh.loadFromReplay(damaged.replay());
        advance(0.25);
        ASSERT_EQ(snapshotOf(fresh), played);
    }
}

// The upper bound is exclusive, so the batches are 0 to 9.
INSTANTIATE_TEST_SUITE_P(Seeds, ReplayProperty, testing::Range(0U, BATCHES));

} // namespace
} // namespace quorvane
