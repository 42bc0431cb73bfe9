/*
 * Shows or hides an object, at once or through a fade, and hands the change on to its followers.
 * The logical state is set first and the picture catches up with it.
 */
#include "export/InteractiveSprite.h"

#include "util/animation/Duration.h"
#include "util/animation/Transition.h"

namespace quorvane {

void InteractiveSprite::changeEnabledState(bool value, bool animated) {
    if (value != _enabled) {
        _enabled = value;
        setMouseEnabled(value && _interactive);
        if (animated) {
            fadeToState();
        } else {
            setAlpha(_startAlpha);
            setVisible(value);
        }
    }
    // The check on each follower ends the recursion when objects follow each other, because
    // _enabled is already set by the time the loop runs.
    for (InteractiveSprite* follower : _followers) {
        if (follower->_enabled != value) {
            follower->changeEnabledState(value, animated);
        }
    }
}

void InteractiveSprite::fadeToState() {
    Transition::stop(*this);
    // Each fade starts from a fixed opacity, even if it cuts an earlier one short.
    setAlpha(_enabled ? 0 : _startAlpha);
    setVisible(true);
    Transition::to(*this, Duration::spriteFade(), {.alpha = _enabled ? _startAlpha : 0},
                   [this] { setVisible(_enabled); });
}

void InteractiveSprite::setEnabledStartState(bool enabled) {
    _enabled = enabled;
    setVisible(enabled);
}

void InteractiveSprite::setStartAlpha(double alpha) {
    _startAlpha = alpha;
    setAlpha(alpha);
}

void InteractiveSprite::setInteractive(bool interactive) {
    _interactive = interactive;
    setMouseEnabled(interactive);
}

void InteractiveSprite::dispose() {
    removeAllChildren();
    _followers.clear();
}

} // namespace quorvane
