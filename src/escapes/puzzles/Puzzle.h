// The base of every puzzle. A puzzle holds its state in named fields and changes it only on taps, so that replaying
// the taps rebuilds it. The room makes and owns it (`Room::addPuzzle`).
#pragma once

#include "escapes/Action.h"

#include <cstddef>
#include <functional>

namespace quorvane {

class Room;

class Puzzle {
public:
    Puzzle(const Puzzle&) = delete;
    Puzzle& operator=(const Puzzle&) = delete;
    virtual ~Puzzle() = default;

protected:
    Puzzle(Room& room, Predicate predicate);

    Room& room() const { return _room; }

    /// A tap on the object makes the move, until the puzzle is finished and as long as its predicate holds.
    void wire(InteractiveSprite& object, Action move);
    /// The same for a row of like objects; the move learns which one was tapped.
    void wireEach(const Objects& objects, const std::function<void(std::size_t)>& move);
    /// For a pause that only live play has. See `Room::turnAwayTaps`.
    void turnAwayTaps(const Objects& objects, const Predicate& isPaused);
    /// Under a debugger, a right click on any of the objects runs the solver.
    void offerSolver(const Objects& objects, const Action& solver);

    void show(InteractiveSprite& object, bool animated = true);
    void hide(InteractiveSprite& object, bool animated = true);
    void showAll(const Objects& objects, bool animated = true);
    void hideAll(const Objects& objects, bool animated = true);

    /// Makes no further move, and lets taps pass through the pieces, which stay on show.
    void finish(const Objects& pieces = {});

    static void setPointer(const Objects& objects, bool isOn);
    /// Whether the pictures on show are exactly those that the document marks as correct.
    static bool showsSolution(const SpriteLists& pictures);

private:
    Room& _room;
    Predicate _predicate;
    bool _solved = false;
};

} // namespace quorvane
