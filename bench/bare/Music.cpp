// The game's music played through the mixer as the game opens it, and nothing else.
#include "bare/Bare.h"
#include "measures/Measures.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <stdexcept>

namespace bare {

// music OGG SECONDS: `cpu` is the processor time taken while the music played for so many seconds.
int music(const std::vector<std::string>& arguments) {
    if (arguments.size() != 2) {
        throw std::invalid_argument("music OGG SECONDS");
    }
    constexpr int CHANNELS = 32;
    constexpr int HALF_VOLUME = MIX_MAX_VOLUME / 2;
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudioDevice(48000, AUDIO_F32SYS, 2, 512, nullptr, 0) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    Mix_AllocateChannels(CHANNELS);
    Mix_Music* music = Mix_LoadMUS(arguments[0].c_str());
    if (!music || Mix_PlayMusic(music, -1) != 0) {
        throw std::runtime_error(Mix_GetError());
    }
    Mix_VolumeMusic(HALF_VOLUME);
    // The stream's first buffers fill at once, and the game's measure begins after them too.
    SDL_Delay(1000);
    const double started = measures::cpuSeconds();
    SDL_Delay(static_cast<Uint32>(std::stod(arguments[1]) * 1000));
    measures::report("cpu", measures::cpuSeconds() - started);
    Mix_FreeMusic(music);
    Mix_CloseAudio();
    SDL_Quit();
    return 0;
}

} // namespace bare
