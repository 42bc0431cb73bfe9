/*
 * Keeps the one Runtime in a file-local pointer, which the constructor sets and the destructor
 * clears; the service accessors go through current(), which throws when there is none. runFrame()
 * steps the tweens, then the frame handlers, and records the stage revision it ended with.
 * needsFrame() compares against that record, so a change between frames that moves the revision
 * earns a frame too.
 */
#include "runtime/Runtime.h"

#include "runtime/events/CallbackScope.h"

#include <stdexcept>
#include <utility>

namespace quorvane {

namespace {

Runtime* instance = nullptr;

} // namespace

Runtime::Runtime(const Device& device)
    : _device(device), _timers(device.clock), _tweens(device.clock), _sound(device.speaker) {
    if (instance) {
        throw std::logic_error("Only one Runtime can exist at a time.");
    }
    instance = this;
}

Runtime::~Runtime() {
    // What the stage owns may still use the services while it dies.
    _stage.removeAllChildren();
    instance = nullptr;
}

Runtime& Runtime::current() {
    if (!instance) {
        throw std::logic_error("No Runtime exists: a host or a test fixture must construct one first.");
    }
    return *instance;
}

bool Runtime::exists() {
    return instance != nullptr;
}

Stage& Runtime::stage() {
    return current()._stage;
}

EventDispatcher& Runtime::application() {
    return current()._application;
}

Timers& Runtime::timers() {
    return current()._timers;
}

Tweens& Runtime::tweens() {
    return current()._tweens;
}

SoundManager& Runtime::sound() {
    return current()._sound;
}

IRecords& Runtime::records() {
    return current()._device.records;
}

IFiles* Runtime::files() {
    // A Device carries an IFiles reference even without file access, so the system's answer
    // decides whether callers get it.
    return system().hasFileAccess() ? &current()._device.files : nullptr;
}

IDownloads& Runtime::downloads() {
    return current()._device.downloads;
}

ITextMeasurer& Runtime::textMeasurer() {
    return current()._device.textMeasurer;
}

IWorkers& Runtime::workers() {
    return current()._device.workers;
}

ISystem& Runtime::system() {
    return current()._device.system;
}

double Runtime::now() {
    return toSeconds(current()._device.clock.now());
}

Handle Runtime::onFrame(std::function<void()> handler) {
    return stage().addEventListener(Event::ENTER_FRAME, std::move(handler));
}

bool Runtime::needsFrame() {
    const Runtime& self = current();
    return self._stage.revision() != self._shownRevision || self._frameHandlersAreAnimating || !self._tweens.isIdle();
}

bool Runtime::runFrame() {
    const CallbackScope scope;
    Runtime& self = current();
    self._tweens.advance();
    self._stage.refreshHover();

    // Read after the tweens and the hover have run, so that only what the handlers change counts
    // as their animating.
    const std::uint64_t revisionBefore = self._stage.revision();
    self._stage.dispatchEvent(Event(Event::ENTER_FRAME));
    // A handler that follows the clock changes nothing in a second frame of the same instant, yet has not finished.
    const Microseconds time = self._device.clock.now();
    const bool mayHaveFinished = std::exchange(self._lastFrameTime, time) != time;
    // If handlers moved something at time 1000, a quiet second frame at 1000 leaves this true; a
    // quiet frame at 2000 makes it false and lets needsFrame() settle.
    self._frameHandlersAreAnimating =
        self._stage.revision() != revisionBefore || (self._frameHandlersAreAnimating && !mayHaveFinished);

    // The exchange hands back the revision at the end of the last frame, so changes made between
    // the two frames count as well.
    return std::exchange(self._shownRevision, self._stage.revision()) != self._stage.revision();
}

} // namespace quorvane
