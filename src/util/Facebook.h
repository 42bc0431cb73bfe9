// The analytics hook. It sends nothing anywhere: it only writes to the log.
#pragma once

#include "runtime/Log.h"

namespace quorvane {

class Facebook {
public:
    void logAppActivate() const { debugLog("Facebook::logAppActivate"); }
};

} // namespace quorvane
