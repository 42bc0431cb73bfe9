// The game's way to its device: the stage, time, sound and the device's services, all reached statically.
//
// A host or a test constructs the one Runtime over its `Device` and then drives it: it feeds input to the stage,
// calls `timers().runDue()`, and runs a frame whenever `needsFrame()` says so.
#pragma once

#include "runtime/device/Device.h"
#include "runtime/device/SoundManager.h"
#include "runtime/display/Stage.h"
#include "runtime/time/Timers.h"
#include "runtime/time/Tweens.h"

namespace quorvane {

class Runtime {
public:
    explicit Runtime(const Device& device);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static bool exists();

    static Stage& stage();
    /// Raises `Event::ACTIVATE` and `Event::DEACTIVATE`.
    static EventDispatcher& application();
    static Timers& timers();
    static Tweens& tweens();
    static SoundManager& sound();

    static IRecords& records();
    /// Null on a device without file access.
    static IFiles* files();
    static IDownloads& downloads();
    static ITextMeasurer& textMeasurer();
    static IWorkers& workers();
    static ISystem& system();

    /// Seconds since the start of the run.
    static double now();

    /// Calls the handler before every frame. Frames come only while something visible changes, so a handler that
    /// changes what is on screen earns the next frame, and one that does not lets the game sleep.
    static Handle onFrame(std::function<void()> handler);

    static bool needsFrame();
    /// Steps the tweens and the frame handlers. True when the stage looks different than after the last frame.
    static bool runFrame();

private:
    static Runtime& current();

    Device _device;
    Timers _timers;
    Tweens _tweens;
    SoundManager _sound;
    EventDispatcher _application;
    Stage _stage;
    std::uint64_t _shownRevision = 0;
    Microseconds _lastFrameTime = -1;
    bool _frameHandlersAreAnimating = false;
};

} // namespace quorvane
