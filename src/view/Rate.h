// The prompt, over a running level, in which a fellow inmate asks for a rating in the store.
#pragma once

#include "menu/ViewManager.h"

namespace quorvane {

class Rate : public ViewManager {
public:
    explicit Rate(Menu& menu);
};

} // namespace quorvane
