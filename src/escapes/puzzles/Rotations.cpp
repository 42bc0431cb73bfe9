// Puzzles whose pieces turn about their pivots in equal steps.
#include "escapes/Room.h"
#include "escapes/puzzles/LatestPresses.h"
#include "util/Xorshift.h"
#include "util/animation/Duration.h"
#include "util/animation/Transition.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

constexpr double FULL_TURN = 360;

void turnTo(InteractiveSprite& piece, double degrees, double duration) {
    Transition::stop(piece);
    Transition::to(piece, duration, {.rotation = degrees});
}

/// A safe's dial with a button for each direction. Changing direction enters the number on the dial; the last number
/// only has to be reached. The numbers run against the direction of turning, and both 0 and `turns` name the start.
class RotationLock final : public Puzzle {
public:
    RotationLock(Room& room, InteractiveSprite& left, InteractiveSprite& right, InteractiveSprite& dial, int turns,
                 std::vector<int> code, const UseOptions& options)
        : Puzzle(room, options.predicate), _buttons({left, right}), _dial(dial), _turns(turns), _code(std::move(code)),
          _onComplete(options.onComplete) {
        wire(left, [this] { press(-1); });
        wire(right, [this] { press(+1); });
    }

private:
    static constexpr double STEP_SECONDS = 0.25;

    void press(int direction) {
        if (direction == -_lastDirection) {
            _entered = isNextNumber(_position) ? _entered + 1 : 0;
        }
        if (_entered + 1 == _code.size() && isNextNumber(_position + direction)) {
            ++_entered;
        }
        if (_entered == _code.size()) {
            finish(_buttons);
            Utility::execute(_onComplete);
            return;
        }
        _position = (_position + direction + _turns) % _turns;
        _lastDirection = direction;
        // A turn under way must reach its end before the next is measured from it.
        Transition::stop(_dial);
        turnTo(_dial, _dial.rotation() + direction * FULL_TURN / _turns, STEP_SECONDS);
    }

    bool isNextNumber(int position) const {
        return _entered < _code.size() && (_code[_entered] + position) % _turns == 0;
    }

    Objects _buttons;
    InteractiveSprite& _dial;
    int _turns;
    std::vector<int> _code;
    Action _onComplete;
    std::size_t _entered = 0;
    int _position = 0;
    int _lastDirection = 0;
};

/// Pieces that start at seeded angles and must all be turned upright, a step to a tap.
class RotationPuzzle final : public Puzzle {
public:
    RotationPuzzle(Room& room, const Objects& pieces, int turns, const RotationOptions& options)
        : Puzzle(room, options.predicate), _pieces(pieces), _turns(turns), _options(options) {
        Xorshift generator(options.seed + room.seed());
        for (InteractiveSprite* piece : pieces) {
            _steps.push_back(static_cast<int>(generator.generatePercent() * turns));
            piece->setRotation(angleOf(_steps.back()));
        }
        wireEach(pieces, [this](std::size_t piece) { turn(piece); });
        offerSolver(pieces, [this] { solve(); });
    }

private:
    double angleOf(int steps) const { return steps * (FULL_TURN / _turns); }

    void turn(std::size_t piece) {
        turnTo(_pieces[piece], angleOf(++_steps[piece]), _options.animate ? Duration::puzzleRotation() : 0);
        const auto isUpright = [this](int steps) { return steps * _options.symmetryLevel % _turns == 0; };
        if (std::all_of(_steps.begin(), _steps.end(), isUpright)) {
            finish(_pieces);
            Utility::execute(_options.onComplete);
        }
    }

    void solve() {
        for (std::size_t piece = 0; piece < _pieces.size(); ++piece) {
            tapUntil(_pieces[piece], static_cast<std::size_t>(_turns), [&] { return _steps[piece] % _turns == 0; });
        }
    }

    Objects _pieces;
    int _turns;
    RotationOptions _options;
    /// These never wrap, so that a piece always turns forwards.
    std::vector<int> _steps;
};

/// A pointer that swings to the button pressed, and wants the buttons in a certain order.
class RotationSequence final : public Puzzle {
public:
    RotationSequence(Room& room, const Objects& buttons, InteractiveSprite& pointer, Indices sequence,
                     const UseOptions& options)
        : Puzzle(room, options.predicate), _buttons(buttons), _pointer(pointer), _sequence(std::move(sequence)),
          _onComplete(options.onComplete) {
        _presses.makeRoomFor(_sequence);
        wireEach(buttons, [this](std::size_t button) { press(button); });
        offerSolver(buttons, [this] { tapInOrder(_buttons, _sequence); });
    }

private:
    void press(std::size_t button) {
        _presses.add(button);
        const double step = FULL_TURN / static_cast<double>(_buttons.size());
        turnTo(_pointer, static_cast<double>(button) * step, Duration::puzzleRotation());
        if (_presses.endWith(_sequence)) {
            finish(_buttons);
            Utility::execute(_onComplete);
        }
    }

    Objects _buttons;
    InteractiveSprite& _pointer;
    Indices _sequence;
    Action _onComplete;
    LatestPresses _presses;
};

} // namespace

void Room::actionRotationLock(InteractiveSprite& left, InteractiveSprite& right, InteractiveSprite& lock, int turns,
                              const std::vector<int>& combinations, const UseOptions& options) {
    addPuzzle<RotationLock>(left, right, lock, turns, combinations, options);
}

void Room::actionRotationInteraction(const Objects& elements, int turns, const RotationOptions& options) {
    addPuzzle<RotationPuzzle>(elements, turns, options);
}

void Room::actionRotationSequence(const Objects& buttons, InteractiveSprite& rotatingElement, const Indices& sequence,
                                  const UseOptions& options) {
    addPuzzle<RotationSequence>(buttons, rotatingElement, sequence, options);
}

} // namespace quorvane
