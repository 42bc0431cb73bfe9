// Takes the player into a level behind a black cover, saves every input made there, and moves on when it ends.
#pragma once

#include "game/Game.h"
#include "runtime/Bytes.h"
#include "runtime/Handle.h"
#include "util/Quad.h"
#include "view/level/SceneMargins.h"

#include <memory>
#include <optional>

namespace quorvane {

class InGameMenu;
class Menu;

class LevelFlow {
public:
    explicit LevelFlow(Menu& menu);
    LevelFlow(const LevelFlow&) = delete;
    LevelFlow& operator=(const LevelFlow&) = delete;
    ~LevelFlow();

    /// Does nothing while another level is being entered.
    void enter(int level, std::optional<Bytes> replay = {});

    /// From `enter` until the new room is on the screen.
    bool isEntering() const { return _isEntering; }

    /// Keeps the black cover as large as the screen.
    void syncLayout();

private:
    enum class Phase { Replaying, Playing, Finished };

    void roomLoaded(std::unique_ptr<Room> room, int level, const std::optional<Bytes>& replay);
    void disposeOfOldRoom();
    void restore(const Bytes& replay);
    void onRoomChanged();
    void onRoomFinished();
    void onShowRateScreen();

    Menu& _menu;
    Quad _blackCover;
    SceneMargins _margins;
    bool _isEntering = false;

    /// The room entered last. It outlasts a return to the main menu, until the next room has been built.
    std::unique_ptr<Room> _room;
    std::unique_ptr<InGameMenu> _overlay;
    int _level = 0;
    Phase _phase = Phase::Playing;
    bool _hasUnsavedInput = false;

    Handle _fade;
    RoomRequest _roomRequest;
    Handles _roomListeners;
};

} // namespace quorvane
