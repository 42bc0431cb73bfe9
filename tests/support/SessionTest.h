// The whole application with its shipped data, played through the pointer.
// A test program that uses it links `playthrough` and depends on `data`.
#pragma once

#include "moreGames/GameIconManager.h"
#include "playthrough/Session.h"
#include "support/Directories.h"
#include "support/EngineTest.h"

#include <optional>

namespace quorvane::playthrough {

class SessionTest : public EngineTest {
protected:
    SessionTest() { device.files.mount(dataDirectory, buildDirectory() + "/Data"); }

    /// Starts the game, after closing it if it runs. Only the device's records and files last from run to run.
    void launch(int width = 1280, int height = 720) {
        session.reset();
        Save::reset();
        Quests::reset();
        GameIconManager::reset();
        stage.resize(width, height);
        session.emplace(device.clock);
    }

    std::optional<Session> session;
};

} // namespace quorvane::playthrough
