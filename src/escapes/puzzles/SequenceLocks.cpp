// Locks that want things done in a certain order: keys pressed, or items used.
#include "escapes/Room.h"
#include "escapes/puzzles/LatestPresses.h"
#include "util/animation/Duration.h"
#include "util/animation/Transition.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

/// Lights up and goes dark again, without a message.
void flash(InteractiveSprite& light, double timeMultiplier) {
    prepareToBlink(light);
    Transition::blink(light, Duration::sequenceBlink() * timeMultiplier, {.alpha = light.startAlpha()});
}

/// Accepts a code whenever it forms the latest presses, whatever came before them.
class SequenceLock final : public Puzzle {
public:
    SequenceLock(Room& room, const Objects& keys, std::vector<LockCode> codes, const SequenceLockOptions& options)
        : Puzzle(room, options.predicate), _keys(keys), _codes(std::move(codes)), _options(options) {
        // Room for the longest code has to be made before the first press: with a capacity of 0,
        // `add` would drop each press at once. Codes of three and five presses lead to five being
        // kept.
        for (const LockCode& code : _codes) {
            _presses.makeRoomFor(code.presses);
        }
        wireEach(keys, [this](std::size_t key) { press(key); });
    }

    /// A lock with a single code, whose keys go dead when it opens.
    SequenceLock(Room& room, const Objects& keys, const Indices& code, const Action& onSolved,
                 const SequenceLockOptions& options)
        : SequenceLock(room, keys, {{code, Room::actionMultiple({[keys] { setPointer(keys, false); }, onSolved})}},
                       options) {
        // The solver belongs to the single code only, where it is clear which presses to send.
        offerSolver(keys, [this, code] { tapInOrder(_keys, code); });
    }

private:
    void press(std::size_t key) {
        _presses.add(key);
        light(key);
        // The codes are tried in the order given and the first match wins. If 2, 3 stands before
        // 1, 2, 3, it also answers the presses 1, 2, 3, and the longer code doesn't run.
        for (const LockCode& code : _codes) {
            if (_presses.endWith(code.presses)) {
                // Presses that opened the lock must not count again. For the code 1, 1, three
                // presses of key 1 open it once and the fourth opens it again; without clearing,
                // the third would already do so.
                _presses.clear();
                Utility::execute(code.onSolved);
                return;
            }
        }
    }

    // A key and its light share an index, so the list is either empty or has a light for each key.
    void light(std::size_t key) const {
        if (_options.blinks.size() == 0) {
            return;
        }
        if (!_options.blinkStayVisible) {
            flash(_options.blinks[key], _options.blinkTimeMultiplier);
            return;
        }
        // All lights go off first, so that just the latest key's light stays on.
        for (InteractiveSprite* light : _options.blinks) {
            light->setEnabled(false);
        }
        _options.blinks[key].setEnabled(true);
    }

    Objects _keys;
    std::vector<LockCode> _codes;
    SequenceLockOptions _options;
    LatestPresses _presses;
};

/// Wants its sequence from the start: a wrong press ends the attempt, and does not begin the next one.
class SimonSays final : public Puzzle {
public:
    // `_rightPresses` is the whole progress: the count of right presses in a row and the index of
    // the button wanted next.
    SimonSays(Room& room, const Objects& buttons, Objects lights, Indices sequence, SimonSaysIndicators indicators,
              const SimonSaysOptions& options)
        : Puzzle(room, options.predicate), _buttons(buttons), _lights(std::move(lights)),
          _sequence(std::move(sequence)), _indicators(indicators), _options(options) {
        wireEach(buttons, [this](std::size_t button) { press(button); });
        offerSolver(buttons, [this] { solve(); });
    }

private:
    void press(std::size_t button) {
        flash(_lights[button], _options.blinkTimeMultiplier);
        // The first test guards the index, since the count stays at the sequence's length after
        // success. For the sequence 2, 0, 2, pressing 2 and then 2 again fails and leaves the
        // count at 0, so the player has to press 2 once more to begin.
        if (_rightPresses >= _sequence.size() || button != _sequence[_rightPresses]) {
            _rightPresses = 0;
            flash(_indicators.fail, _options.blinkTimeMultiplier);
        } else if (++_rightPresses < _sequence.size()) {
            flash(_indicators.confirm, _options.blinkTimeMultiplier);
        } else {
            show(_indicators.success, AT_ONCE);
            // Hiding the buttons ends the game here, in place of a call to `finish`.
            hideAll(_buttons, AT_ONCE);
            Utility::execute(_options.onSolved);
        }
    }

    void solve() const {
        // Goes on from where the player is: after one right press of three, only the last two are
        // sent. The list is built before the first tap, so the rising count doesn't shift it.
        tapInOrder(_buttons, {_sequence.begin() + static_cast<std::ptrdiff_t>(_rightPresses), _sequence.end()});
    }

    Objects _buttons;
    Objects _lights;
    Indices _sequence;
    SimonSaysIndicators _indicators;
    SimonSaysOptions _options;
    std::size_t _rightPresses = 0;
};

/// Wants items used on its target in order. It hands each back, until the last use takes them all.
class ItemSequence final : public Puzzle {
public:
    // `order` holds indices into `items`, and `_successfulAttempts` is the position in `order`
    // that is due next.
    ItemSequence(Room& room, InteractiveSprite& target, Objects items, Indices order, Action onSolved,
                 const ItemSequenceOptions& options)
        : Puzzle(room, options.predicate), _target(target), _items(std::move(items)), _order(std::move(order)),
          _onSolved(std::move(onSolved)), _onFail(options.onFail) {
        wire(target, [this] { useSelectedItem(); });
        offerSolver({target}, [this] { solve(); });
    }

private:
    void useSelectedItem() {
        Inventory& inventory = room().inventory();
        InteractiveSprite* used = inventory.selectedItem();
        // A tap without one of these items selected is no attempt: it neither resets the progress
        // nor calls `_onFail`.
        if (!_items.contains(used)) {
            return;
        }
        // A wrong item resets the count but is not itself tried as the first step. With the order
        // 1, 0, using item 1 twice fails, and item 1 must be used again to start.
        if (_successfulAttempts >= _order.size() || used != &_items[_order[_successfulAttempts]]) {
            Utility::execute(_onFail);
            _successfulAttempts = 0;
        } else if (++_successfulAttempts == _order.size()) {
            takeAllItems();
            // Leaves before the lines below, which would hand the last item back after all had
            // been taken.
            return;
        }
        inventory.removeItem(*used);
        inventory.addItem(*used);
    }

    // Takes the whole list, including items that the order never asks for.
    void takeAllItems() {
        setPointer({_target}, false);
        for (InteractiveSprite* item : _items) {
            room().inventory().removeItem(*item);
        }
        Utility::execute(_onSolved);
    }

    void solve() {
        Inventory& inventory = room().inventory();
        // The taps below work through the selected item, so the solver does nothing until the
        // player holds all of the items.
        if (!std::all_of(_items.begin(), _items.end(), [&](const auto* item) { return inventory.hasItem(*item); })) {
            return;
        }
        for (const std::size_t step : _order) {
            // Selecting the selected item would put it down.
            if (inventory.selectedItem() != &_items[step]) {
                inventory.setSelectedItem(&_items[step]);
            }
            sendTap(_target);
        }
    }

    InteractiveSprite& _target;
    Objects _items;
    Indices _order;
    Action _onSolved;
    Action _onFail;
    std::size_t _successfulAttempts = 0;
};

} // namespace

// A single code selects the constructor that switches the keys off on opening and offers a solver.
void Room::actionSequenceLock(const Objects& locks, const Indices& combinations, const Action& onSolved,
                              const SequenceLockOptions& options) {
    addPuzzle<SequenceLock>(locks, combinations, onSolved, options);
}

// The keys stay live after a code is accepted, so the codes can be entered one after another and
// more than once.
void Room::actionMultiSequenceLock(const Objects& locks, std::vector<LockCode> codes,
                                   const SequenceLockOptions& options) {
    addPuzzle<SequenceLock>(locks, std::move(codes), options);
}

void Room::actionSimonSays(const Objects& buttons, const Objects& blinks, const Indices& combinations,
                           SimonSaysIndicators indicators, const SimonSaysOptions& options) {
    addPuzzle<SimonSays>(buttons, blinks, combinations, indicators, options);
}

void Room::actionItemSequence(InteractiveSprite& target, const Objects& items, const Indices& combinations,
                              Action onSolved, const ItemSequenceOptions& options) {
    addPuzzle<ItemSequence>(target, items, combinations, std::move(onSolved), options);
}

} // namespace quorvane
