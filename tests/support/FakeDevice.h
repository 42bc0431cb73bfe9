// A whole device without a window, a speaker, a network, a disk or a real clock.
#pragma once

#include "runtime/device/Device.h"
#include "runtime/time/DrivenClock.h"
#include "support/FakeDownloads.h"
#include "support/FakeFiles.h"
#include "support/FakeRecords.h"
#include "support/FakeSystem.h"

namespace quorvane {

/// Volumes and the mute are to be read from `Runtime::sound()`.
class FakeSpeaker : public ISpeaker {
public:
    std::vector<Playback> played;

    std::vector<std::string> playedNames() const;

    void play(const Playback& playback) override { played.push_back(playback); }
    void setGroupVolume(const std::string& /*group*/, double /*volume*/) override {}
    void setMuted(bool /*muted*/) override {}
};

/// Every character is half as wide as the font's size, and a line is 1.2 times as high.
class FakeTextMeasurer : public ITextMeasurer {
public:
    /// Measures in its place when set, for tests that draw real letters.
    ITextMeasurer* real = nullptr;

    Size measure(const std::string& text, const TextFormat& format, std::optional<double> wrapWidth) override;
};

/// Does the work on the game thread, the next time that the clock is advanced.
class FakeWorkers : public IWorkers {
public:
    /// While set, the work waits: loads and downloads stay unfinished.
    bool paused = false;

    void run(std::function<void()> work, std::function<void()> done) override;
    void finishAll();

private:
    std::vector<std::function<void()>> _steps;
};

struct FakeDevice {
    FakeSystem system;
    FakeRecords records;
    FakeFiles files;
    FakeSpeaker speaker;
    FakeTextMeasurer textMeasurer;
    FakeWorkers workers;
    FakeDownloads downloads{workers};
    DrivenClock clock{[this] { workers.finishAll(); }};

    Device interfaces() { return {clock, records, files, speaker, textMeasurer, downloads, workers, system}; }
};

} // namespace quorvane
