/*
 * Imitates sound, text measuring and background work without real hardware or threads. Work is
 * queued as steps that run in `finishAll`, which `FakeDevice` hooks to its clock.
 */
#include "support/FakeDevice.h"

#include "runtime/events/CallbackScope.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quorvane {

std::vector<std::string> FakeSpeaker::playedNames() const {
    std::vector<std::string> names;
    names.reserve(played.size());
    for (const Playback& playback : played) {
        names.push_back(playback.sound);
    }
    return names;
}

Size FakeTextMeasurer::measure(const std::string& text, const TextFormat& format, std::optional<double> wrapWidth) {
    if (real) {
        return real->measure(text, format, wrapWidth);
    }
    // Continuation bytes of UTF-8 look like 10xxxxxx, so a two-byte letter counts once.
    const auto startsACharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    const double width = format.size / 2 * std::count_if(text.begin(), text.end(), startsACharacter);
    const bool wraps = wrapWidth && *wrapWidth > 0 && width > *wrapWidth;
    // Ten characters at size 20 are 100 wide; wrapped at 60 they fill 2 lines, which gives 60 x
    // 48.
    return {wraps ? *wrapWidth : width, 1.2 * format.size * (wraps ? std::ceil(width / *wrapWidth) : 1)};
}

void FakeWorkers::run(std::function<void()> work, std::function<void()> done) {
    _steps.push_back(std::move(work));
    _steps.push_back(std::move(done));
}

void FakeWorkers::finishAll() {
    while (!paused && !_steps.empty()) {
        // Taking the whole batch first lets a step queue more work without changing the vector
        // being walked. `paused` is looked at between batches only.
        for (const auto& step : std::exchange(_steps, {})) {
            const CallbackScope scope;
            step();
        }
    }
}

} // namespace quorvane
