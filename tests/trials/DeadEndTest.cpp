// From any point of any route, after the game has been left and continued, a player who knows the answers can still
// finish the level by pointer.
#include "support/SessionTest.h"
#include "trials/Trial.h"

#include <iostream>
#include <tuple>

namespace quorvane::trials {
namespace {

constexpr std::uint32_t SHORT_ROUND_SEEDS = 1;
/// The points of its route at which a seed leaves the level and continues. Each is a state that must not be a dead
/// end, since the rest of the route has to finish the level from there.
constexpr std::size_t STATES_PER_SEED = 4;

using Seed = std::tuple<int, std::uint32_t>;

class DeadEndTrial : public playthrough::SessionTest, public testing::WithParamInterface<Seed> {
protected:
    /// Leaves the level for the main menu, or closes the game, and takes it up again, saying how in `how`. Before the
    /// level's first input there is nothing to continue, and the menu offers Play instead.
    void leaveAndComeBack(Generator& generator, std::string& how) {
        if (generator() % 2 == 0) {
            how += " the menu,";
            stage.pressKey(KeyboardEvent::BACK_KEY);
            session->settle();
        } else {
            const Screen& screen = pick(generator, ROUTE_SCREENS);
            how += " a restart at " + std::to_string(screen.width) + " x " + std::to_string(screen.height) + ",";
            launch(screen.width, screen.height);
        }
        session->press(session->find("continueButton") != nullptr ? "continueButton" : "playButton");
    }
};

TEST_P(DeadEndTrial, LeavesTheLevelFinishableByPointer) {
    const auto [level, seed] = GetParam();
    Generator generator(seed * 2 + static_cast<std::uint32_t>(level));
    const Screen& screen = pick(generator, ROUTE_SCREENS);
    launch(screen.width, screen.height);
    markLevelsBeforeFinished(level);
    session->enter(level);
    const RouteCuts cut = cutRoute(level, generator, STATES_PER_SEED, false);
    std::string how = cut.description + ", taken up again after";
    SCOPED_TRACE(rerunHint("deadend", seed) + "\n" + cut.description);

    int timesFinished = 0;
    Handle listener;
    try {
        for (std::size_t part = 0; part < cut.parts.size(); ++part) {
            if (part > 0) {
                leaveAndComeBack(generator, how);
            }
            listener = session->room().addEventListener(Room::ROOM_FINISHED, [&] { ++timesFinished; });
            session->play(cut.parts[part]);
        }
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what() << "\n" << how;
    }

    EXPECT_EQ(timesFinished, 1) << how;
    for (const std::string& problem : session->layoutProblems()) {
        ADD_FAILURE() << problem << "\n" << how;
    }
    std::cout << "deadend level " << level << " seed " << seed << ": " << cut.parts.size() - 1 << " states\n";
}

INSTANTIATE_TEST_SUITE_P(Trials, DeadEndTrial,
                         testing::Combine(testing::Values(1, 2), testing::ValuesIn(roundSeeds(SHORT_ROUND_SEEDS))),
                         [](const auto& instance) {
                             return "level" + std::to_string(std::get<0>(instance.param)) + "_seed" +
                                    std::to_string(std::get<1>(instance.param));
                         });

} // namespace
} // namespace quorvane::trials
