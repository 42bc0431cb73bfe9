/*
 * Checks names against the registered set before a sound reaches the speaker, and keeps its own
 * copy of the group volumes and the mute, since ISpeaker offers no way to read them back.
 */
#include "runtime/device/SoundManager.h"

#include "runtime/Log.h"

namespace quorvane {

void SoundManager::registerSound(const std::string& name) {
    _sounds.insert(name);
}

void SoundManager::play(const std::string& name, const std::string& group, double volume) {
    start({.sound = name, .group = group, .volume = volume});
}

void SoundManager::playLoop(const std::string& name, const std::string& group, double volume) {
    start({.sound = name, .group = group, .volume = volume, .loops = true});
}

void SoundManager::start(const Playback& playback) {
    if (_sounds.contains(playback.sound)) {
        _speaker.play(playback);
    } else {
        debugLog("No sound is registered as", playback.sound);
    }
}

double SoundManager::masterVolume(const std::string& group) const {
    const auto found = _masterVolumes.find(group);
    // A group that was never set gives 1, the volume at which the speaker starts it; find() keeps
    // the query from adding an entry.
    return found == _masterVolumes.end() ? 1 : found->second;
}

void SoundManager::setMasterVolume(const std::string& group, double volume) {
    _masterVolumes[group] = volume;
    _speaker.setGroupVolume(group, volume);
}

void SoundManager::setMuted(bool muted) {
    _muted = muted;
    _speaker.setMuted(muted);
}

} // namespace quorvane
