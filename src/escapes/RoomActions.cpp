// The actions that a level script can have a tap run.
#include "escapes/Quests.h"
#include "escapes/Room.h"
#include "language/Language.h"
#include "util/Assert.h"

namespace quorvane {
namespace {

// The step always runs first, and only then does the gate ask `correct()`, so the answer reflects
// the selection that the step has just made. Nothing remembers an earlier success: `onCorrect`
// runs again after every step that leaves the series correct. The series is held by reference and
// has to outlive the action.
Action thenIfCorrect(Action step, const Series& series, Action onCorrect) {
    const auto isCorrect = [&series] { return series.correct(); };
    return Room::actionMultiple({std::move(step), Room::actionGate(isCorrect, std::move(onCorrect), {})});
}

// An exact id wins over numbered ones. Otherwise the numbers must run on from 1 without a gap:
// with `hello_1`, `hello_2` and `hello_4`, only the first two are found.
std::vector<std::string> findLineIds(const std::string& prefix) {
    const Language& language = Language::shared();
    if (language.lineExists(prefix)) {
        return {prefix};
    }
    std::vector<std::string> ids;
    // The size counts the ids found so far, so after `_1` is stored the next id tried is `_2`.
    for (std::string id = prefix + "_1"; language.lineExists(id); id = prefix + "_" + std::to_string(ids.size() + 1)) {
        ids.push_back(id);
    }
    // The result is never empty, and `actionActorDeliverLines` relies on that when it takes
    // `ids.back()`.
    return ids.empty() ? std::vector{"[Error] Line not found: " + prefix} : ids;
}

} // namespace

Action Room::when(Predicate predicate, Action action) {
    return actionGate(std::move(predicate), std::move(action), {});
}

// The predicate is asked anew at each run, exactly once, before either branch. That matters for
// predicates that change something, such as `predicateAnyOfItems`, which takes the item away when
// it holds.
Action Room::actionGate(Predicate predicate, Action success, Action fail) {
    return [predicate = std::move(predicate), success = std::move(success), fail = std::move(fail)] {
        Utility::execute(evaluatePredicate(predicate) ? success : fail);
    };
}

// Only the first gate whose predicate holds runs its action, and the predicates after it are not
// even asked. Put the special cases before the general ones. If no gate opens, nothing happens.
Action Room::actionGateMapping(std::vector<Gate> predicatesAndActions) {
    return [gates = std::move(predicatesAndActions)] {
        const auto open = std::ranges::find_if(gates, evaluatePredicate, &Gate::predicate);
        if (open != gates.end()) {
            Utility::execute(open->action);
        }
    };
}

// The predicate is asked once, ahead of the whole list, so an early action that makes it false
// does not stop the later ones.
Action Room::actionMultiple(std::vector<Action> actions, Predicate predicate) {
    return when(std::move(predicate), [actions = std::move(actions)] {
        for (const Action& action : actions) {
            Utility::execute(action);
        }
    });
}

Action Room::actionAddItem(InteractiveSprite& item) {
    return [this, &item] { _inventory->addItem(item); };
}

Action Room::actionRemoveItem(InteractiveSprite& item, Predicate predicate) {
    return when(std::move(predicate), [this, &item] { _inventory->removeItem(item); });
}

Action Room::actionEnable(Flippables toShow, Predicate predicate) {
    return changeEach(std::move(toShow), std::move(predicate), [](bool) { return true; });
}

Action Room::actionDisable(Flippables toHide, Predicate predicate) {
    return changeEach(std::move(toHide), std::move(predicate), [](bool) { return false; });
}

Action Room::actionToggle(Flippables toToggle, Predicate predicate) {
    return changeEach(std::move(toToggle), std::move(predicate), [](bool enabled) { return !enabled; });
}

// `newState` gets each object's own current state, so toggling a mixed group swaps every member
// instead of making them all alike.
Action Room::changeEach(Flippables flippables, Predicate predicate, bool (*newState)(bool enabled)) {
    return when(std::move(predicate), [this, flippables = std::move(flippables), newState] {
        for (IFlippable* flippable : flippables) {
            changeEnabledState(*flippable, newState(flippable->enabled()));
        }
    });
}

Action Room::actionPopScene() {
    return [this] { _sceneStack->pop(); };
}

Action Room::actionBackButtonState(bool enabled) {
    return [this, enabled] { setBackButtonEnabled(enabled); };
}

Action Room::actionSeriesNext(Series& series, Action onCorrect) {
    return thenIfCorrect([this, &series] { series.next(*this); }, series, std::move(onCorrect));
}

Action Room::actionSeriesPrevious(Series& series, Action onCorrect) {
    return thenIfCorrect([this, &series] { series.previous(*this); }, series, std::move(onCorrect));
}

Action Room::actionSeriesSet(Series& series, InteractiveSprite& target, Action onCorrect) {
    return thenIfCorrect([this, &series, &target] { series.setSelected(*this, target); }, series, std::move(onCorrect));
}

Action Room::actionFinishQuest(unsigned id) {
    return [id] { Quests::finishQuest(id); };
}

// The lines are chained from the back, because each needs its successor as its continuation. For
// `a_1`, `a_2`, `a_3`, the action for `a_3` is built first, then wrapped by `a_2` and then by
// `a_1`, which is returned. Only the last line follows the options; the earlier ones always pass
// true for `tapToContinue`.
Action Room::actionActorDeliverLines(const std::string& linePrefix, const LinesOptions& options) {
    Assert(_actor != nullptr, "A room without an actor cannot deliver " + linePrefix);
    const std::vector<std::string> ids = findLineIds(linePrefix);
    Action rest = actionLine(ids.back(), options.tapToContinue, options.onComplete);
    for (auto id = ids.rbegin() + 1; id != ids.rend(); ++id) {
        rest = actionLine(*id, true, std::move(rest));
    }
    return rest;
}

// At the end of a line its continuation runs before the `actor.used.` announcement, so in a chain
// the next line is already requested when this one is announced as used.
Action Room::actionLine(const std::string& id, bool tapToContinue, Action continuation) {
    const Action onEnd = actionMultiple({std::move(continuation), [this, id] { announce("actor.used." + id); }});
    return [this, id, tapToContinue, onEnd] {
        if (!_actor->visible() || _actor->parent() == nullptr) {
            announce("actor.show");
        }
        _actor->deliverLine(Language::shared().getText(id), tapToContinue, onEnd);
    };
}

} // namespace quorvane
