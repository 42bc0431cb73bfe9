/*
 * Wires the overlay's buttons and runs its diamond counter. While the overlay is on the stage, a
 * timer brings the counter in line with the save record, so a change shows up without a call from
 * outside. `diamondAnimation` leaves the number alone: it ends what remains of an earlier run,
 * then starts the flight and the turning shines, and one step at the end hides both.
 */
#include "view/level/InGameMenu.h"

#include "generated/screens/screens.h"
#include "runtime/Runtime.h"
#include "save/Save.h"
#include "util/Utility.h"
#include "view/MoreGames.h"
#include "view/options/InGameOptions.h"
#include "view/walkthroughs/Watch.h"

#include <array>
#include <cstddef>
#include <utility>

namespace quorvane {

namespace {

constexpr double SYNC_SECONDS = 0.1;
constexpr double FLIGHT_SECONDS = 1;
constexpr double LANDING_FADE_SECONDS = 0.5;
constexpr double SHINE_SECONDS = 4;

struct Shine {
    double turn;
    double peakAlpha;
};

// Turns are in degrees, added to a random start angle: over 4 seconds, 180 makes 45 degrees a
// second, and -360 makes 90 the other way.
constexpr std::array<Shine, 3> SHINES = {{{180, 0.4}, {-360, 0.3}, {270, 0.5}}};

} // namespace

InGameMenu::InGameMenu(Menu& menu, int level) : ViewManager(menu), _overlay(createView<OverlayView>(nullptr)) {
    registerButton(_overlay.buttonHelp, actionAddNewViewMenu<Watch>(level));
    registerButton(_overlay.buttonMenu, actionAddNewViewMenu<InGameOptions>());
    registerButton(_overlay.buttonMoreGames, actionAddNewViewMenu<MoreGames>());

    keep(_overlay.addEventListener(Event::ADDED_TO_STAGE, [this] {
        _syncInterval = Runtime::timers().every(SYNC_SECONDS, [this] { syncDiamonds(); });
    }));
    keep(_overlay.addEventListener(Event::REMOVED_FROM_STAGE, [this] { _syncInterval.cancel(); }));

    for (const InteractiveSprite* shine : _overlay.buttonDiamonds_shines_shineCollection) {
        // Recorded before `centerShinePivots` moves the shines. It works from these values, so
        // calling it again does not shift them further.
        _originalShinePositions.push_back(shine->position());
    }
    syncDiamonds();
}

void InGameMenu::syncDiamonds() {
    const SpriteList& numbers = _overlay.buttonDiamonds_numberCollection;
    for (std::size_t count = 0; count < numbers.size(); ++count) {
        // The index is the number shown: with 3 diamonds, `numbers[3]` is visible and the rest are
        // hidden.
        numbers[count]->setVisible(std::cmp_equal(count, Save::diamondsCollected()));
    }
}

void InGameMenu::diamondAnimation(double originX, double originY) {
    centerShinePivots();
    for (InteractiveSprite* shine : _overlay.buttonDiamonds_shines_shineCollection) {
        // Finishing runs completions, and the last shine's hides the diamond and the shines. It
        // must come before the new run makes them visible.
        Runtime::tweens().finish(*shine);
    }
    Runtime::tweens().finish(_overlay.buttonDiamonds_flyingDiamond);
    flyDiamond({originX, originY});
    spinShines();
}

void InGameMenu::centerShinePivots() {
    for (std::size_t index = 0; index < _originalShinePositions.size(); ++index) {
        InteractiveSprite& shine = *_overlay.buttonDiamonds_shines_shineCollection[index];
        DisplayObject& picture = *shine.childByName("bitmap");
        // For a shine at (100, 50), a 40 by 20 picture goes to (-20, -10) and the shine to (120,
        // 60). A picture that sat at the shine's origin keeps its place but now turns about its
        // centre.
        const Point center = {picture.width() / 2, picture.height() / 2};
        picture.setPosition({-center.x, -center.y});
        shine.setPosition({_originalShinePositions[index].x + center.x, _originalShinePositions[index].y + center.y});
    }
}

void InGameMenu::flyDiamond(Point origin) {
    InteractiveSprite& diamond = _overlay.buttonDiamonds_flyingDiamond;
    // The origin is a stage point, but the diamond moves in the button's coordinates. Half its
    // size comes off below to centre it there: at x 200, a diamond 30 wide is placed at 185.
    const Point start = _overlay.buttonDiamonds.globalToLocal(origin);
    const Point target = _overlay.buttonDiamonds_target.position();

    // Ending an earlier flight has started its fade, which applying the alpha drops.
    Runtime::tweens().apply(diamond,
                            {.x = start.x - diamond.width() / 2, .y = start.y - diamond.height() / 2, .alpha = 1});
    diamond.setVisible(true);
    const auto land = [this, &diamond] { keep(Runtime::tweens().start(diamond, LANDING_FADE_SECONDS, {.alpha = 0})); };
    keep(Runtime::tweens().start(diamond, FLIGHT_SECONDS, {.x = target.x, .y = target.y}, {.onComplete = land}));
}

void InGameMenu::spinShines() {
    const Action hideAll = [this] {
        _overlay.buttonDiamonds_shines.setVisible(false);
        _overlay.buttonDiamonds_flyingDiamond.setVisible(false);
    };
    _overlay.buttonDiamonds_shines.setVisible(true);
    for (std::size_t index = 0; index < SHINES.size(); ++index) {
        InteractiveSprite& shine = *_overlay.buttonDiamonds_shines_shineCollection[index];
        const bool isLast = index + 1 == SHINES.size();
        shine.setRotation(Utility::random() * 360);
        shine.setAlpha(0);
        keep(Runtime::tweens().start(shine, SHINE_SECONDS, {.rotation = shine.rotation() + SHINES[index].turn},
                                     {.easing = Easing::Linear}));
        // Two seconds up and two back match the 4-second turn. By then the diamond has long landed
        // and faded, after 1.5 seconds, so hiding it is not seen.
        keep(Runtime::tweens().start(shine, SHINE_SECONDS / 2, {.alpha = SHINES[index].peakAlpha},
                                     {.repeat = 1, .reflect = true, .onComplete = isLast ? hideAll : Action()}));
    }
}

} // namespace quorvane
