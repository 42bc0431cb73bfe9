#include "host/drawing/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace quorvane {

namespace {

constexpr Uint32 PIXEL_FORMAT = SDL_PIXELFORMAT_RGBA32;

SDL_BlendMode premultipliedOver() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Changes the colours beneath, and leaves their opacity alone.
SDL_BlendMode tint(SDL_BlendFactor source, SDL_BlendFactor beneath) {
    return SDL_ComposeCustomBlendMode(source, beneath, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

/// The pixels whose centres lie in the rectangle.
SDL_Rect toPixels(const Rectangle& rectangle) {
    const auto round = [](double coordinate) { return static_cast<int>(std::lround(coordinate)); };
    return {round(rectangle.x), round(rectangle.y), round(rectangle.right()) - round(rectangle.x),
            round(rectangle.bottom()) - round(rectangle.y)};
}

/// The texels from `first` up to `last` along one side of a picture.
struct Span {
    int first = 0;
    int last = 0;
};

/// The texels of a side of `length` pixels from `start`, `texels` long, that come within the clip's side, with one to
/// spare at either end, so that filtering at the cut stays out of sight.
Span visibleSpan(double start, double length, int texels, double clipStart, double clipEnd, bool isMirrored) {
    const double texel = length / texels;
    const auto bounded = [texels](double position) {
        return static_cast<int>(std::clamp(position, 0.0, 1.0 * texels));
    };
    const Span shown{bounded(std::floor((clipStart - start) / texel) - 1),
                     bounded(std::ceil((clipEnd - start) / texel) + 1)};
    return isMirrored ? Span{texels - shown.last, texels - shown.first} : shown;
}

} // namespace

Canvas::Canvas(SDL_Renderer& renderer)
    : _renderer(&renderer), _blendsPremultiplied(SDL_SetRenderDrawBlendMode(&renderer, premultipliedOver()) == 0) {}

Texture Canvas::upload(const Raster& raster, bool isOpaque, BlendMode blendMode) {
    auto pixels =
        adopt(SDL_CreateTexture(_renderer, PIXEL_FORMAT, SDL_TEXTUREACCESS_STATIC, raster.width, raster.height),
              "Cannot create a texture");
    const Bytes plain = !isOpaque && wantsPlainColors(blendMode) ? raster.unmultiplied() : Bytes();
    SDL_UpdateTexture(pixels.get(), nullptr, (plain.empty() ? raster.bytes : plain).data(),
                      raster.width * Raster::CHANNELS);
    SDL_SetTextureScaleMode(pixels.get(), SDL_ScaleModeLinear);
    return {std::move(pixels), isOpaque};
}

void Canvas::draw(const Texture& texture, const Rectangle& place, const Matrix& transform, const Brush& brush) {
    if (!clipTo(brush.clip)) {
        return;
    }
    SDL_Texture* pixels = texture.pixels.get();
    const Uint8 alpha = premultiplied(0, brush.alpha)[Raster::ALPHA];
    const Uint8 shade = wantsPlainColors(brush.blendMode) ? SDL_ALPHA_OPAQUE : alpha;
    const bool hidesWhatIsBeneath =
        texture.isOpaque && alpha == SDL_ALPHA_OPAQUE && brush.blendMode == BlendMode::Normal;
    SDL_SetTextureBlendMode(pixels, hidesWhatIsBeneath ? SDL_BLENDMODE_NONE : sdlBlendMode(brush.blendMode));
    SDL_SetTextureAlphaMod(pixels, alpha);
    SDL_SetTextureColorMod(pixels, shade, shade, shade);

    const double scaleX = std::hypot(transform.a, transform.b);
    const double scaleY = (transform.a * transform.d - transform.b * transform.c) / scaleX;
    const double width = place.width * scaleX;
    const double height = place.height * std::abs(scaleY);
    const Point center = transform.apply(place.center());
    Rectangle target{center.x - width / 2, center.y - height / 2, width, height};
    std::optional<SDL_Rect> source;
    // SDL's software renderer scales the whole of what it is given into memory first, so an upright or mirrored
    // picture that reaches beyond the clip is cut to what shows: magnified far beyond the screen, it would ask for more
    // memory than there is.
    if (transform.b == 0 && transform.c == 0 && target.intersected(brush.clip) != target) {
        if (!std::isfinite(target.x) || !std::isfinite(target.y) || !std::isfinite(width) || !std::isfinite(height)) {
            return;
        }
        int texelsAcross = 0;
        int texelsDown = 0;
        SDL_QueryTexture(pixels, nullptr, nullptr, &texelsAcross, &texelsDown);
        const Span across =
            visibleSpan(target.x, target.width, texelsAcross, brush.clip.x, brush.clip.right(), transform.a < 0);
        const Span down =
            visibleSpan(target.y, target.height, texelsDown, brush.clip.y, brush.clip.bottom(), transform.d < 0);
        if (across.first >= across.last || down.first >= down.last) {
            return;
        }
        source = SDL_Rect{across.first, down.first, across.last - across.first, down.last - down.first};
        const double texelWidth = width / texelsAcross;
        const double texelHeight = height / texelsDown;
        const int left = transform.a < 0 ? texelsAcross - across.last : across.first;
        const int top = transform.d < 0 ? texelsDown - down.last : down.first;
        target = {target.x + left * texelWidth, target.y + top * texelHeight, source->w * texelWidth,
                  source->h * texelHeight};
    }
    const SDL_FRect pixelTarget{static_cast<float>(target.x), static_cast<float>(target.y),
                                static_cast<float>(target.width), static_cast<float>(target.height)};
    SDL_RenderCopyExF(_renderer, pixels, source ? &*source : nullptr, &pixelTarget,
                      std::atan2(transform.b, transform.a) * 180 / std::numbers::pi, nullptr,
                      scaleY < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void Canvas::fill(std::span<const Rectangle> areas, const std::uint8_t* color, const Brush& brush) {
    if (!clipTo(brush.clip)) {
        return;
    }
    const Raster dot{1, 1, Bytes(color, color + Raster::CHANNELS)};
    const Bytes channels = wantsPlainColors(brush.blendMode) ? dot.unmultiplied() : dot.bytes;
    SDL_SetRenderDrawColor(_renderer, channels[0], channels[1], channels[2], channels[Raster::ALPHA]);
    SDL_SetRenderDrawBlendMode(_renderer, sdlBlendMode(brush.blendMode));
    for (const Rectangle& area : areas) {
        const SDL_Rect pixels = toPixels(area.intersected(brush.clip));
        if (!SDL_RectEmpty(&pixels)) {
            SDL_RenderFillRect(_renderer, &pixels);
        }
    }
}

void Canvas::clear() {
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_renderer);
}

Texture Canvas::createLayer(int width, int height) {
    auto pixels = adopt(SDL_CreateTexture(_renderer, PIXEL_FORMAT, SDL_TEXTUREACCESS_TARGET, width, height),
                        "Cannot create a layer");
    // A layer goes back pixel for pixel, where filtering would change nothing and costs a renderer in software more.
    SDL_SetTextureScaleMode(pixels.get(), SDL_ScaleModeNearest);
    return {std::move(pixels)};
}

void Canvas::paintLayer(const Texture& layer, const Rectangle& area, const std::function<void()>& paint) {
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, layer.pixels.get());
    if (clipTo(area)) {
        // The whole layer: a clear costs far less than filling a rectangle, and only the area is drawn back.
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
        SDL_RenderClear(_renderer);
        paint();
    }
    SDL_SetRenderTarget(_renderer, previous);
}

SDL_BlendMode Canvas::sdlBlendMode(BlendMode mode) const {
    switch (mode) {
    case BlendMode::Add:
        return _blendsPremultiplied ? tint(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE) : SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
        return _blendsPremultiplied ? tint(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA)
                                    : SDL_BLENDMODE_MUL;
    default:
        return _blendsPremultiplied ? premultipliedOver() : SDL_BLENDMODE_BLEND;
    }
}

bool Canvas::clipTo(const Rectangle& clip) {
    const SDL_Rect pixels = toPixels(clip);
    return !SDL_RectEmpty(&pixels) && SDL_RenderSetClipRect(_renderer, &pixels) == 0;
}

} // namespace quorvane
