// A way through a level, written as a player's notes. It only names things; `perform` plays it in a room.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace quorvane::playthrough {

struct Step {
    enum class Kind { Tap, Select, Combine, Back, BackTo, Study, QuestDone };

    Kind kind = Kind::Tap;
    /// The object of the top scene, the item, or the scene to go back to.
    std::string name{};
    /// The second item of a combination.
    std::string other{};
    /// The tap comes before the last input's animations have had any time.
    bool hurried = false;
    unsigned quest = 0;
};

class Script {
public:
    const std::vector<Step>& steps() const { return _steps; }

    Script& tap(const std::string& object, int times = 1);
    Script& tap(std::initializer_list<const char*> objects);
    Script& tapAtOnce(const std::string& object);
    /// Selects the item unless it is selected already, then taps the object.
    Script& use(const std::string& item, const std::string& object, int times = 1);
    Script& combine(const std::string& item, const std::string& other);
    Script& back();
    Script& backTo(const std::string& scene);

    /// Taps the members of a numbered family in this order: `press("button", {3, 1})`.
    Script& press(const std::string& family, std::initializer_list<int> numbers);
    /// Taps each member of a numbered family so many times, starting with the member numbered `first`.
    Script& turn(const std::string& family, const std::vector<int>& taps, int first = 1);
    /// Brings the wheels `lock1`, `lock2`... from their first state to these.
    Script& setWheels(std::vector<int> states);

    /// A clue is on screen. It is no input, but a viewer needs time here.
    Script& study();
    /// Goes to a clue, studies it and comes back.
    Script& lookAt(const std::string& object);
    /// The same for an item with a close-up.
    Script& read(const std::string& item);
    /// The last input has finished this quest.
    Script& questDone(unsigned quest);

    Script& then(const Script& more);
    /// Slips more steps in after the first tap on the object. They must leave the player fit to go on.
    Script& detourAfter(const std::string& object, const Script& detour);
    /// The part of the script that ends with the first tap on the object.
    Script upTo(const std::string& object) const;
    /// The rest of it.
    Script after(const std::string& object) const;
    /// The steps from the one numbered `begin`, counted from 0, to the one before `end`.
    Script part(std::size_t begin, std::size_t end) const;
    /// Takes the items of every combination in the other order.
    Script& combineTheOtherWayRound();

private:
    Script& add(Step step);
    std::vector<Step>::const_iterator endOfTapOn(const std::string& object) const;

    std::vector<Step> _steps;
};

/// A script with a name that says how it differs from its level's others.
struct Route {
    std::string name;
    Script script;
};

} // namespace quorvane::playthrough
