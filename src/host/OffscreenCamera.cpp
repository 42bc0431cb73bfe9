/*
 * Renders a stage into a texture through a hidden window's renderer, reads the pixels back into
 * memory, and can pack them as a PNG. The constructor starts SDL's video, then makes the window
 * and the renderer, each of which needs the one before. `photograph` yields a raster that
 * `encodePng` takes as it is.
 */
#include "host/OffscreenCamera.h"

#include <spng.h>

namespace quorvane {

namespace {

constexpr const char* FAILURE = "Cannot draw off screen";

SdlSubsystem startOffscreenVideo(const char* driver) {
    // SDL picks its video driver while the subsystem starts, so the hints come first. The override
    // priority beats an environment variable that names another driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    // A tool is to stop at Ctrl-C like any other, since nobody reads SDL's events here.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return {SDL_INIT_VIDEO, FAILURE};
}

} // namespace

OffscreenCamera::OffscreenCamera(const std::string& language, const char* driver)
    : _typesetter(language), _video(startOffscreenVideo(driver)),
      _window(adopt(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN), FAILURE)),
      _renderer(adopt(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_TARGETTEXTURE), FAILURE)) {}

Raster OffscreenCamera::photograph(const Stage& stage) {
    Raster raster = Raster::transparent(stage.stageWidth(), stage.stageHeight());
    const Texture& film = _films.get({raster.width, raster.height},
                                     [&] { return Canvas(*_renderer).createLayer(raster.width, raster.height); });
    // Drawing and reading back both act on the current target, so the film has to be set before
    // either.
    SDL_SetRenderTarget(_renderer.get(), film.pixels.get());
    _films.endFrame();
    _painter.draw(stage);
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, raster.bytes.data(),
                             raster.width * Raster::CHANNELS) != 0) {
        throw SdlError(FAILURE);
    }
    return raster;
}

Bytes encodePng(const Raster& photograph) {
    const std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> context(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_ihdr header{.width = static_cast<std::uint32_t>(photograph.width),
                     .height = static_cast<std::uint32_t>(photograph.height),
                     .bit_depth = 8,
                     .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    Bytes file;
    const auto append = [](spng_ctx*, void* target, void* data, std::size_t size) {
        Bytes& bytes = *static_cast<Bytes*>(target);
        bytes.insert(bytes.end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
        return 0;
    };
    spng_set_png_stream(context.get(), append, &file);
    spng_set_ihdr(context.get(), &header);
    // Eight bits in each of four channels make 4 bytes a pixel, so a 2 by 3 photograph must bring
    // 24 bytes. Finalizing writes the chunk that ends a PNG.
    const int error = spng_encode_image(context.get(), photograph.bytes.data(), photograph.bytes.size(), SPNG_FMT_PNG,
                                        SPNG_ENCODE_FINALIZE);
    if (error != 0) {
        throw std::runtime_error(std::string("Cannot encode a photograph: ") + spng_strerror(error));
    }
    return file;
}

} // namespace quorvane
