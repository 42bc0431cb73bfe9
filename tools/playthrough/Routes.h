// The ways through the two levels. Tests, screenshots and walkthrough videos all play these.
#pragma once

#include "playthrough/Script.h"

#include <vector>

namespace quorvane::playthrough {

/// The first route is the walkthrough: it finishes the quests in their order and looks at each clue before it enters
/// the answer. The others take the remaining legal orders, and the last one makes every kind of mistake on the way.
std::vector<Route> level1Routes();
std::vector<Route> level2Routes();

inline std::vector<Route> routes(int level) {
    return level == 1 ? level1Routes() : level2Routes();
}

inline Script walkthrough(int level) {
    return routes(level).front().script;
}

} // namespace quorvane::playthrough
