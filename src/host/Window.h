// The game's window, and the renderer that draws into it.
#pragma once

#include "host/Sdl.h"
#include "runtime/Geometry.h"
#include "runtime/time/Clock.h"

namespace quorvane {

class Window {
public:
    /// Throws when there is no display.
    Window();

    SDL_Renderer& renderer() { return *_renderer; }

    /// On a high-density screen this is more than the window's size.
    SDL_Point sizeInPixels() const;
    Point toPixels(int windowX, int windowY) const;

    bool canBeSeen() const;
    Microseconds refreshPeriod() const;

    void showHandCursor(bool shown);

private:
    SdlSubsystem _video;
    SdlPointer<SDL_Window> _window;
    SdlPointer<SDL_Renderer> _renderer;
    SdlPointer<SDL_Cursor> _handCursor;
};

} // namespace quorvane
