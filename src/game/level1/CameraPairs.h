// The surveillance monitor's puzzle: every camera view is there twice, and the player turns them off pair by pair.
#pragma once

#include "escapes/puzzles/Puzzle.h"

#include <cstddef>
#include <optional>

namespace quorvane {

class CameraPairs final : public Puzzle {
public:
    CameraPairs(Room& room, Objects cameras, Indices pairs, InteractiveSprite& selection, Action onFinish);

private:
    void onCameraClick(std::size_t index);
    void select(std::size_t index);
    void compare(std::size_t first, std::size_t second);
    bool arePair(std::size_t first, std::size_t second) const;
    bool finished() const;

    Objects _cameras;
    /// Indices into the cameras, read two at a time.
    Indices _pairs;
    /// The frame around the first view of a pair.
    InteractiveSprite& _selection;
    Action _onFinish;
    std::optional<std::size_t> _selected;
};

} // namespace quorvane
