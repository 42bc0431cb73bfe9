// Plays sounds by name, in groups that each have a master volume, under one global mute.
#pragma once

#include "runtime/device/ISpeaker.h"

#include <map>
#include <set>

namespace quorvane {

class SoundManager {
public:
    explicit SoundManager(ISpeaker& speaker) : _speaker(speaker) {}

    /// Makes the clip of that name playable. Nothing is loaded yet, and registering again changes nothing.
    void registerSound(const std::string& name);
    const std::set<std::string>& registeredSounds() const { return _sounds; }

    /// Plays the sound once, over whatever is playing. An unregistered name is logged and plays nothing.
    void play(const std::string& name, const std::string& group, double volume = 1);
    void playLoop(const std::string& name, const std::string& group, double volume = 1);

    double masterVolume(const std::string& group) const;
    void setMasterVolume(const std::string& group, double volume);

    bool isMuted() const { return _muted; }
    void setMuted(bool muted);

private:
    void start(const Playback& playback);

    ISpeaker& _speaker;
    std::set<std::string> _sounds;
    std::map<std::string, double> _masterVolumes;
    bool _muted = false;
};

} // namespace quorvane
