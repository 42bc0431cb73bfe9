// Locks made of wheels. A tap turns a wheel to its next state, and the last state is followed by the first.
#include "escapes/Room.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

/// For each wheel, the position of its first state that passes the test.
Indices findStates(const SpriteLists& wheels, bool (*test)(const InteractiveSprite*)) {
    Indices positions;
    for (const SpriteList& states : wheels) {
        const auto found = std::find_if(states.begin(), states.end(), test);
        // A wheel with no passing state gets 0, so the positions stay in step with the wheels.
        positions.push_back(found == states.end() ? 0 : static_cast<std::size_t>(found - states.begin()));
    }
    return positions;
}

// Holds the position of each wheel as a number. The pictures are read once, at construction; from
// then on turn updates both, so a state that other code switches would go unnoticed here.
class Wheels {
public:
    Wheels(const SpriteLists& states, std::string name, bool animate)
        : _states(states), _name(std::move(name)), _animate(animate),
          _setting(findStates(states, [](const InteractiveSprite* state) { return state->enabled(); })) {}

    const Indices& setting() const { return _setting; }
    std::size_t stateCount(std::size_t wheel) const { return _states[wheel].size(); }

    void turn(Room& room, std::size_t wheel) {
        // On a wheel of 4 states at 3, the setting becomes (3 + 1) % 4 = 0 and previous is 3. A
        // wheel needs at least one state, or this divides by zero.
        const std::size_t previous = std::exchange(_setting[wheel], (_setting[wheel] + 1) % stateCount(wheel));
        room.announce(_name + ".next");
        // Off before on: with a single state, the previous picture is also the next, and this
        // order leaves it on.
        room.changeEnabledState(*_states[wheel][previous], false, _animate);
        room.changeEnabledState(*_states[wheel][_setting[wheel]], true, _animate);
    }

private:
    SpriteLists _states;
    std::string _name;
    bool _animate;
    Indices _setting;
};

/// Opens by itself once a turn leaves every wheel on the state that the document marks as correct.
class CombinationLock final : public Puzzle {
public:
    // Locks and wheels are paired by position, so lock 2 turns the states in list 2. A start on
    // the solution opens nothing, since the comparison is made after a turn.
    CombinationLock(Room& room, const Objects& locks, const SpriteLists& states, Action onSolved,
                    const CombinationLockOptions& options)
        : Puzzle(room, options.predicate), _locks(locks), _wheels(states, options.name, options.animate),
          _solution(findStates(states, [](const InteractiveSprite* state) { return state->isCorrect; })),
          _onSolved(std::move(onSolved)) {
        wireEach(locks, [this](std::size_t wheel) { turn(wheel); });
        offerSolver(locks, [this] { solve(); });
    }

private:
    void turn(std::size_t wheel) {
        _wheels.turn(room(), wheel);
        if (_wheels.setting() == _solution) {
            finish(_locks);
            Utility::execute(_onSolved);
        }
    }

    void solve() {
        for (std::size_t wheel = 0; wheel < _locks.size(); ++wheel) {
            // A full round of taps, one for each state, is enough to bring a wheel to any
            // position.
            tapUntil(_locks[wheel], _wheels.stateCount(wheel),
                     [&] { return _wheels.setting()[wheel] == _solution[wheel]; });
        }
    }

    Objects _locks;
    Wheels _wheels;
    Indices _solution;
    Action _onSolved;
};

/// Has a button and several settings that mean something. It is never finished.
class MultiCombinationLock final : public Puzzle {
public:
    MultiCombinationLock(Room& room, const Objects& locks, const SpriteLists& states, InteractiveSprite& button,
                         std::vector<LockSolution> solutions, const MultiCombinationLockOptions& options)
        : Puzzle(room, options.predicate), _wheels(states, options.name, options.animate),
          _solutions(std::move(solutions)) {
        wireEach(locks, [this](std::size_t wheel) { turn(wheel); });
        // The button leaves the wheels alone and tells the solutions that match the setting at
        // that moment.
        room.actionUse(button, [this] { tellMatchingSolutions(&LockSolution::onSolved); });
    }

private:
    void turn(std::size_t wheel) {
        // Comes before the turn, while the setting is still the old one. From {1, 0} to {2, 0}, a
        // solution for {1, 0} gets onChangeFrom and one for {2, 0} gets onChangeTo.
        tellMatchingSolutions(&LockSolution::onChangeFrom);
        _wheels.turn(room(), wheel);
        tellMatchingSolutions(&LockSolution::onChangeTo);
    }

    void tellMatchingSolutions(Action LockSolution::*callback) const {
        for (const LockSolution& solution : _solutions) {
            // The whole setting is compared, so a solution must name a position for each wheel, in
            // the order of the wheels. Several with the same states are all told.
            if (solution.states == _wheels.setting()) {
                Utility::execute(solution.*callback);
            }
        }
    }

    Wheels _wheels;
    std::vector<LockSolution> _solutions;
};

} // namespace

void Room::actionCombinationLock(const Objects& locks, const SpriteLists& combinations, Action onSolved,
                                 const CombinationLockOptions& options) {
    addPuzzle<CombinationLock>(locks, combinations, std::move(onSolved), options);
}

void Room::actionMultiCombinationLock(const Objects& locks, const SpriteLists& combinations, InteractiveSprite& button,
                                      std::vector<LockSolution> solutions, const MultiCombinationLockOptions& options) {
    addPuzzle<MultiCombinationLock>(locks, combinations, button, std::move(solutions), options);
}

} // namespace quorvane
