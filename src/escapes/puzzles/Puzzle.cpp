/*
 * Turns taps into moves for the puzzles built on it, and changes what they show. Each wired object
 * goes to the room with a shared condition, so a single flag set by `finish` stops all moves at
 * once. Showing and hiding go through the room too, while the pointer is set on the objects
 * directly.
 */
#include "escapes/puzzles/Puzzle.h"

#include "escapes/Room.h"

#include <algorithm>
#include <utility>

namespace quorvane {

Puzzle::Puzzle(Room& room, Predicate predicate) : _room(room), _predicate(std::move(predicate)) {}

void Puzzle::wire(InteractiveSprite& object, Action move) {
    // Reads `_solved` and the predicate through `this` whenever the condition is asked, so later
    // changes count, and the puzzle must live as long as its wirings.
    const auto isMove = [this] { return !_solved && Room::evaluatePredicate(_predicate); };
    _room.actionUse(object, std::move(move), {.predicate = isMove});
}

void Puzzle::wireEach(const Objects& objects, const std::function<void(std::size_t)>& move) {
    for (std::size_t index = 0; index < objects.size(); ++index) {
        // Copies the move and the index, as both are gone or changed by the time of a tap.
        wire(objects[index], [move, index] { move(index); });
    }
}

void Puzzle::turnAwayTaps(const Objects& objects, const Predicate& isPaused) {
    for (InteractiveSprite* object : objects) {
        _room.turnAwayTaps(*object, isPaused);
    }
}

void Puzzle::offerSolver(const Objects& objects, const Action& solver) {
    for (InteractiveSprite* object : objects) {
        _room.debugTrigger(*object, solver);
    }
}

void Puzzle::show(InteractiveSprite& object, bool animated) {
    _room.changeEnabledState(object, true, animated);
}

void Puzzle::hide(InteractiveSprite& object, bool animated) {
    _room.changeEnabledState(object, false, animated);
}

void Puzzle::showAll(const Objects& objects, bool animated) {
    for (InteractiveSprite* object : objects) {
        show(*object, animated);
    }
}

void Puzzle::hideAll(const Objects& objects, bool animated) {
    for (InteractiveSprite* object : objects) {
        hide(*object, animated);
    }
}

void Puzzle::finish(const Objects& pieces) {
    _solved = true;
    setPointer(pieces, false);
}

void Puzzle::setPointer(const Objects& objects, bool isOn) {
    for (InteractiveSprite* object : objects) {
        setTakesInput(*object, isOn);
    }
}

bool Puzzle::showsSolution(const SpriteLists& pictures) {
    return std::ranges::all_of(pictures, [](const SpriteList& row) {
        return std::ranges::all_of(row, [](const auto* picture) { return picture->enabled() == picture->isCorrect; });
    });
}

} // namespace quorvane
