/*
 * Opens the rating link from the centre button and hides the two buttons that `InGameOptions`
 * wires.
 */
#include "view/options/MenuOptions.h"

#include "generated/screens/screens.h"
#include "util/Publisher.h"

namespace quorvane {

MenuOptions::MenuOptions(Menu& menu) : Options(menu) {
    registerButton(screen().rateNowCenterButton, actionOpenLink(Publisher::rateGameLink()));
    screen().mainMenuButton.setVisible(false);
    screen().rateNowButton.setVisible(false);
}

} // namespace quorvane
