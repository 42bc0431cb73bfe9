/*
 * Starts an SDL subsystem while standard error points at /dev/null, and puts the original
 * descriptor back afterwards.
 */
#include "host/Sdl.h"

#include <fcntl.h>
#include <unistd.h>

namespace quorvane {

SdlSubsystem::SdlSubsystem(Uint32 subsystem, const char* failure) : _subsystem(subsystem) {
    // Leaving by the exception ends this too, so a handler can print the failure.
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(subsystem) != 0) {
        throw SdlError(failure);
    }
}

QuietStandardError::QuietStandardError() : _original(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(sink, STDERR_FILENO);
    close(sink);
}

QuietStandardError::~QuietStandardError() {
    dup2(_original, STDERR_FILENO);
    close(_original);
}

} // namespace quorvane
