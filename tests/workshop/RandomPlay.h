// A player without a plan: it taps, selects, goes back and waits at random, the same way for the same seed.
#pragma once

#include "player/Player.h"

#include <cstdint>

namespace quorvane {

/// Makes one choice at a time. It stays in a scene for a while, which is what gets puzzles solved.
void playAtRandom(Player& player, Room& room, std::uint32_t seed, int choices);

} // namespace quorvane
