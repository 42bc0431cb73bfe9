/*
 * Plays one loop as a stream from its file and other sounds as decoded clips on a fixed set of
 * channels, with the limiter working on the finished mix. The playback of the stream and of each
 * channel is remembered, so that a change of group volume or muting can be worked out again for
 * sounds already running. Whether _audio holds a value decides if there is a device: without one,
 * play returns at once and the volume setters only store their values.
 */
#include "host/sound/MixerSpeaker.h"

#include "runtime/Log.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

/// The rate of the clips, so that none is resampled when it is loaded.
constexpr int SAMPLE_RATE = 48000;
constexpr int STEREO = 2;
/// Shorter than a frame, so that a sound starts with the picture of its tap.
constexpr int SAMPLES_PER_BUFFER = 512;
constexpr int CHANNEL_COUNT = 32;
constexpr std::size_t KEPT_CLIP_COUNT = 24;
/// One tap can ask for a clip a dozen times. Copies that close together would only make it many times as loud.
constexpr Microseconds SHORTEST_REPEAT = toMicroseconds(0.03);
constexpr int FOREVER = -1;
constexpr int ANY_GROUP = -1;

// SDL_mixer counts in bytes: a buffer of 512 stereo samples is 4096 bytes, or 1024 floats. The
// cast holds because the device is opened for floats with no other format allowed.
void limit(void* limiter, Uint8* mix, int size) {
    static_cast<Limiter*>(limiter)->process({reinterpret_cast<float*>(mix), size / sizeof(float)});
}

} // namespace

MixerSpeaker::MixerSpeaker(std::string directory, const IClock& clock)
    : _directory(std::move(directory)), _clock(clock) {
    try {
        open();
    } catch (const SdlError& error) {
        // The subsystem may have started before the device failed to open, and an engaged _audio
        // would make play use a closed mixer.
        _audio.reset();
        debugLog(error.what());
    }
}

MixerSpeaker::~MixerSpeaker() {
    if (_audio) {
        // Music and clips must be freed while the mixer is still open; left to the members' own
        // destructors, they would go after it had closed. Channels and clips share samples, so
        // both have to let go.
        _stream.reset();
        _channels.clear();
        _clips.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }
}

void MixerSpeaker::open() {
    constexpr const char* FAILURE = "No sound device was found, so the game plays silently";
    _audio.emplace(SDL_INIT_AUDIO, FAILURE);
    const QuietStandardError quiet;
    // Real numbers add up without clipping, which leaves the limiter something to work with.
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_F32SYS, STEREO, SAMPLES_PER_BUFFER, nullptr, 0) != 0) {
        throw SdlError(FAILURE);
    }
    // A channel's number in the mixer is its index here, so the size follows what the mixer really
    // allotted.
    _channels.resize(Mix_AllocateChannels(CHANNEL_COUNT));
    Mix_SetPostMix(limit, &_limiter);
}

void MixerSpeaker::play(const Playback& playback) {
    if (!_audio) {
        return;
    }
    // Once loaded, a stream stays until the end, so a later loop repeats on a channel instead. A
    // stream that failed to load leaves room for the next loop to try.
    if (playback.loops && !_stream) {
        stream(playback);
    } else if (!hasJustStarted(playback.sound)) {
        playOnChannel(playback);
    }
}

void MixerSpeaker::stream(const Playback& playback) {
    SDL_RWops* file = SDL_RWFromFile(pathOf(playback.sound).c_str(), "rb");
    // SDL_TRUE hands the open file over to the mixer, which closes it.
    _stream.reset(file ? Mix_LoadMUS_RW(file, SDL_TRUE) : nullptr);
    // Stored before the volumes are applied, so that the stream starts at its own volume.
    _streamed = playback;
    applyVolumes();
    if (!_stream || Mix_PlayMusic(_stream.get(), FOREVER) != 0) {
        debugLog("Cannot play", pathOf(playback.sound) + ":", Mix_GetError());
    }
}

void MixerSpeaker::playOnChannel(const Playback& playback) {
    std::shared_ptr<Mix_Chunk> samples = samplesOf(playback.sound);
    const int channel = Mix_GroupAvailable(ANY_GROUP);
    // With every channel busy, one more sound would not be missed, but one that is cut off would.
    if (!samples || channel < 0) {
        return;
    }
    // Set before playing, or the sound could begin at the volume of the one that last used the
    // channel.
    Mix_Volume(channel, mixerVolume(playback));
    Mix_PlayChannel(channel, samples.get(), playback.loops ? FOREVER : 0);
    // Holding the samples here keeps them alive while they play, even if the clip is dropped from
    // the list meanwhile.
    _channels[channel] = {playback, std::move(samples), _clock.now()};
}

// A copy that is turned away does not extend the wait, since only a sound that really starts sets
// the time. After one at 0 ms, a copy at 20 ms is dropped and one at 40 ms plays.
bool MixerSpeaker::hasJustStarted(const std::string& sound) const {
    return std::any_of(_channels.begin(), _channels.end(), [&](const Channel& channel) {
        return channel.playback.sound == sound && _clock.now() - channel.startTime < SHORTEST_REPEAT;
    });
}

std::shared_ptr<Mix_Chunk> MixerSpeaker::samplesOf(const std::string& sound) {
    const auto kept = std::find_if(_clips.begin(), _clips.end(), [&](const Clip& clip) { return clip.name == sound; });
    if (kept != _clips.end()) {
        // Splicing moves the node without copying it, so the iterator stays valid for the next
        // line.
        _clips.splice(_clips.begin(), _clips, kept);
        return kept->samples;
    }

    std::shared_ptr<Mix_Chunk> samples(Mix_LoadWAV(pathOf(sound).c_str()), Mix_FreeChunk);
    if (!samples) {
        debugLog("Cannot play", pathOf(sound) + ":", Mix_GetError());
    }
    // A failure is kept too, as a null, so a missing file is neither opened nor logged again while
    // its entry lasts.
    _clips.push_front({sound, samples});
    if (_clips.size() > KEPT_CLIP_COUNT) {
        _clips.pop_back();
    }
    return samples;
}

std::string MixerSpeaker::pathOf(const std::string& sound) const {
    return _directory + "/" + sound + ".ogg";
}

void MixerSpeaker::setGroupVolume(const std::string& group, double volume) {
    _groupVolumes[group] = volume;
    applyVolumes();
}

// Muting only turns the volume to 0. Sounds go on running, and are heard from where they have got
// to when it ends.
void MixerSpeaker::setMuted(bool muted) {
    _muted = muted;
    applyVolumes();
}

int MixerSpeaker::mixerVolume(const Playback& playback) const {
    // A group whose volume was never set counts as 1. A sound at 0.5 in a group at 0.5 gets 0.25
    // of the mixer's 128, which is 32.
    const auto group = _groupVolumes.find(playback.group);
    const double volume = playback.volume * (group == _groupVolumes.end() ? 1 : group->second);
    return _muted ? 0 : static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

void MixerSpeaker::applyVolumes() {
    if (_stream) {
        Mix_VolumeMusic(mixerVolume(_streamed));
    }
    for (std::size_t channel = 0; channel < _channels.size(); ++channel) {
        Mix_Volume(static_cast<int>(channel), mixerVolume(_channels[channel].playback));
    }
}

} // namespace quorvane
