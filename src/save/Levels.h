// A run of consecutive levels, with a mark for each that is available and each that is finished.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <vector>

namespace quorvane {

class Levels {
public:
    static constexpr int levelsPerPage = 3; // NOLINT(readability-identifier-naming)

    /// The game hands this over at start-up, since only it knows which levels were built in.
    static inline std::function<bool(int level)> doesRoomExist;

    static int maximumLevel();
    static int maximumPages() { return maximumLevel() / levelsPerPage; }

    /// The levels from `shift` + 1 to `shift` + `count`.
    Levels(int count, int shift);

    int count() const { return static_cast<int>(_finished.size()); }
    bool containsLevel(int level) const;

    // A level outside the run is never marked.
    void makeAvailable(int level);
    void finish(int level, bool finished = true);
    bool isAvailable(int level) const { return containsLevel(level) && _available[positionOf(level)]; }
    bool isFinished(int level) const { return containsLevel(level) && _finished[positionOf(level)]; }

    nlohmann::json serialize() const;
    /// Throws, and changes nothing, when the stored run is malformed.
    void deserialize(const nlohmann::json& stored);

private:
    std::size_t positionOf(int level) const { return static_cast<std::size_t>(level - _shift - 1); }

    int _shift;
    std::vector<bool> _available;
    std::vector<bool> _finished;
};

} // namespace quorvane
