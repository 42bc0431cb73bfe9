// One run of the whole application on a driven clock, played through the stage's pointer as a person would play it.
#pragma once

#include "menu/Main.h"
#include "playthrough/Performance.h"
#include "runtime/time/DrivenClock.h"

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace quorvane::playthrough {

class Session {
public:
    /// Starts the game on the current runtime, and waits for the main menu.
    explicit Session(DrivenClock& clock);

    /// The level on the screen. Throws `std::runtime_error` when there is none.
    Room& room() const;
    /// The frontmost visible object of that name, or null.
    DisplayObject* find(const std::string& name) const;

    /// Taps a button of the menus, and waits for whatever follows.
    void press(const std::string& button);
    /// Goes straight to the start of a level.
    void enter(int level);
    /// Does nothing unless the rating prompt is open.
    void declineRating();
    /// Makes one input of a script, with the rating prompt out of the way.
    void tap(InteractiveObject& target);
    /// Where a finger would tap the target of the top scene or beside it now, or none when it offers no room and
    /// would be tapped by name.
    std::optional<Point> aim(InteractiveObject& target);
    /// Presses and lifts the pointer at that point of the stage.
    void click(Point point);
    void wait(double seconds) { _clock.advance(seconds); }
    /// Lets the animations and pauses of the last input run out.
    void settle();
    void play(const Script& script);

    /// Is told where each tap through the hit test lands, before it lands.
    void watchClicks(std::function<void(Point)> watcher) { _clickWatcher = std::move(watcher); }

    /// The objects that offered a finger no room, a line for each. They were tapped by name instead.
    const std::set<std::string>& layoutProblems() const { return _layoutProblems; }

private:
    std::optional<Point> aimWithin(InteractiveObject& target, const Rectangle& view, double unit,
                                   const std::string& label);

    DrivenClock& _clock;
    Main _main;
    std::set<std::string> _layoutProblems;
    std::function<void(Point)> _clickWatcher;
};

} // namespace quorvane::playthrough
