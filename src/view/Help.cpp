#include "view/Help.h"

#include "generated/screens/screens.h"

namespace quorvane {

Help::Help(Menu& menu) : ViewManager(menu) {
    // The Walkthroughs button is idle: a video belongs to a quest, so only a level's own help button offers one.
    registerButton(createView<HelpScreen>(menu.menuPackage()).backButton, actionRemoveMyView());
}

} // namespace quorvane
