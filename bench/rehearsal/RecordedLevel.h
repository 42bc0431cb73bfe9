// The saved game of a player who has done all of level 1 but its last tap.
#pragma once

#include "runtime/Bytes.h"

#include <string>

namespace quorvane::bench {

/// On a device in memory, where the level builds without its pictures; inputs alone make a saved game.
void recordLevel(const std::string& path);
Bytes readRecord(const std::string& path);

} // namespace quorvane::bench
