// The game's window with one picture in it, and the two pictures of a zoom drawn over each other at full size.
#include "bare/Bare.h"
#include "measures/Measures.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace bare {

namespace {

struct Screen {
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr, SDL_DestroyRenderer};

    /// The size and flags with which the game opens its window.
    Screen(int width, int height) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(SDL_GetError());
        }
        constexpr Uint32 FLAGS = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL;
        window.reset(
            SDL_CreateWindow("Dunmarrow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, FLAGS));
        if (window) {
            renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
        }
        if (!renderer) {
            throw std::runtime_error(SDL_GetError());
        }
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen() { SDL_Quit(); }

    SDL_Texture* upload(const Picture& picture) const {
        SDL_Texture* texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                                 picture.width, picture.height);
        if (!texture || SDL_UpdateTexture(texture, nullptr, picture.rgba.data(), picture.width * 4) != 0) {
            throw std::runtime_error(SDL_GetError());
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return texture;
    }

    /// Handles what has come in, as any window must.
    static void drainEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
    }
};

} // namespace

// window ZIP ENTRY: `shown` is the moment of the first frame; `resident` is the memory a second later.
int window(const std::vector<std::string>& arguments) {
    if (arguments.size() != 2) {
        throw std::invalid_argument("window ZIP ENTRY");
    }
    const Screen screen(1280, 720);
    SDL_Texture* texture = screen.upload(decodeJpeg(readEntry(arguments[0], arguments[1])));
    SDL_RenderClear(screen.renderer.get());
    SDL_RenderCopy(screen.renderer.get(), texture, nullptr, nullptr);
    SDL_RenderPresent(screen.renderer.get());
    measures::report("shown", measures::now());

    const double until = measures::now() + 1;
    while (measures::now() < until) {
        Screen::drainEvents();
        SDL_Delay(10);
    }
    measures::report("resident", static_cast<double>(measures::residentMemory()));
    return 0;
}

// zoom ZIP BELOW ABOVE FRAMES: `frame` is the median time of drawing and showing a frame at 1920 x 1080, in which
// the scene below grows and the one above fades in over it.
int zoom(const std::vector<std::string>& arguments) {
    if (arguments.size() != 4) {
        throw std::invalid_argument("zoom ZIP BELOW ABOVE FRAMES");
    }
    const Screen screen(1920, 1080);
    SDL_Texture* below = screen.upload(decodeJpeg(readEntry(arguments[0], arguments[1])));
    SDL_Texture* above = screen.upload(decodeJpeg(readEntry(arguments[0], arguments[2])));
    const int frames = std::stoi(arguments[3]);
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        Screen::drainEvents();
        const double progress = static_cast<double>(frame) / frames;
        const double started = measures::now();
        const float grown = 1 + static_cast<float>(progress);
        const SDL_FRect whole{-960 * (grown - 1), -540 * (grown - 1), 1920 * grown, 1080 * grown};
        SDL_RenderClear(screen.renderer.get());
        SDL_RenderCopyF(screen.renderer.get(), below, nullptr, &whole);
        SDL_SetTextureAlphaMod(above, static_cast<Uint8>(255 * progress));
        SDL_RenderCopy(screen.renderer.get(), above, nullptr, nullptr);
        SDL_RenderPresent(screen.renderer.get());
        times.push_back(measures::now() - started);
    }
    measures::report("frame", measures::median(times));
    return 0;
}

} // namespace bare
