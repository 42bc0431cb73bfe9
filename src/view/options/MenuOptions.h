// The options as the main menu opens them.
#pragma once

#include "view/options/Options.h"

namespace quorvane {

class MenuOptions : public Options {
public:
    explicit MenuOptions(Menu& menu);
};

} // namespace quorvane
