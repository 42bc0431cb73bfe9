// Plays a script in a room. The script says what is tapped; the performer decides how, and how much time passes.
#pragma once

#include "escapes/Room.h"
#include "escapes/SceneObjects.h"
#include "playthrough/Script.h"

#include <functional>

namespace quorvane::playthrough {

/// No pause or fade of the game lasts longer, unless the player has asked for animation.
inline constexpr double SETTLING_SECONDS = 1.5;

/// Any member but `tap` may be left empty.
struct Performer {
    /// Makes one input: on an object of the top scene, an item or the back button.
    std::function<void(InteractiveObject&)> tap = sendTap;
    /// Follows every input, unless the next one is hurried. It should let `SETTLING_SECONDS` pass.
    std::function<void()> pause{};
    std::function<void()> study{};
    std::function<void(unsigned)> questDone{};
};

/// Throws `Player::Refusal` at the first step that no player could take, naming scene and object.
void perform(const Script& script, Room& room, const Performer& performer = {});

} // namespace quorvane::playthrough
