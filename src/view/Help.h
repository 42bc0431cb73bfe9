// The note on how to play.
#pragma once

#include "menu/ViewManager.h"

namespace quorvane {

class Help : public ViewManager {
public:
    explicit Help(Menu& menu);
};

} // namespace quorvane
