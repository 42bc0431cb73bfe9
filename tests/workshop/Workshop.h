// A small room that holds every wiring and every puzzle, each small enough to be solved by chance.
// The hall is a level in miniature; behind its corridor, each puzzle has a scene of its own.
#pragma once

#include "escapes/Room.h"
#include "generated/workshop/workshop.h"

#include <map>
#include <string>
#include <vector>

namespace quorvane {

class Workshop : public Room {
public:
    Workshop(std::unique_ptr<IPackage> package = nullptr, int seed = 1);

    /// The object of the corridor that leads to the scene.
    const std::string& doorTo(const std::string& scene) const { return _doors.at(scene); }
    /// All that can happen, by the name under which `happened` notes it. Each is also a quest.
    const std::vector<std::string>& milestones() const { return _milestones; }

    std::vector<std::string> happened;
    /// While it is off, no puzzle takes a move.
    StateBoolean& power = createStateBoolean(true);

private:
    template <typename Document>
    Document& addSideRoom(const MoveOptions& options = {});
    Action milestone(const std::string& name);

    void wireHall();
    void wireCellar();
    void wireLocks();
    void wireGames();
    void wireRotationsAndSwaps();
    void wirePanels();
    void wirePlacements();

    Tools& _tools = createScene<Tools>();
    Hall& _hall;
    Corridor& _corridor;
    Predicate _isPowered = predicateEnabled(power);
    std::map<std::string, std::string> _doors;
    std::vector<std::string> _milestones;
    int _blows = 0;
};

} // namespace quorvane
