/*
 * Performs one random action at a time on the running stage and returns a description of it for a
 * log. `act` rolls for the kind of action, and the chosen method draws its details from the same
 * generator, so the order of the draws is part of what a seed reproduces. Time passes only through
 * the clock, in `drag` and `wait`.
 */
#include "trials/Monkey.h"

#include "runtime/Runtime.h"

#include <array>
#include <cmath>
#include <utility>

namespace quorvane::trials {
namespace {

/// Everything on the screen that answers a tap, back to front. What lies over it decides where a tap lands.
void collectTappable(DisplayObject& object, const Rectangle& screen, std::vector<InteractiveObject*>& found) {
    // An invisible object hides its whole subtree, so its children are not visited.
    if (!object.visible()) {
        return;
    }
    InteractiveObject* interactive = object.asInteractive();
    // Objects wholly off the screen are left out, which also means that a collected one has an
    // area on the screen to tap.
    if (interactive != nullptr && interactive->mouseEnabled() &&
        (interactive->buttonMode() || interactive->hasEventListener(MouseEvent::MOUSE_UP)) &&
        !object.globalBounds().intersected(screen).isEmpty()) {
        found.push_back(interactive);
    }
    // `mouseChildren` closes off only what lies below: the object itself may already have been
    // collected. Plain containers are always searched.
    if (interactive == nullptr || interactive->mouseChildren()) {
        for (DisplayObject* child : object.children()) {
            collectTappable(*child, screen, found);
        }
    }
}

Rectangle screenArea() {
    // Read anew at each call, since `resize` changes the stage between actions.
    const Stage& stage = Runtime::stage();
    return {0, 0, 1.0 * stage.stageWidth(), 1.0 * stage.stageHeight()};
}

std::string describe(Point point) {
    return "(" + std::to_string(std::lround(point.x)) + ", " + std::to_string(std::lround(point.y)) + ")";
}

} // namespace

std::string Monkey::act() {
    // Counts thousandths despite its name. The limits add up, so 500 to 649 taps anywhere, 700 to
    // 719 presses a key, and 735 to 999, about a quarter of the rolls, waits.
    const auto percent = _generator() % 1000;
    if (percent < 500) {
        return tapSomethingShown();
    }
    if (percent < 650) {
        return tapAnywhere();
    }
    if (percent < 700) {
        return drag();
    }
    if (percent < 720) {
        return pressKey();
    }
    if (percent < 735) {
        return resize();
    }
    return wait();
}

std::string Monkey::tapSomethingShown() {
    std::vector<InteractiveObject*> tappable;
    collectTappable(Runtime::stage(), screenArea(), tappable);
    if (tappable.empty()) {
        // With nothing to tap, the action becomes a blind tap instead of being lost.
        return tapAnywhere();
    }
    // The tap may well destroy its target.
    const InteractiveObject& target = *pick(_generator, tappable);
    // Only the part on the screen is aimed at. Something in front may still catch the tap, so the
    // description names the object aimed at, not the one that answered.
    const Point point = within(target.globalBounds().intersected(screenArea()));
    std::string description = "tap " + describe(point) + " on " + target.name();
    Runtime::stage().pressPointer(point);
    Runtime::stage().releasePointer(point);
    Runtime::stage().removePointer();
    return description;
}

std::string Monkey::tapAnywhere() {
    const Point point = anywhere();
    Runtime::stage().pressPointer(point);
    // The pointer is not removed here, so it stays on the stage after the tap, unlike after
    // `tapSomethingShown` and `drag`.
    Runtime::stage().releasePointer(point);
    return "tap " + describe(point);
}

std::string Monkey::drag() {
    // Two statements fix which point is drawn first; swapping them would change what a seed plays.
    const Point from = anywhere();
    const Point to = anywhere();
    Runtime::stage().movePointer(from);
    Runtime::stage().pressPointer(from);
    Runtime::stage().movePointer(to);
    // Lets 50 ms pass while the pointer is still down, so that code driven by the clock runs in
    // the middle of the drag.
    _clock.advance(0.05);
    Runtime::stage().releasePointer(to);
    Runtime::stage().removePointer();
    return "drag " + describe(from) + " to " + describe(to);
}

std::string Monkey::pressKey() {
    // Back comes most often, as it is what leads out of a level and into the menus.
    constexpr std::array<std::pair<int, const char*>, 5> KEYS{{{KeyboardEvent::BACK_KEY, "back"},
                                                               {KeyboardEvent::BACK_KEY, "back"},
                                                               {KeyboardEvent::DELETE_KEY, "delete"},
                                                               {KeyboardEvent::END_KEY, "end"},
                                                               {'A', "A"}}};
    const auto& [code, name] = pick(_generator, KEYS);
    Runtime::stage().pressKey(code);
    return std::string("key ") + name;
}

std::string Monkey::resize() {
    // Holds wide, tall and tiny screens, down to a single pixel, where sizes derived from the
    // stage come close to zero.
    constexpr std::array<std::pair<int, int>, 8> SIZES{
        {{1024, 768}, {1280, 720}, {1680, 720}, {960, 640}, {2560, 1080}, {800, 1280}, {320, 240}, {1, 1}}};
    const auto& [width, height] = pick(_generator, SIZES);
    Runtime::stage().resize(width, height);
    return "resize to " + std::to_string(width) + " x " + std::to_string(height);
}

std::string Monkey::wait() {
    // On either side of the ends of the game's pauses and fades.
    constexpr std::array WAITS{0.0, 0.02, 0.1, 0.24, 0.26, 0.29, 0.31, 0.6, 1.1, 1.6, 2.1, 4.0};
    const double seconds = pick(_generator, WAITS);
    _clock.advance(seconds);
    // Rounded to whole milliseconds: 0.24 is logged as "wait 240 ms".
    return "wait " + std::to_string(std::lround(seconds * 1000)) + " ms";
}

Point Monkey::anywhere() {
    return within(screenArea());
}

Point Monkey::within(const Rectangle& area) {
    // Not a distribution of the standard library, whose numbers differ from one library to the next.
    constexpr std::uint32_t STEPS = 4096;
    // The remainder runs from 0 to 4096 inclusive, so both edges of the area can be hit. A
    // remainder of 2048 gives 0.5, which is x = 480 in an area from 0 to 960.
    const auto fraction = [this] { return (_generator() % (STEPS + 1)) / double(STEPS); };
    // Drawn in a statement of its own, so that x always uses up the generator's number before y.
    const double x = area.x + fraction() * area.width;
    return {x, area.y + fraction() * area.height};
}

} // namespace quorvane::trials
