// Puts the player's options into effect.
#pragma once

namespace quorvane {

/// Sets the two sound groups' volumes and the animation switch from the save record.
void applyPreferences();

} // namespace quorvane
