#include "host/Window.h"

#include <algorithm>
#include <string_view>

namespace quorvane {

namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr int USUAL_REFRESH_RATE = 60;
constexpr const char* NO_DISPLAY = "No display was found; the game needs an X11 or Wayland desktop";

SdlSubsystem startVideo() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Dunmarrow");
    // The click that brings the window to the front is a tap like any other.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL's defaults suit games that fill the screen and never rest.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return {SDL_INIT_VIDEO, NO_DISPLAY};
}

SdlPointer<SDL_Window> openWindow() {
    // Left without a display, SDL settles for a driver that shows nothing. That is right only if it was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error(NO_DISPLAY);
    }
    // With the flag for OpenGL, the renderer need not close and reopen the window; without OpenGL, the flag fails.
    constexpr Uint32 FLAGS = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const auto create = [](Uint32 flags) {
        return SDL_CreateWindow("Dunmarrow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT, flags);
    };
    SDL_Window* window = create(FLAGS | SDL_WINDOW_OPENGL);
    return adopt(window ? window : create(FLAGS), "Cannot open the window");
}

} // namespace

Window::Window()
    : _video(startVideo()), _window(openWindow()),
      _renderer(adopt(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_PRESENTVSYNC), "Cannot draw in the window")),
      _handCursor(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {
    // An input method would otherwise swallow keys, or raise an on-screen keyboard.
    SDL_StopTextInput();
}

SDL_Point Window::sizeInPixels() const {
    SDL_Point size{};
    SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
    return {std::max(size.x, 1), std::max(size.y, 1)};
}

Point Window::toPixels(int windowX, int windowY) const {
    SDL_Point size{};
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    const SDL_Point pixels = sizeInPixels();
    return {(windowX + 0.5) * pixels.x / std::max(size.x, 1), (windowY + 0.5) * pixels.y / std::max(size.y, 1)};
}

bool Window::canBeSeen() const {
    return (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

Microseconds Window::refreshPeriod() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    return toMicroseconds(1.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE));
}

void Window::showHandCursor(bool shown) {
    SDL_Cursor* cursor = shown && _handCursor ? _handCursor.get() : SDL_GetDefaultCursor();
    if (cursor != SDL_GetCursor()) {
        SDL_SetCursor(cursor);
    }
}

} // namespace quorvane
