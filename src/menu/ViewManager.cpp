/*
 * Gives views their button behaviour and ready-made actions. Listeners and tweens go through keep,
 * which ties them to the view's life, and so their captured references to buttons inside its
 * document hold. The actions that capture the view itself must not be run after it is gone.
 */
#include "menu/ViewManager.h"

#include "core/Configuration.h"
#include "runtime/Runtime.h"
#include "util/Utility.h"

namespace quorvane {

namespace {

constexpr ColorMatrixFilter HIGHLIGHT =
    ColorMatrixFilter::brightness(ViewManager::BRIGHTNESS_MULTIPLIER, ViewManager::BRIGHTNESS_OFFSET);

constexpr double PROMOTION_FADE_SECONDS = 0.6;

void playClick() {
    if (Runtime::sound().masterVolume(Configuration::soundGroup) != 0) {
        Runtime::sound().play("Menu_ButtonClick", Configuration::soundGroup);
    }
}

} // namespace

Action ViewManager::actionRemoveMyView() {
    return [this] { removeMyView(); };
}

Action ViewManager::actionOpenLink(std::string url) {
    return [url = std::move(url)] { Utility::openLink(url); };
}

Action ViewManager::actionMultiple(std::vector<Action> actions) {
    return [actions = std::move(actions)] {
        for (const Action& action : actions) {
            Utility::execute(action);
        }
    };
}

void ViewManager::registerButton(Sprite& button, Action onClick, std::string_view animation) {
    keep(button.addEventListener(MouseEvent::MOUSE_UP, [&button, onClick = std::move(onClick)] {
        // The highlight and the click come before the action, which may remove this view and its
        // button.
        button.setFilters({});
        playClick();
        Utility::execute(onClick);
    }));
    if (animation == BUTTON_ANIMATION_DEFAULT) {
        const auto highlight = [&button] { button.setFilters({HIGHLIGHT}); };
        keep(button.addEventListener(MouseEvent::MOUSE_DOWN, highlight));
        keep(button.addEventListener(MouseEvent::MOUSE_OVER, highlight));
        // Clears the highlight when the pointer leaves without a release.
        keep(button.addEventListener(MouseEvent::MOUSE_OUT, [&button] { button.setFilters({}); }));
    }
}

void ViewManager::registerArea(Sprite& area, Action onClick) {
    registerButton(area, std::move(onClick), BUTTON_ANIMATION_NONE);
}

void ViewManager::fadeInPromotion(Sprite& promotion) {
    // Blends the parts together first, so that overlapping ones do not show through each other
    // while half faded.
    promotion.setBlendMode(BlendMode::Layer);
    // Fades from whatever alpha the sprite has now, so a caller that wants the full fade sets it
    // to 0 beforehand.
    keep(Runtime::tweens().start(promotion, PROMOTION_FADE_SECONDS, {.alpha = 1}));
}

} // namespace quorvane
