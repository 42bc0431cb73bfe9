// What the long trials share: the seeds of a round, random points of the routes, and a game that has come to rest.
//
// A round is short by default, for `scripts/test`. `scripts/soak` runs long ones through two variables:
// `DUNMARROW_TRIAL_SEEDS=first:count` chooses the seeds, and `DUNMARROW_TRIAL_INPUTS` the monkey's inputs per seed.
#pragma once

#include "escapes/Room.h"
#include "playthrough/Script.h"
#include "playthrough/Session.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace quorvane::trials {

using Generator = std::mt19937;

/// The seeds of this round, or `count` of them from 0.
std::vector<std::uint32_t> roundSeeds(std::uint32_t count);
/// The number in the environment variable, or the fallback.
int roundNumber(const char* variable, int fallback);
/// How to play one seed again, for a failure's message.
std::string rerunHint(const std::string& trial, std::uint32_t seed);

template <typename Candidates>
const auto& pick(Generator& generator, const Candidates& candidates) {
    return candidates[generator() % std::size(candidates)];
}

struct Screen {
    int width;
    int height;
};
/// The screens on which every route has room for a finger.
inline constexpr Screen ROUTE_SCREENS[] = {{1024, 768}, {1280, 720}, {1680, 720}};

/// A route of a level cut into parts.
struct RouteCuts {
    std::string description;
    std::vector<playthrough::Script> parts;
};

/// A random route of the level, cut before so many different random steps, or at its end too when `mayEndIt`. A cut
/// never parts a hurried tap from the input before it, whose pause it falls into, nor a finished quest from its tap.
RouteCuts cutRoute(int level, Generator& generator, std::size_t cuts, bool mayEndIt);

/// Lets every pause, fade and tween of the game run out. Throws when they keep going for half a minute.
void settleFully(DrivenClock& clock);

/// Finishes the levels before this one in the save, as a player who has come this far has them. Continue takes up
/// level 2 only once level 1 is finished.
void markLevelsBeforeFinished(int level);

/// The room on the screen, or null in the menus.
Room* roomOnScreen(const playthrough::Session& session);

/// What a fresh room of the same level shows once it has been fed the room's record, set against what the room shows;
/// empty when they agree. Lets the game come to rest first.
std::string replayDifference(const Room& live, DrivenClock& clock);

} // namespace quorvane::trials
