// The optional arguments of a room's puzzles. Whatever its puzzle, `predicate` decides whether a tap is a move.
#pragma once

#include "escapes/Action.h"

#include <string>
#include <vector>

namespace quorvane {

struct SolvedOptions {
    Predicate predicate{};
    Action onSolved{};
};

struct CombinationLockOptions {
    /// Each turn of a wheel announces `<name>.next`.
    std::string name = "Combination";
    Predicate predicate{};
    bool animate = false;
};

/// One setting of a lock's wheels that means something.
struct LockSolution {
    Indices states{};
    /// Runs when the button is pressed at this setting.
    Action onSolved{};
    Action onChangeTo{};
    Action onChangeFrom{};
};

struct MultiCombinationLockOptions {
    std::string name = "MultiCombination";
    Predicate predicate{};
    bool animate = false;
};

struct LockCode {
    Indices presses{};
    Action onSolved{};
};

struct SequenceLockOptions {
    Predicate predicate{};
    /// One light for each key, or none.
    Objects blinks{};
    double blinkTimeMultiplier = 1;
    /// Leaves the last key's light on instead of flashing it.
    bool blinkStayVisible = false;
};

struct SimonSaysIndicators {
    InteractiveSprite& confirm;
    InteractiveSprite& fail;
    InteractiveSprite& success;
};

struct SimonSaysOptions {
    Predicate predicate{};
    Action onSolved{};
    double blinkTimeMultiplier = 1;
};

struct ItemSequenceOptions {
    Predicate predicate{};
    Action onFail{};
};

/// One half of a memory game: its cards, and for each card its pictures, the back first.
struct MemoryCards {
    Objects cards{};
    SpriteLists pictures{};
};

struct MemoryOptions {
    std::string name = "Memory";
    Predicate predicate{};
    /// A mismatch turns the pairs found so far back over.
    bool hard = false;
};

struct RotationOptions {
    Predicate predicate{};
    Action onComplete{};
    int seed = 0;
    bool animate = true;
    /// How many positions of a full turn count as right.
    int symmetryLevel = 1;
};

struct SwapOptions {
    Predicate predicate{};
    Action onComplete{};
    int seed = 0;
};

struct ShuffleOptions {
    Predicate predicate{};
    int seed = 0;
};

/// The board of a sliding puzzle, row by row. Any number but the two below is a kind of tile.
struct SlidingGrid {
    static constexpr int EMPTY = 0;
    /// In `solutionTable`, a cell that may hold anything.
    static constexpr int ANYTHING = 3;

    std::size_t lineElementCount = 1;
    std::vector<int> startTable{};
    std::vector<int> solutionTable{};
};

struct ConsoleOptions {
    /// Without this key, the entry is tested as soon as the display is full.
    Optional<InteractiveSprite> ok{};
    Optional<InteractiveSprite> cancel{};
    Optional<InteractiveSprite> backspace{};
    Optional<InteractiveSprite> failIndicator{};
    Optional<InteractiveSprite> successIndicator{};
    Predicate predicate{};
    Action onComplete{};
};

struct PlacementOptions {
    Predicate predicate{};
    Action onComplete{};
    bool animate = true;
};

} // namespace quorvane
