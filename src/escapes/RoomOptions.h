// The optional arguments of a room's wirings, which a script gives by name: `{.transparent = true}`.
#pragma once

#include "escapes/Action.h"

#include <cstdint>
#include <string>

namespace quorvane {

struct RoomOptions {
    bool needsActor = false;
    /// Raise this when a level's documents or objects change their order: older replays are then refused.
    std::uint8_t version = 1;
};

struct UseOptions {
    Predicate predicate{};
    Action onComplete{};
};

struct FlipOptions {
    Predicate predicate{};
    Action onComplete{};
    bool animated = true;
};

struct MoveOptions {
    Predicate predicate{};
    /// Lays the scene over a dark veil, through which the scene below stays visible.
    bool transparent = false;
    Action onComplete{};
    Action onPop{};
    bool disablesBackButton = false;
};

struct ExitOptions {
    Predicate predicate{};
    Action onComplete{};
    std::string exitEvent = "roomFinished";
};

struct ShowZoomOptions {
    Action onShow{};
    Action onHide{};
};

struct LinesOptions {
    bool tapToContinue = true;
    Action onComplete{};
};

/// One branch of `actionGateMapping`.
struct Gate {
    Predicate predicate{};
    Action action{};
};

} // namespace quorvane
