// A fresh foundation, no quests and no levels, on a screen where a unit of the interface is a pixel.
// A test program that uses it links `game`, `save` and `player`.
#pragma once

#include "escapes/Quests.h"
#include "game/Game.h"
#include "player/Player.h"
#include "support/FoundationTest.h"

namespace quorvane {

class EngineTest : public FoundationTest {
protected:
    EngineTest() {
        Quests::reset();
        Game::roomClasses.clear();
        resizeScreen(960, 640);
    }

    /// As the menu does when the window changes.
    void resizeScreen(int width, int height) {
        Configuration::screenWidth = width;
        Configuration::screenHeight = height;
        stage.resize(width, height);
    }

    /// Puts the room on the stage, and gives it a player on the test's clock.
    Player enter(Room& room, Player::Finger finger = sendTap) {
        stage.addChild(room);
        return {room, [this](double seconds) { advance(seconds); }, std::move(finger)};
    }
};

} // namespace quorvane
