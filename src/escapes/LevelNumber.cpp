/*
 * Switches off the picture of the old level and switches on that of the new one, within a view it
 * owns.
 */
#include "escapes/LevelNumber.h"

#include "generated/screens/engine.h"

namespace quorvane {

LevelNumber::LevelNumber() : _view(std::make_unique<LevelNumberView>()) {}

LevelNumber::~LevelNumber() = default;

void LevelNumber::setLevel(int level) {
    // Has to come before the assignment, because setPictureShown finds the picture through _level.
    setPictureShown(false);
    _level = level;
    setPictureShown(true);
}

void LevelNumber::setPictureShown(bool isShown) const {
    if (_level == LEVEL_SPECIAL) {
        _view->nSpecial.setEnabled(isShown);
    } else if (_level >= 1 && _level <= std::ssize(_view->nCollection)) {
        _view->nCollection[static_cast<std::size_t>(_level) - 1]->setEnabled(isShown);
    }
}

} // namespace quorvane
