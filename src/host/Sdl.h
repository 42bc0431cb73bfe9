// Ownership of SDL's subsystems and objects, and its errors as exceptions.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace quorvane {

/// Says what failed, followed by SDL's reason.
class SdlError : public std::runtime_error {
public:
    explicit SdlError(const std::string& failure) : std::runtime_error(failure + " (" + SDL_GetError() + ")") {}
};

struct SdlDeleter {
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <typename Object>
using SdlPointer = std::unique_ptr<Object, SdlDeleter>;

/// Owns what an SDL call has just created, or throws if it has failed.
template <typename Object>
SdlPointer<Object> adopt(Object* created, const char* failure) {
    if (!created) {
        throw SdlError(failure);
    }
    return SdlPointer<Object>(created);
}

class SdlSubsystem {
public:
    SdlSubsystem(Uint32 subsystem, const char* failure);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() { SDL_QuitSubSystem(_subsystem); }

private:
    Uint32 _subsystem;
};

/// Discards standard error while it lives. The drivers that SDL tries in turn each complain there at length, which
/// would bury the one line that tells the player what is wrong.
class QuietStandardError {
public:
    QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError();

private:
    int _original;
};

} // namespace quorvane
