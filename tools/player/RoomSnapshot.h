// All that a player could tell about a room, as text: for holding a replayed room against the one that was played.
#pragma once

#include <string>

namespace quorvane {

class Room;

/// A line for each object (whether it is shown and takes taps, its place, angle and opacity), and for the inventory,
/// the scene stack, the actor, the quests and the record. Let the room's animations end first. The quests are those
/// of the room that was built last, so describe a room before building its twin.
std::string snapshotOf(const Room& room);

} // namespace quorvane
