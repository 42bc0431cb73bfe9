/*
 * Builds the shared options screen and wires the buttons that both kinds of options use; the main
 * menu and rating buttons are left to the derived classes, which reach them through `screen()`.
 * The switches keep no state of their own: `Save` holds the setting, and the tick is set from it.
 */
#include "view/options/Options.h"

#include "generated/screens/screens.h"
#include "menu/Preferences.h"
#include "save/Save.h"
#include "util/Platform.h"
#include "view/Help.h"
#include "view/MoreGames.h"
#include "view/level/Progress.h"

namespace quorvane {

Options::Options(Menu& menu) : ViewManager(menu), _screen(createView<OptionsScreen>(menu.menuPackage())) {
    registerButton(_screen.backButton, actionRemoveMyView());
    registerButton(_screen.howToPlayButton, actionAddNewViewMenu<Help>());
    registerButton(_screen.moreGamesButton, actionAddNewViewMenu<MoreGames>());
    registerButton(_screen.resetGameButton, [&menu] {
        resetGameProgress();
        menu.returnToMainMenu();
    });
    registerSwitch(_screen.soundsButton, _screen.soundsButton_check, Save::areSoundsEnabled, Save::setSoundsOn);
    registerSwitch(_screen.musicButton, _screen.musicButton_check, Save::isMusicEnabled, Save::setMusicOn);
    registerSwitch(_screen.animationButton, _screen.animationButton_check, Save::isAnimationEnabled,
                   Save::setAnimationOn);

    _screen.moreGamesButton.setVisible(Platform::isAmazon());
    // Asked once, while the options are being built.
    _screen.resetGameButton.setVisible(hasProgress());
}

void Options::registerSwitch(Sprite& button, Sprite& tick, bool (*isOn)(), void (*setOn)(bool)) {
    tick.setVisible(isOn());
    // Each press reads the stored setting afresh. With sounds on, it stores false, reads that back
    // to hide the tick, and then applies the preferences.
    registerButton(button, [&tick, isOn, setOn] {
        setOn(!isOn());
        tick.setVisible(isOn());
        applyPreferences();
    });
}

} // namespace quorvane
