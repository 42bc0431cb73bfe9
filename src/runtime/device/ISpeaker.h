// The device's sound output. The game speaks to it through `SoundManager`.
#pragma once

#include <string>

namespace quorvane {

struct Playback {
    std::string sound;
    std::string group;
    double volume = 1;
    bool loops = false;
};

class ISpeaker {
public:
    virtual ~ISpeaker() = default;

    virtual void play(const Playback& playback) = 0;
    /// Scales what the group plays now and later, from 0 to 1. A group starts at 1.
    virtual void setGroupVolume(const std::string& group, double volume) = 0;
    virtual void setMuted(bool muted) = 0;
};

} // namespace quorvane
