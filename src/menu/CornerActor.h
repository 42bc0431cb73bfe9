// An actor outside a room: says one line from the screen's bottom right corner, at the scale of the view it is in.
#pragma once

#include "escapes/Actor.h"
#include "game/GameSkin.h"
#include "runtime/Handle.h"

#include <string>

namespace quorvane {

class CornerActor : public Actor {
public:
    explicit CornerActor(const std::string& text);

private:
    void onAddedToStage();
    void syncLayout();

    GameSkin _skin;
    Handles _stageListeners;
    Handle _resizeListener;
};

} // namespace quorvane
