#include "host/DesktopHost.h"

#include "runtime/events/CallbackScope.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace quorvane {

namespace {

constexpr Microseconds MILLISECOND = 1000;
constexpr Microseconds LONGEST_TIMED_SLEEP = toMicroseconds(3600);
constexpr int LARGEST_PICTURE = 32 << 20;
constexpr int KEPT_FREE = 16 << 20;
constexpr int HEAPS = 4;

void wakeTheGameThread() {
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

} // namespace

DesktopHost::DesktopHost() : _completions(wakeTheGameThread) {
#ifdef __GLIBC__
    // Pictures are large, and come and go with the scenes. Left to itself, the allocator would let each worker keep
    // tens of megabytes that it has freed, for good. A few heaps, each trimmed once some is free at its top, give it
    // back, and `Utility::runGC` frees the holes at each entry of a level. A picture in a mapping of its own would
    // cost fresh pages every time that one is made.
    mallopt(M_MMAP_THRESHOLD, LARGEST_PICTURE);
    mallopt(M_TRIM_THRESHOLD, KEPT_FREE);
    mallopt(M_ARENA_MAX, HEAPS);
#endif
    fitStageToWindow();
}

void DesktopHost::run() {
    _isRunning = true;
    while (_isRunning) {
        _completions.deliver();
        Runtime::timers().runDue();
        if (wantsFrame() && _clock.now() >= _nextFrameTime) {
            showFrame();
        }
        _window.showHandCursor(Runtime::stage().wantsHandCursor());
        waitAndHandleInput();
    }
}

void DesktopHost::waitAndHandleInput() {
    SDL_Event event;
    for (int found = SDL_WaitEventTimeout(&event, timeToSleep()); found && _isRunning; found = SDL_PollEvent(&event)) {
        const CallbackScope scope;
        handle(event);
    }
}

int DesktopHost::timeToSleep() const {
    std::optional<Microseconds> wakeTime = Runtime::timers().nextDueTime();
    if (wantsFrame()) {
        wakeTime = std::min(wakeTime.value_or(_nextFrameTime), _nextFrameTime);
    }
    if (!wakeTime) {
        return -1;
    }
    const Microseconds time = std::clamp<Microseconds>(*wakeTime - _clock.now(), 0, LONGEST_TIMED_SLEEP);
    return static_cast<int>((time + MILLISECOND - 1) / MILLISECOND);
}

bool DesktopHost::wantsFrame() const {
    // Out of sight, only tweens go on, since the game may be waiting for one to complete.
    return _window.canBeSeen() ? _isExposed || Runtime::needsFrame() : !Runtime::tweens().isIdle();
}

void DesktopHost::showFrame() {
    // A little early, so that the screen's own refresh sets the pace wherever the driver waits for it.
    const Microseconds started = _clock.now();
    _nextFrameTime = started + _window.refreshPeriod() - MILLISECOND;
    _isExposed = Runtime::runFrame() || _isExposed;
    if (_isExposed && _window.canBeSeen()) {
        _painter.draw(Runtime::stage());
        SDL_RenderPresent(&_window.renderer());
        _isExposed = false;
        ++_framesDrawn;
        if (_onFrameShown) {
            _onFrameShown(toSeconds(_clock.now() - started));
        }
    }
}

void DesktopHost::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        Runtime::stage().movePointer(_window.toPixels(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handleButton(event.button);
        break;
    case SDL_KEYDOWN:
        handleKey(event.key);
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event.window);
        break;
    case SDL_RENDER_DEVICE_RESET:
        _painter.forgetTextures();
        _isExposed = true;
        break;
    case SDL_QUIT:
        _isRunning = false;
        break;
    default:
        break;
    }
}

void DesktopHost::handleButton(const SDL_MouseButtonEvent& event) {
    Stage& stage = Runtime::stage();
    const Point point = _window.toPixels(event.x, event.y);
    if (event.button == SDL_BUTTON_LEFT && event.state == SDL_PRESSED) {
        stage.pressPointer(point);
    } else if (event.button == SDL_BUTTON_LEFT) {
        stage.releasePointer(point);
        // SDL reports the first finger as a mouse, but a lifted finger hovers over nothing.
        if (event.which == SDL_TOUCH_MOUSEID) {
            stage.removePointer();
        }
    } else if (event.button == SDL_BUTTON_RIGHT && event.state == SDL_RELEASED) {
        stage.rightClick(point);
    }
}

void DesktopHost::handleKey(const SDL_KeyboardEvent& event) {
    // A held Escape would go back to the main menu and then close the game.
    if (event.repeat) {
        return;
    }
    switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        _isRunning = Runtime::stage().pressKey(KeyboardEvent::BACK_KEY);
        break;
    case SDLK_DELETE:
        Runtime::stage().pressKey(KeyboardEvent::DELETE_KEY);
        break;
    case SDLK_END:
        Runtime::stage().pressKey(KeyboardEvent::END_KEY);
        break;
    default:
        break;
    }
}

void DesktopHost::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        fitStageToWindow();
        _isExposed = true;
        break;
    case SDL_WINDOWEVENT_LEAVE:
        Runtime::stage().removePointer();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        setActive(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    default:
        break;
    }
}

void DesktopHost::setActive(bool active) {
    if (std::exchange(_isActive, active) != active) {
        Runtime::application().dispatchEvent(Event(active ? Event::ACTIVATE : Event::DEACTIVATE));
    }
}

void DesktopHost::fitStageToWindow() {
    const SDL_Point size = _window.sizeInPixels();
    Runtime::stage().resize(size.x, size.y);
}

} // namespace quorvane
