// Sound through SDL_mixer. A loop streams from its file; an effect is decoded when it is first played.
#pragma once

#include "host/Sdl.h"
#include "host/sound/Limiter.h"
#include "runtime/device/ISpeaker.h"
#include "runtime/time/Clock.h"

#include <SDL_mixer.h>

#include <list>
#include <map>
#include <optional>
#include <vector>

namespace quorvane {

class MixerSpeaker : public ISpeaker {
public:
    /// A sound is the file `<name>.ogg` in the directory. Without a sound device it logs one line and stays silent.
    MixerSpeaker(std::string directory, const IClock& clock);
    ~MixerSpeaker() override;

    void play(const Playback& playback) override;
    void setGroupVolume(const std::string& group, double volume) override;
    void setMuted(bool muted) override;

private:
    struct Clip {
        std::string name;
        /// Null when the file could not be decoded.
        std::shared_ptr<Mix_Chunk> samples;
    };

    struct Channel {
        Playback playback;
        std::shared_ptr<Mix_Chunk> samples;
        Microseconds startTime = 0;
    };

    void open();
    void stream(const Playback& playback);
    void playOnChannel(const Playback& playback);
    bool hasJustStarted(const std::string& sound) const;
    std::shared_ptr<Mix_Chunk> samplesOf(const std::string& sound);
    std::string pathOf(const std::string& sound) const;
    int mixerVolume(const Playback& playback) const;
    void applyVolumes();

    std::string _directory;
    const IClock& _clock;
    /// None without a sound device.
    std::optional<SdlSubsystem> _audio;
    Limiter _limiter;
    std::map<std::string, double> _groupVolumes;
    bool _muted = false;

    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> _stream{nullptr, Mix_FreeMusic};
    Playback _streamed;
    std::vector<Channel> _channels;
    /// The most recently played first.
    std::list<Clip> _clips;
};

} // namespace quorvane
