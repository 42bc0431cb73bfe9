/*
 * Wires the two buttons of the shared screen that `MenuOptions` hides, and hides the centre rating
 * button used there.
 */
#include "view/options/InGameOptions.h"

#include "generated/screens/screens.h"
#include "util/Publisher.h"

namespace quorvane {

InGameOptions::InGameOptions(Menu& menu) : Options(menu) {
    registerButton(screen().mainMenuButton, [&menu] { menu.returnToMainMenu(); });
    registerButton(screen().rateNowButton, actionOpenLink(Publisher::rateGameLink()));
    screen().rateNowCenterButton.setVisible(false);
}

} // namespace quorvane
