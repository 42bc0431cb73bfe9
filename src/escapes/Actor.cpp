/*
 * Shows a line of dialogue and holds its callback until the box is tapped; a tap with nothing
 * waiting is ignored.
 */
#include "escapes/Actor.h"

#include "escapes/SceneObjects.h"
#include "escapes/events/ActorEvent.h"
#include "util/Utility.h"

#include <utility>

namespace quorvane {

Actor::Actor() {
    setName("#actor");
    setMouseEnabled(false);

    _background.setName("background");
    _background.setButtonMode(true);
    // Taps on the texts count as taps on the background, which has the listener.
    _background.setMouseChildren(false);
    _dialogText.setName("dialogText");
    _background.addChild(_dialogText);
    _dialogContinue.setName("dialogContinue");
    _background.addChild(_dialogContinue);
    addChild(_background);

    _portrait.setName("portrait");
    // The portrait lies above the background and must not catch its taps.
    setTakesInput(_portrait, false);
    addChild(_portrait);

    _tapListener = _background.addEventListener(MouseEvent::MOUSE_UP, [this] { endLine(); });
}

void Actor::deliverLine(std::string line, bool tapToContinue, std::function<void()> onComplete) {
    setTapToContinue(tapToContinue);
    setVisible(true);
    setLine(std::move(line));
    if (tapToContinue) {
        _waiting.push_back(std::move(onComplete));
    } else {
        Utility::execute(onComplete);
    }
}

void Actor::simulateClick() {
    sendTap(_background);
}

void Actor::endLine() {
    if (_waiting.empty()) {
        return;
    }
    dispatchEvent(ActorEvent(ActorEvent::ACTOR_CLICKED));
    // The list is emptied before the callbacks run, so one that delivers a further line queues it
    // for the next tap.
    for (const auto& onComplete : std::exchange(_waiting, {})) {
        Utility::execute(onComplete);
    }
}

} // namespace quorvane
