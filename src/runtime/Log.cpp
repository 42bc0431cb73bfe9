/*
 * Checks for a runtime on each line, so logging also works outside the runtime's lifetime.
 */
#include "runtime/Log.h"

#include "runtime/Runtime.h"

#include <cstdio>

namespace quorvane {

void writeLogLine(const std::string& line) {
    if (Runtime::exists()) {
        Runtime::system().log(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

} // namespace quorvane
