/*
 * Passes links and random numbers on to the system, and releases unused memory.
 */
#include "util/Utility.h"

#include "runtime/Log.h"
#include "runtime/Runtime.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace quorvane {

void Utility::openLink(const std::string& url) {
    if (!url.empty() && !Runtime::system().openUrl(url)) {
        debugLog("Error occurred! Utility::openLink");
    }
}

double Utility::random() {
    return Runtime::system().random();
}

// Does nothing without glibc, since malloc_trim is an extension of that library.
void Utility::runGC() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace quorvane
