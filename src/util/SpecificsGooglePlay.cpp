#include "util/SpecificsGooglePlay.h"

#include "runtime/Runtime.h"

namespace quorvane {

void SpecificsGooglePlay::goToFullscreen() {
    if (!Runtime::system().supportsImmersiveMode()) {
        return;
    }
    Runtime::system().enterImmersiveMode();
    // A request made while the window is still coming to the front can be lost.
    _secondRequests += Runtime::timers().once(0.5, [] { Runtime::system().enterImmersiveMode(); });
}

} // namespace quorvane
