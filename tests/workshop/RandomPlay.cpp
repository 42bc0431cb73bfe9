/*
 * Drives a Player through a room by weighted random choices. Each round lists what can be tapped
 * now, draws a percentage and makes at most one move.
 */
#include "workshop/RandomPlay.h"

#include <algorithm>
#include <array>
#include <random>

namespace quorvane {

void playAtRandom(Player& player, Room& room, std::uint32_t seed, int choices) {
    // On either side of the ends of the engine's pauses and fades.
    constexpr std::array WAITS{0.02, 0.1, 0.29, 0.31, 0.59, 0.61, 1.1};
    std::mt19937 generator(seed);
    // The candidates must not be empty, since a remainder by zero is undefined; the branches below
    // check this first.
    const auto pick = [&](const auto& candidates) { return candidates[generator() % candidates.size()]; };

    for (int choice = 0; choice < choices; ++choice) {
        SpriteList targets = player.scene().allObjects;
        std::erase_if(targets, [&](const InteractiveSprite* object) { return !player.canTap(*object); });
        // A band whose condition fails falls through to the next ones: 20 without items taps the
        // actor if visible, otherwise a target. Going back needs 97 or more, or a scene with
        // nothing to tap.
        const auto percent = generator() % 100;
        if (percent < 14) {
            player.wait(pick(WAITS));
        } else if (percent < 24 && !player.items().empty()) {
            player.tapItem(pick(player.items()));
        } else if (percent < 26 && room.actor()->visible()) {
            player.tapActor();
        } else if ((percent >= 97 || targets.empty()) && player.canGoBack()) {
            player.back();
        } else if (!targets.empty()) {
            player.tap(pick(targets)->name());
        }
    }
}

} // namespace quorvane
