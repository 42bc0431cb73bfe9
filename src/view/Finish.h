// The screen after the last level. Opening it resets all progress, so that the game can be played again.
#pragma once

#include "menu/ViewManager.h"

namespace quorvane {

class Finish : public ViewManager {
public:
    explicit Finish(Menu& menu);
};

} // namespace quorvane
