// The road of a tap, and the wirings that a level script puts at its end.
#include "escapes/Room.h"
#include "runtime/Runtime.h"
#include "runtime/display/Snapshot.h"
#include "util/Assert.h"
#include "util/animation/Duration.h"
#include "util/animation/Transition.h"

namespace quorvane {
namespace {

constexpr double MOVE_SCALE = 3;
constexpr double EXIT_SCALE = 2;

} // namespace

// A tap on an enabled target is announced, recorded, reported as a change and only then handled.
// The wirings put their predicates inside the handler, so a tap that a predicate refuses is still
// announced and recorded. Each call adds one more listener, so a target can have several wirings.
void Room::assignClickEvent(InteractiveSprite& target, Action handler, Recording recording) {
    const auto onTap = [this, &target, handler = std::move(handler), recording](Event& tap) {
        if (!target.enabled()) {
            return;
        }
        // Read before the handler runs, because the handler's predicate may remove the selected
        // item.
        const InteractiveSprite* item = _inventory->selectedItem();
        announce(target.documentName + "." + target.name() + ".used." + (item ? item->name() : "emptyHanded"));
        // A tap makes one record, however many wirings it meets, so the first of them claims it.
        if (!tap.isDefaultPrevented()) {
            // Pauses are asked only while the tap is unclaimed. Once the first wiring has recorded
            // it, a pause that its handler starts does not cut off the target's other wirings.
            if (isTurnedAway(target)) {
                return;
            }
            // A redirecting wiring leaves the tap unclaimed, since the tap it sends on is recorded
            // at its own target. Recording both would make a replay carry out the redirected tap
            // twice.
            if (recording == Recording::Recorded) {
                tap.preventDefault();
                recordTap(target);
            }
        }
        raiseChanged();
        // Listeners to the change may dispose of the room, and the handler must not run after
        // that.
        if (!_wasDisposed) {
            handler();
        }
    };
    _handles += target.addEventListener(MouseEvent::MOUSE_UP, onTap);
}

void Room::turnAwayTaps(InteractiveSprite& object, Predicate isPaused) {
    _pauses.emplace(&object, std::move(isPaused));
}

bool Room::isTurnedAway(const InteractiveSprite& object) const {
    const auto [first, last] = _pauses.equal_range(&object);
    return std::any_of(first, last, [](const auto& pause) { return pause.second(); });
}

void Room::debugTrigger(InteractiveSprite& sprite, const Action& callback) {
    if (Runtime::system().isDebugger()) {
        _handles += sprite.addEventListener(MouseEvent::RIGHT_CLICK, [callback] { Utility::execute(callback); });
    }
}

// The predicate is asked at the time of the tap. If it fails, neither the action nor `onComplete`
// runs.
void Room::actionUse(InteractiveSprite& area, TapAction action, const UseOptions& options) {
    assignClickEvent(area,
                     when(options.predicate, [&area, action = std::move(action), onComplete = options.onComplete] {
                         action(area);
                         Utility::execute(onComplete);
                     }));
}

// The action travels as the flip's `onComplete`, so it runs after the call that hides the area,
// and not at all if the predicate refuses the tap.
void Room::actionRemove(InteractiveSprite& area, TapAction action, Predicate predicate) {
    const auto onHidden = [&area, action = std::move(action)] { action(area); };
    actionFlip(area, {.predicate = std::move(predicate), .onComplete = onHidden});
}

void Room::actionFlip(InteractiveSprite& target, const FlipOptions& options) {
    const auto hide = [this, &target, animated = options.animated] { changeEnabledState(target, false, animated); };
    actionUse(target, hide, {options.predicate, options.onComplete});
}

// On a tap the old target is told to hide, then the new one to show, and `options.onComplete`
// comes last.
void Room::actionFlip(InteractiveSprite& target, IFlippable& newTarget, const FlipOptions& options) {
    const auto show = [this, &newTarget, animated = options.animated] {
        changeEnabledState(newTarget, true, animated);
    };
    actionFlip(target, {options.predicate, actionMultiple({show, options.onComplete}), options.animated});
}

// Each target but the last is wired to give way to its successor. With three targets, a tap on the
// first shows the second, and a tap on the second shows the third and runs `onComplete`. The third
// gets no wiring here. The predicate is asked at every step, so one that spends an item needs an
// item for each.
void Room::actionFlipMultiple(const Objects& targets, const UseOptions& options) {
    Assert(targets.size() >= 2);
    for (std::size_t next = 1; next < targets.size(); ++next) {
        const auto show = [this, &target = targets[next]] { changeEnabledState(target, true, AT_ONCE); };
        const bool isLast = next + 1 == targets.size();
        actionFlip(targets[next - 1],
                   {options.predicate, actionMultiple({show, isLast ? options.onComplete : Action()})});
    }
}

// The way is noted when it is wired, not when it is taken, because `scenesInReach` and `replayTap`
// look up where a tap could lead. They do not ask the predicate, so a scene behind a locked door
// counts as in reach.
void Room::actionMove(InteractiveSprite& target, IDocument& scene, const MoveOptions& options) {
    _moves.emplace(&target, &scene);
    const auto move = [this, &target, &scene, options] {
        // The zoom's centre is measured at the tap, so it follows a target that has moved since
        // the wiring.
        _sceneStack->push(scene, {.transparent = options.transparent,
                                  .below = ZoomRecord::onto(middleOf(hitShapeOf(target)), MOVE_SCALE),
                                  .popCallback = options.onPop,
                                  .disablesBackButton = options.disablesBackButton});
    };
    actionUse(target, move, {options.predicate, options.onComplete});
}

// Only the predicate is handed to `actionUse`. `onComplete` runs inside `take` instead, between
// adding the item and the flight, so that the flight can depend on what it did.
void Room::actionTake(InteractiveSprite& target, InteractiveSprite& itemToAdd, const UseOptions& options) {
    const auto take = [this, &target, &itemToAdd, onComplete = options.onComplete] {
        // Measured first, because the completion may take the scene off the screen.
        const Point start = globalToLocal(globalMiddleOf(target.isDummy ? hitShapeOf(target) : target));
        changeEnabledState(target, false);
        _inventory->addItem(itemToAdd);
        Utility::execute(onComplete);
        // The completion may already have used up the item, and then there is nothing to fly to.
        if (_inventory->hasItem(itemToAdd)) {
            flyToInventory(itemToAdd, start);
        }
    };
    actionUse(target, take, {.predicate = options.predicate});
}

// What flies is a snapshot, while the item itself is already in the inventory. `start` must be in
// the room's coordinates, as the likeness becomes a child of the room. It takes the inventory's
// scale, fades in on the way and removes itself on arrival.
void Room::flyToInventory(const InteractiveSprite& item, Point start) {
    const Point finish = convert({}, item, *this);
    Sprite& likeness = addChild(snapshot(item));
    likeness.setPosition(start);
    likeness.setScale(_inventory->scaleX());
    likeness.setAlpha(0);
    Transition::to(likeness, Duration::itemPickup(), {.x = finish.x, .y = finish.y, .alpha = 1},
                   [&likeness] { likeness.removeFromParent(); });
}

// `onComplete` runs after `finishRoom` has returned, so it must not count on the room still being
// in play.
void Room::actionExit(InteractiveSprite& target, const ExitOptions& options) {
    const auto leave = [this, &target, exitEvent = options.exitEvent] {
        announce("room.exit." + exitEvent);
        if (Duration::lowCostAnimationEnabled()) {
            _sceneStack->zoomIn(ZoomRecord::onto(middleOf(hitShapeOf(target)), EXIT_SCALE));
        }
        finishRoom(exitEvent);
    };
    actionUse(target, leave, {options.predicate, options.onComplete});
}

// The tap sent on passes through the other target's own wirings, so that target must be enabled
// and its pauses and predicates still apply.
void Room::actionRedirect(InteractiveSprite& target, InteractiveSprite& redirectedTarget, Predicate predicate) {
    assignClickEvent(target, when(std::move(predicate), [&redirectedTarget] { sendTap(redirectedTarget); }),
                     Recording::LeftToRedirectedTap);
}

// The item leaves the inventory while its zoom is on the stack, and the pop callback puts it back
// before `onHide` runs. The push and the removal belong together: removed without a push, the item
// would have no way back.
void Room::actionShowZoom(InteractiveSprite& item, IDocument& zoom, const ShowZoomOptions& options) {
    const auto putAway = [this, &item, onHide = options.onHide] {
        _inventory->addItem(item, Inventory::Arrival::FadingIn);
        Utility::execute(onHide);
    };
    const auto lookAt = [this, &item, &zoom, putAway, onShow = options.onShow] {
        // While the zoom shows another item, nothing would bring this one back.
        if (!_sceneStack->holds(zoom)) {
            _sceneStack->push(zoom, {.transparent = true, .popCallback = putAway});
            _inventory->removeItem(item);
            Utility::execute(onShow);
        }
    };
    _inventory->defineTrigger(item, lookAt, {});
}

void Room::actionCombination(InteractiveSprite& itemA, Optional<InteractiveSprite> itemB, InteractiveSprite& resultItem,
                             Action onCombine) {
    _inventory->defineCombination(itemA, itemB, resultItem, std::move(onCombine));
}

} // namespace quorvane
