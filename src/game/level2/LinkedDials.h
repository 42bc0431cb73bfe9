// The gas station's two dials. They are geared together: a step of the right one drags the left one on by two.
#pragma once

#include "escapes/puzzles/Puzzle.h"

namespace quorvane {

class LinkedDials final : public Puzzle {
public:
    struct Dial {
        InteractiveSprite& hand;
        /// The mark on which the hand must stand, counted clockwise from the top.
        int result = 0;
        /// Steps taken. It never wraps, so that the hand only ever turns forwards.
        int state = 0;
    };

    /// The dials never lock: `onSolved` runs after every press that leaves both on their marks.
    LinkedDials(Room& room, Dial left, Dial right, Action onSolved);

private:
    void rotateLeft(int steps);
    void rotateRight();
    bool isCompleted() const;
    static void rotate(Dial& dial, int steps);

    Dial _left;
    Dial _right;
    Action _onSolved;
};

} // namespace quorvane
