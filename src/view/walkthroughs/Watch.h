// The offer, over a running level, to watch how the current quest is solved.
#pragma once

#include "menu/ViewManager.h"

namespace quorvane {

class Watch : public ViewManager {
public:
    Watch(Menu& menu, int level);

private:
    void onWatchButtonClick();

    int _level;
};

} // namespace quorvane
