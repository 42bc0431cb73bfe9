// A keypad with a display, which holds one picture for each key at each position. The document marks the pictures of
// the code as correct.
#include "escapes/Room.h"
#include "util/animation/Duration.h"
#include "util/animation/Transition.h"

#include <utility>

namespace quorvane {
namespace {

// Fills the display position by position. _typed counts the filled positions and so is also the
// index of the next one. check compares the pictures on show with the solution, then accepts or
// rejects them. _locks counts the waits in progress, and taps are turned away while it is above 0.
class Keypad final : public Puzzle {
public:
    Keypad(Room& room, const Objects& keys, SpriteLists display, const ConsoleOptions& options)
        : Puzzle(room, options.predicate), _keys(keys), _display(std::move(display)), _options(options) {
        for (std::size_t key = 0; key < keys.size(); ++key) {
            wireKey(keys[key], [this, key] { type(key); });
        }
        wireKey(options.ok, [this] { check(); });
        wireKey(options.cancel, [this] { clearAfter(0); });
        wireKey(options.backspace, [this] { erase(); });
    }

private:
    void wireKey(Optional<InteractiveSprite> key, Action press) {
        // The ok, cancel and backspace keys may be missing from the options.
        if (!key) {
            return;
        }
        wire(*key, std::move(press));
        turnAwayTaps({*key}, [this] { return _locks > 0; });
        offerSolver({*key}, [] { debugLog("TODO(Zelmar): debug solve console puzzle not implemented yet."); });
    }

    void type(std::size_t key) {
        // A full display takes no more keys until it is erased or cleared.
        if (_typed == _display.size()) {
            return;
        }
        // With two typed, key 5 shows _display[2][5] and _typed becomes 3.
        show(*_display[_typed++][key]);
        // Without an ok key, the key that fills the last position starts the check.
        if (!_options.ok && _typed == _display.size()) {
            check();
        }
    }

    void erase() {
        debugLog("TODO(Zelmar): backspace not implemented yet.");
        if (_typed > 0) {
            hideAll(_display[--_typed]);
        }
    }

    void check() {
        if (showsSolution(_display)) {
            accept();
        } else {
            reject();
        }
    }

    void accept() {
        finish(_keys);
        for (const auto key : {_options.ok, _options.cancel}) {
            if (key) {
                setPointer({*key}, false);
            }
        }
        Utility::execute(_options.onComplete);
        if (const auto light = _options.successIndicator) {
            blink(*light, [light] {
                // This light stays on after its blink, while the fail light is turned off.
                light->setEnabled(true);
                light->setAlpha(1);
            });
        }
    }

    void reject() {
        clearAfter(2 * Duration::consoleBlink());
        if (const auto light = _options.failIndicator) {
            // A second lock beside the one from clearAfter. The count is back at 0 when the later
            // of the two ends, whichever that is.
            ++_locks;
            blink(*light, [this, light] {
                light->setEnabled(false);
                --_locks;
            });
        }
    }

    void clearAfter(double seconds) {
        // The count goes back at once but the pictures go later, so the lock has to cover the gap:
        // a key typed in between would have its picture hidden with the old ones. Cancel takes the
        // same way with 0 seconds.
        _typed = 0;
        ++_locks;
        room().delay(seconds, [this] {
            --_locks;
            for (const SpriteList& position : _display) {
                hideAll(position);
            }
        });
    }

    static void blink(InteractiveSprite& light, Action onComplete) {
        prepareToBlink(light);
        Transition::blink(light, Duration::consoleBlink(), {.alpha = 1}, 1, std::move(onComplete));
    }

    Objects _keys;
    SpriteLists _display;
    ConsoleOptions _options;
    std::size_t _typed = 0;
    /// After a wrong entry the keys stay dead until the display has cleared and the light has blinked.
    int _locks = 0;
};

} // namespace

void Room::actionConsoleInteraction(const Objects& buttons, const SpriteLists& display, const ConsoleOptions& options) {
    addPuzzle<Keypad>(buttons, display, options);
}

} // namespace quorvane
