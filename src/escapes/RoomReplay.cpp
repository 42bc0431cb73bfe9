// How a room records the player's inputs, and plays a stored record back.
#include "escapes/Room.h"
#include "runtime/Runtime.h"
#include "util/animation/Transition.h"

#include <limits>

namespace quorvane {
namespace {

/// Holds a switch at a value, and puts back what it found.
class Override {
public:
    Override(bool& setting, bool value) : _setting(setting), _found(std::exchange(setting, value)) {}
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;
    ~Override() { _setting = _found; }

private:
    bool& _setting;
    bool _found;
};

} // namespace

void Room::recordTap(const InteractiveSprite& object) {
    _replay.addTap(_sceneIndices.at(object.documentName), static_cast<std::size_t>(object.index));
}

void Room::goBack() {
    _replay.addBackButton();
    _sceneStack->pop();
    raiseChanged();
}

void Room::raiseChanged() {
    dispatchEvent(Event(ROOM_CHANGED));
}

void Room::loadFromReplay(Bytes replay, int speed) {
    if (_wasDisposed || !_replay.canLoad(replay)) {
        return;
    }
    ReplayReader reader(std::move(replay));
    if (speed <= 0) {
        applySteps(reader, std::numeric_limits<std::size_t>::max());
        keepPicturesInReach();
        return;
    }
    _replayTimer = Runtime::timers().every(speed / 1000.0, [this, reader]() mutable {
        if (!applySteps(reader, 1)) {
            _replayTimer.cancel();
        }
        keepPicturesInReach();
    });
}

bool Room::applySteps(ReplayReader& reader, std::size_t count) {
    const Override noTransitions(Transition::enabled, false);
    const Override loading(_loadingReplay, true);
    bool isIntact = true;
    for (; count > 0 && isIntact && !reader.isAtEnd() && !_wasDisposed; --count) {
        const Override silence(_soundsDisabled, true);
        isIntact = applyStep(reader.next());
    }
    if (!isIntact) {
        debugLog("NOTE(Zelmar): Replay click has failed");
    }
    syncBackButton();
    return isIntact && !reader.isAtEnd();
}

// A step is refused before it writes itself into the new record: stored again, it would cut off every later input.
bool Room::applyStep(const ReplayStep& step) {
    switch (step.kind) {
    case ReplayStep::Kind::BackButton:
        if (_sceneStack->sceneRecordCount() < 2) {
            return false;
        }
        sendTap(*_backButton);
        return true;
    case ReplayStep::Kind::Actor:
        if (_actor) {
            _actor->simulateClick();
        }
        return true;
    case ReplayStep::Kind::Tap:
        if (step.document >= _scenes.size() || step.object >= _scenes[step.document]->allObjects.size()) {
            return false;
        }
        return replayTap(*_scenes[step.document], *_scenes[step.document]->allObjects[step.object]);
    case ReplayStep::Kind::HalfATap:
        break;
    }
    return false;
}

bool Room::replayTap(const IDocument& scene, InteractiveSprite& object) {
    // From the top scene, a way to a scene on the stack is a way back. From anywhere else, no player could take it.
    if (&scene != _sceneStack->topScene() && object.enabled()) {
        const auto [first, last] = _moves.equal_range(&object);
        if (std::any_of(first, last, [this](const auto& move) { return _sceneStack->holds(*move.second); })) {
            return false;
        }
    }
    sendTap(object);
    return true;
}

} // namespace quorvane
