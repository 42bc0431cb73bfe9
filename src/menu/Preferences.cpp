/*
 * Copies the saved options into the live settings once per call, so it has to run after Save::load
 * and again after a change.
 */
#include "menu/Preferences.h"

#include "core/Configuration.h"
#include "runtime/Runtime.h"
#include "save/Save.h"

namespace quorvane {

void applyPreferences() {
    Configuration::expensiveAnimation = Save::isAnimationEnabled();
    Runtime::sound().setMasterVolume(Configuration::musicGroup, Save::isMusicEnabled() ? 1 : 0);
    Runtime::sound().setMasterVolume(Configuration::soundGroup, Save::areSoundsEnabled() ? 1 : 0);
}

} // namespace quorvane
