// Two plain buttons over a level, for developers who switch `debugMenuControls` on.
#pragma once

#include "escapes/Action.h"
#include "runtime/Handle.h"
#include "runtime/display/Sprite.h"

#include <string>

namespace quorvane {

class Room;

class LevelDebug : public Sprite {
public:
    explicit LevelDebug(Room& room);

private:
    void addButton(const std::string& caption, double distanceFromRightEdge, Action onClick);

    Handles _listeners;
};

} // namespace quorvane
