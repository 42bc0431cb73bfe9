// Which of the collectible diamonds the player has found.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace quorvane {

class Diamonds {
public:
    static constexpr int COUNT = 18;

    /// Asserts that there is such a diamond.
    void add(int id);
    bool wasFound(int id) const { return exists(id) && _found[id]; }
    int collected() const;

    nlohmann::json serialize() const;
    /// Throws, and changes nothing, when the stored map is malformed.
    void deserialize(const nlohmann::json& stored);

private:
    bool exists(int id) const { return id >= 0 && id < std::ssize(_found); }

    std::vector<bool> _found = std::vector<bool>(COUNT);
};

} // namespace quorvane
