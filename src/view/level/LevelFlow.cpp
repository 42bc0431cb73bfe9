/*
 * Swaps one room for another behind a black cover. `enter` fades the cover in and then requests
 * the room; `roomLoaded` drops the old room, puts the new one on the menu's layers, fades the
 * cover out and replays a given record. From then on the room's events drive the flow: a change
 * stores the record, and a finish leads to the next `enter` or to the last view. `_phase` decides
 * whether such an event is acted on.
 */
#include "view/level/LevelFlow.h"

#include "core/Configuration.h"
#include "escapes/Room.h"
#include "game/GameMain.h"
#include "menu/Menu.h"
#include "runtime/Runtime.h"
#include "save/Save.h"
#include "util/Assert.h"
#include "util/Utility.h"
#include "view/Finish.h"
#include "view/Rate.h"
#include "view/level/InGameMenu.h"
#include "view/level/LevelDebug.h"
#include "view/level/Progress.h"

#include <utility>

namespace quorvane {

namespace {

constexpr double FADE_SECONDS = 0.25;

} // namespace

LevelFlow::LevelFlow(Menu& menu) : _menu(menu), _blackCover(0, 0, 0x000000) {}

LevelFlow::~LevelFlow() = default;

void LevelFlow::enter(int level, std::optional<Bytes> replay) {
    // A second call is dropped, not queued: the flag stays set until `roomLoaded` clears it.
    if (std::exchange(_isEntering, true)) {
        return;
    }
    // The cover is still up when a replay has finished its level, and then stays dark.
    if (_blackCover.parent() == nullptr) {
        _blackCover.setAlpha(0);
    }
    _menu.viewOverlay().addChild(_blackCover);

    const auto show = [this, level, replay = std::move(replay)](std::unique_ptr<Room> room) {
        roomLoaded(std::move(room), level, replay);
    };
    const auto load = [this, level, show] { _roomRequest = GameMain::createRoom(level, show); };
    _fade = Runtime::tweens().start(_blackCover, FADE_SECONDS, {.alpha = 1}, {.onComplete = load});
}

void LevelFlow::syncLayout() {
    _blackCover.resize(0, 0, Configuration::screenWidth, Configuration::screenHeight);
    _margins.syncLayout();
}

void LevelFlow::roomLoaded(std::unique_ptr<Room> room, int level, const std::optional<Bytes>& replay) {
    _menu.removeAllViews();
    _menu.viewOverlay().addChild(_blackCover);
    disposeOfOldRoom();

    _room = std::move(room);
    _level = level;
    _phase = Phase::Playing;
    // Cleared ahead of the replay below: one that finishes the level calls `enter` for the next
    // level from within `restore`, and that call would otherwise be dropped.
    _isEntering = false;
    _overlay = std::make_unique<InGameMenu>(_menu, level);
    _room->addChild(_overlay->view());
    _roomListeners += _room->addEventListener(Room::ROOM_FINISHED, [this] { onRoomFinished(); });
    _roomListeners += _room->addEventListener(Room::ROOM_CHANGED, [this] { onRoomChanged(); });
    _roomListeners += _room->addEventListener(Room::SHOW_RATE_SCREEN, [this] { onShowRateScreen(); });
    _menu.viewGame().addChild(_margins);
    _menu.viewGame().addChild(*_room);
    if (Configuration::debugMenuControls) {
        _menu.viewOverlay().addChild(std::make_unique<LevelDebug>(*_room));
    }

    // Started ahead of the replay too, because a finished level puts its fade-in into `_fade`, and
    // a fade-out started later would replace it.
    _fade = Runtime::tweens().start(_blackCover, FADE_SECONDS, {.alpha = 0},
                                    {.onComplete = [this] { _blackCover.removeFromParent(); }});
    if (replay) {
        restore(*replay);
    }
}

void LevelFlow::disposeOfOldRoom() {
    if (!_room) {
        return;
    }
    // The listeners go first, so that nothing the room reports while it is disposed of is taken
    // for progress.
    _roomListeners.clear();
    _overlay.reset();
    _room->dispose();
    _room.reset();
    Utility::runGC();
}

// The room records each replayed input anew. Storing that record as it grows would, in a crash, swap the player's
// whole game for its beginning.
void LevelFlow::restore(const Bytes& replay) {
    _phase = Phase::Replaying;
    _hasUnsavedInput = false;
    _room->loadFromReplay(replay);
    // `onRoomFinished` ran during the replay. Going back to Playing would store a record that it
    // may just have erased.
    if (_phase == Phase::Finished) {
        return;
    }
    _phase = Phase::Playing;
    if (_hasUnsavedInput) {
        onRoomChanged();
    }
}

void LevelFlow::onRoomChanged() {
    // A replay only raises the flag, and `restore` then stores the whole record once. After the
    // finish neither happens.
    _hasUnsavedInput = _phase == Phase::Replaying;
    if (_phase == Phase::Playing) {
        Save::storeRoomReplay(_level, _room->replay());
    }
}

void LevelFlow::onRoomFinished() {
    // A repeated finish event must not enter the next level twice.
    if (std::exchange(_phase, Phase::Finished) == Phase::Finished) {
        return;
    }
    // Until the record says "finished" on the device, the replay is the only proof of how far the player got.
    Save::makeLevelFinished(_level);
    if (Save::update()) {
        Save::eraseRoomReplay(_level);
    }

    Assert(_level >= 1 && _level <= LAST_LEVEL, "Invalid level!");
    if (_level == LAST_LEVEL) {
        _menu.addView(std::make_unique<Finish>(_menu));
    } else {
        enter(_level + 1);
    }
}

void LevelFlow::onShowRateScreen() {
    _menu.addView(std::make_unique<Rate>(_menu));
    Save::markRatingAsShown();
}

} // namespace quorvane
