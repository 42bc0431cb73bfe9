/*
 * Turns inputs into pointer events on the stage, and lets game time pass only through the driven
 * clock. A tap first puts the rating prompt out of the way, then asks `aim` for a spot a finger
 * could hit. With a spot it goes through `click` and the stage's hit test; without one it is sent
 * straight to the object. `play` hands these taps to `perform`, with `settle` as the pause. The
 * runtime must exist before a session does, since the constructor puts the game on its stage.
 */
#include "playthrough/Session.h"

#include "game/GameSkin.h"
#include "game/Levels.h"
#include "menu/Menu.h"
#include "playthrough/Aim.h"
#include "playthrough/RoomState.h"
#include "runtime/Runtime.h"
#include "view/level/LevelFlow.h"

#include <stdexcept>

namespace quorvane::playthrough {
namespace {

std::string describeMiss(const InteractiveObject& target, const Rectangle& view) {
    const Rectangle region = hitBounds(target).intersected(view);
    if (region.isEmpty()) {
        return "it lies outside the safe view";
    }
    const InteractiveObject& taker = Runtime::stage().tapTargetAt(region.center());
    return &taker == &target ? "too little of it is solid, uncovered and inside the safe view"
                             : "a tap on its middle goes to " + taker.name();
}

} // namespace

Session::Session(DrivenClock& clock) : _clock(clock) {
    registerLevels();
    Runtime::stage().addChild(_main);
    settle();
}

Room& Session::room() const {
    // The cast turns a missing object and one of another type alike into null, so both end in the
    // exception below.
    auto* room = dynamic_cast<Room*>(find("#room"));
    if (room == nullptr) {
        throw std::runtime_error("No level is on the screen.");
    }
    return *room;
}

DisplayObject* Session::find(const std::string& name) const {
    return findFrontmost(Runtime::stage(), name);
}

void Session::click(Point point) {
    // The watcher hears of the point first, while the screen is still as it was before the tap.
    if (_clickWatcher) {
        _clickWatcher(point);
    }
    Runtime::stage().pressPointer(point);
    Runtime::stage().releasePointer(point);
    Runtime::stage().removePointer();
}

void Session::press(const std::string& button) {
    DisplayObject* found = find(button);
    if (found == nullptr) {
        throw std::runtime_error("No " + button + " is on the screen.");
    }
    if (found->globalBounds().isEmpty()) {
        sendTap(*found);
    } else {
        click(found->globalBounds().center());
    }
    settle();
}

void Session::enter(int level) {
    // Relies on the menu being the first child of `_main`; the cast to a reference throws
    // `std::bad_cast` if it is not.
    dynamic_cast<Menu&>(*_main.children().front()).levelFlow().enter(level);
    settle();
}

void Session::declineRating() {
    if (find("RateScreen") != nullptr) {
        press("skipButton");
    }
}

void Session::tap(InteractiveObject& target) {
    declineRating();
    if (const auto point = aim(target)) {
        click(*point);
    } else {
        sendTap(target);
    }
}

std::optional<Point> Session::aim(InteractiveObject& target) {
    const IDocument& scene = topScene(room());
    // A target with an empty hit area gives up here without a report, unless it belongs to a top
    // scene with art. Then the search goes on, and a miss is recorded.
    if (hitBounds(target).isEmpty() && !(scene.contains(target) && hasArt(scene))) {
        return std::nullopt;
    }
    if (scene.contains(target)) {
        // The safe view is in the scene's own units, so it is brought to the stage first. The
        // thumb grows by the same scale: at 2, the search asks for 2 * THUMB.
        const Matrix toScreen = scene.globalTransform();
        return aimWithin(target, toScreen.apply(SAFE_VIEW), toScreen.a, scene.name() + "." + target.name());
    }
    const Stage& stage = Runtime::stage();
    const Rectangle screen{0, 0, 1.0 * stage.stageWidth(), 1.0 * stage.stageHeight()};
    return aimWithin(target, screen, GameSkin::calculateGeneralScale(), target.name() + " beside " + scene.name());
}

std::optional<Point> Session::aimWithin(InteractiveObject& target, const Rectangle& view, double unit,
                                        const std::string& label) {
    auto point = findPatch(Runtime::stage(), target, view, THUMB * unit);
    if (!point) {
        // The set keeps one line for the same target and reason, however often it is tapped.
        _layoutProblems.insert(label + " offers no free patch of 44 x 44 units: " + describeMiss(target, view));
    }
    return point;
}

void Session::settle() {
    // The driven clock may finish a load only as a wait ends, and a fade follows the load.
    wait(SETTLING_SECONDS / 2);
    wait(SETTLING_SECONDS / 2);
}

void Session::play(const Script& script) {
    perform(script, room(), {.tap = [this](InteractiveObject& target) { tap(target); }, .pause = [this] { settle(); }});
}

} // namespace quorvane::playthrough
