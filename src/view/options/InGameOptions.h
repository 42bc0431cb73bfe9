// The options over a running level, with the way back to the main menu.
#pragma once

#include "view/options/Options.h"

namespace quorvane {

class InGameOptions : public Options {
public:
    explicit InGameOptions(Menu& menu);
};

} // namespace quorvane
