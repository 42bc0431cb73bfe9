// Runs the game on a desktop: it owns the window, the real device and the runtime, and sleeps whenever it can.
#pragma once

#include "host/Window.h"
#include "host/device/CurlDownloads.h"
#include "host/device/DesktopSystem.h"
#include "host/device/DiskFiles.h"
#include "host/device/FileRecords.h"
#include "host/device/SteadyClock.h"
#include "host/drawing/StagePainter.h"
#include "host/sound/MixerSpeaker.h"
#include "runtime/Runtime.h"

#include <functional>

namespace quorvane {

class DesktopHost {
public:
    /// Opens the window, or throws. From here on `Runtime` can be used, and its stage has the window's size.
    DesktopHost();

    /// Returns when the player closes the window, or presses Escape and no listener claims the key.
    void run();

    int framesDrawn() const { return _framesDrawn; }
    /// Called after each frame that reached the screen, with the seconds that making and showing it took.
    void onFrameShown(std::function<void(double)> listener) { _onFrameShown = std::move(listener); }

private:
    void waitAndHandleInput();
    /// In milliseconds; -1 for as long as it takes.
    int timeToSleep() const;
    bool wantsFrame() const;
    void showFrame();

    void handle(const SDL_Event& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleWindow(const SDL_WindowEvent& event);
    void setActive(bool active);
    void fitStageToWindow();

    SteadyClock _clock;
    DesktopSystem _system{DiskFiles().applicationDirectory() + "/Data/Walkthrough"};
    DiskFiles _files;
    FileRecords _records{_files};
    Typesetter _typesetter{_system.preferredLanguages().front()};
    Window _window;
    StagePainter _painter{_window.renderer(), _typesetter};
    MixerSpeaker _speaker{_files.applicationDirectory() + "/Data/Sounds", _clock};
    CompletionQueue _completions;
    WorkerPool _workers{_completions};
    CurlDownloads _downloads{_completions};
    Runtime _runtime{{_clock, _records, _files, _speaker, _typesetter, _downloads, _workers, _system}};

    bool _isRunning = false;
    bool _isActive = true;
    /// Whether the window has lost its picture, though the stage may not have changed.
    bool _isExposed = true;
    Microseconds _nextFrameTime = 0;
    int _framesDrawn = 0;
    std::function<void(double)> _onFrameShown;
};

} // namespace quorvane
