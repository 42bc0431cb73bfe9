/*
 * Builds and cuts lists of steps; nothing is played here. The building methods return the script
 * itself, so calls chain, and new steps go to the end through add(). Detours and cuts find their
 * place through endOfTapOn(), and the cuts return copies.
 */
#include "playthrough/Script.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace quorvane::playthrough {

Script& Script::tap(const std::string& object, int times) {
    for (int count = 0; count < times; ++count) {
        add({Step::Kind::Tap, object});
    }
    return *this;
}

Script& Script::tap(std::initializer_list<const char*> objects) {
    for (const char* object : objects) {
        tap(object);
    }
    return *this;
}

Script& Script::tapAtOnce(const std::string& object) {
    return add({.kind = Step::Kind::Tap, .name = object, .hurried = true});
}

Script& Script::use(const std::string& item, const std::string& object, int times) {
    // The item is selected once, however many taps follow: three taps make four steps.
    return add({Step::Kind::Select, item}).tap(object, times);
}

Script& Script::combine(const std::string& item, const std::string& other) {
    return add({Step::Kind::Combine, item, other});
}

Script& Script::back() {
    return add({Step::Kind::Back});
}

Script& Script::backTo(const std::string& scene) {
    return add({Step::Kind::BackTo, scene});
}

Script& Script::press(const std::string& family, std::initializer_list<int> numbers) {
    for (const int number : numbers) {
        tap(family + std::to_string(number));
    }
    return *this;
}

Script& Script::turn(const std::string& family, const std::vector<int>& taps, int first) {
    int number = first;
    for (const int times : taps) {
        // The number moves on even when the count is 0, so a member that needs no tap still needs
        // its place in the list.
        tap(family + std::to_string(number++), times);
    }
    return *this;
}

Script& Script::setWheels(std::vector<int> states) {
    for (int& state : states) {
        // A wheel starts at state 1, so state 6 takes five taps and state 1 none.
        --state;
    }
    return turn("lock", states);
}

Script& Script::study() {
    return add({Step::Kind::Study});
}

Script& Script::lookAt(const std::string& object) {
    return tap(object).study().back();
}

Script& Script::read(const std::string& item) {
    return add({Step::Kind::Select, item}).study().back();
}

Script& Script::questDone(unsigned quest) {
    return add({.kind = Step::Kind::QuestDone, .quest = quest});
}

Script& Script::then(const Script& more) {
    _steps.insert(_steps.end(), more._steps.begin(), more._steps.end());
    return *this;
}

Script& Script::detourAfter(const std::string& object, const Script& detour) {
    // The search covers steps that earlier detours have added, so the order of detours matters
    // when they tap the same names.
    _steps.insert(endOfTapOn(object), detour._steps.begin(), detour._steps.end());
    return *this;
}

Script Script::upTo(const std::string& object) const {
    Script part;
    part._steps.assign(_steps.begin(), endOfTapOn(object));
    return part;
}

Script Script::after(const std::string& object) const {
    Script part;
    part._steps.assign(endOfTapOn(object), _steps.end());
    return part;
}

// The range is half open: 2 to 5 holds steps 2, 3 and 4, and equal bounds give an empty script.
Script Script::part(std::size_t begin, std::size_t end) const {
    if (begin > end || end > _steps.size()) {
        throw std::out_of_range("The script has no steps " + std::to_string(begin) + " to " + std::to_string(end) +
                                ".");
    }
    Script part;
    part._steps.assign(_steps.begin() + static_cast<std::ptrdiff_t>(begin),
                       _steps.begin() + static_cast<std::ptrdiff_t>(end));
    return part;
}

Script& Script::combineTheOtherWayRound() {
    for (Step& step : _steps) {
        if (step.kind == Step::Kind::Combine) {
            // Only the order in which the two items are named changes; the step keeps its place.
            std::swap(step.name, step.other);
        }
    }
    return *this;
}

Script& Script::add(Step step) {
    _steps.push_back(std::move(step));
    return *this;
}

/// The end of a quest stays with the tap that brought it about.
std::vector<Step>::const_iterator Script::endOfTapOn(const std::string& object) const {
    const auto isTheTap = [&](const Step& step) { return step.kind == Step::Kind::Tap && step.name == object; };
    const auto found = std::find_if(_steps.begin(), _steps.end(), isTheTap);
    if (found == _steps.end()) {
        throw std::invalid_argument("The script never taps " + object + ".");
    }
    // Skips the quest markers directly behind the tap. In a script that taps `hallway` and then
    // marks quest 5, a detour goes in after the marker, so the quest is still reported before the
    // detour begins.
    return std::find_if(found + 1, _steps.end(), [](const Step& step) { return step.kind != Step::Kind::QuestDone; });
}

} // namespace quorvane::playthrough
