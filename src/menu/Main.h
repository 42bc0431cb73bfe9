// The root of the application. A host puts it on the stage, and the game starts.
#pragma once

#include "runtime/Handle.h"
#include "runtime/display/Sprite.h"

namespace quorvane {

class Main : public Sprite {
public:
    Main();

private:
    void start();

    Handle _arrival;
};

} // namespace quorvane
