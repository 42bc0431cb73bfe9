/*
 * Both buttons close the prompt, and the rate button also opens the store link. The inmate is
 * added to the screen as a child, with the `feedbackRate` text.
 */
#include "view/Rate.h"

#include "escapes/Actor.h"
#include "generated/screens/screens.h"
#include "language/Language.h"
#include "util/Publisher.h"

namespace quorvane {

Rate::Rate(Menu& menu) : ViewManager(menu) {
    auto& screen = createView<RateScreen>(menu.menuPackage());
    registerButton(screen.rateButton,
                   actionMultiple({actionRemoveMyView(), actionOpenLink(Publisher::rateGameLink())}));
    registerButton(screen.skipButton, actionRemoveMyView());
    screen.addChild(Menu::showActor(Language::shared().getText("feedbackRate")));
}

} // namespace quorvane
