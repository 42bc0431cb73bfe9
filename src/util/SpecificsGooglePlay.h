// The device hook for Android, which hides the system's bars.
#pragma once

#include "runtime/Handle.h"
#include "util/Specifics.h"

namespace quorvane {

class SpecificsGooglePlay final : public Specifics {
public:
    void goToFullscreen() override;

private:
    Handles _secondRequests;
};

} // namespace quorvane
