// Random input through the whole application, from points all along both levels. Nothing may crash or leak, and a
// fresh room fed a level's record must always show what the live level shows.
#include "trials/Monkey.h"

#include "support/SessionTest.h"

#include <deque>
#include <iostream>

namespace quorvane::trials {
namespace {

constexpr std::uint32_t SHORT_ROUND_SEEDS = 8;
constexpr int SHORT_ROUND_INPUTS = 150;
/// The live game is held against its replay this often, and after the last input.
constexpr int INPUTS_BETWEEN_CHECKS = 100;
/// The inputs that a failure's message recalls.
constexpr std::size_t INPUTS_SHOWN = 12;

class MonkeyTrial : public playthrough::SessionTest, public testing::WithParamInterface<std::uint32_t> {
protected:
    /// Starts the game at a random point of a random route.
    std::string startAnywhere(Generator& generator) {
        const Screen& screen = pick(generator, ROUTE_SCREENS);
        launch(screen.width, screen.height);
        const int level = static_cast<int>(generator() % 2) + 1;
        markLevelsBeforeFinished(level);
        session->enter(level);
        const RouteCuts cut = cutRoute(level, generator, 1, true);
        session->play(cut.parts.front());
        return cut.description;
    }

    /// Plays the inputs, and tells what went wrong.
    std::string play(Monkey& monkey, int inputs) {
        for (int input = 1; input <= inputs; ++input) {
            _lastInputs.push_back(monkey.act());
            ++made;
            if (_lastInputs.size() > INPUTS_SHOWN) {
                _lastInputs.pop_front();
            }
            if (input % INPUTS_BETWEEN_CHECKS == 0 || input == inputs) {
                if (const Room* room = roomOnScreen(*session)) {
                    ++checks;
                    if (std::string difference = replayDifference(*room, device.clock); !difference.empty()) {
                        return "The replay differs from the live game after input " + std::to_string(input) + ", " +
                               difference;
                    }
                }
            }
        }
        return "";
    }

    std::string lastInputs() const {
        std::string text;
        for (const std::string& input : _lastInputs) {
            text += "\n  " + input;
        }
        return text;
    }

    int made = 0;
    int checks = 0;

private:
    std::deque<std::string> _lastInputs;
};

TEST_P(MonkeyTrial, NeitherCrashesNorLetsTheReplayDiverge) {
    const std::uint32_t seed = GetParam();
    Generator generator(seed);
    std::string start = "the start";
    std::string fault;
    try {
        start = startAnywhere(generator);
        Monkey monkey(device.clock, generator());
        fault = play(monkey, roundNumber("DUNMARROW_TRIAL_INPUTS", SHORT_ROUND_INPUTS));
    } catch (const std::exception& error) {
        fault = error.what();
    }
    std::cout << "monkey seed " << seed << ": " << made << " random inputs, " << checks << " replays checked\n";
    EXPECT_TRUE(fault.empty()) << fault << "\n"
                               << rerunHint("monkey", seed) << "\nfrom " << start
                               << ", the last inputs were:" << lastInputs();
}

INSTANTIATE_TEST_SUITE_P(Trials, MonkeyTrial, testing::ValuesIn(roundSeeds(SHORT_ROUND_SEEDS)),
                         [](const auto& instance) { return "seed" + std::to_string(instance.param); });

} // namespace
} // namespace quorvane::trials
