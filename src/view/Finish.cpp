#include "view/Finish.h"

#include "generated/screens/screens.h"
#include "save/Save.h"
#include "view/MoreGames.h"
#include "view/level/Progress.h"

namespace quorvane {

Finish::Finish(Menu& menu) : ViewManager(menu) {
    auto& screen = createView<FinishScreen>(menu.menuPackage());
    // On a device that cannot be written to, a reset would erase the replays but leave level 1 marked as finished.
    if (Save::update()) {
        resetGameProgress();
    }
    registerButton(screen.moreGamesButton,
                   actionMultiple({[&menu] { menu.returnToMainMenu(); }, actionAddNewViewMenu<MoreGames>()}));
}

} // namespace quorvane
