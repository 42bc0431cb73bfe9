// The player's progress through the two levels, as the menus ask about it and erase it.
#pragma once

namespace quorvane {

inline constexpr int LAST_LEVEL = 2;

/// Whether there is a game to continue.
bool hasProgress();

/// Forgets both levels. The options, the diamonds and the rating flag stay.
void resetGameProgress();

} // namespace quorvane
