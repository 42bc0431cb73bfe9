#include "view/Finish.h"

#include "generated/screens/screens.h"
#include "view/MoreGames.h"
#include "view/level/Progress.h"

namespace quorvane {

Finish::Finish(Menu& menu) : ViewManager(menu) {
    auto& screen = createView<FinishScreen>(menu.menuPackage());
    resetGameProgress();
    registerButton(screen.moreGamesButton,
                   actionMultiple({[&menu] { menu.returnToMainMenu(); }, actionAddNewViewMenu<MoreGames>()}));
}

} // namespace quorvane
