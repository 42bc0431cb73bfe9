// Blends textures and plain colours into an SDL renderer, hiding the differences between its drivers.
#pragma once

#include "host/Sdl.h"
#include "host/drawing/Raster.h"
#include "runtime/display/DisplayObject.h"

namespace quorvane {

struct Texture {
    SdlPointer<SDL_Texture> pixels;
    bool isOpaque = false;
};

/// How something is put on the canvas.
struct Brush {
    double alpha = 1;
    BlendMode blendMode = BlendMode::Normal;
    /// In pixels.
    Rectangle clip;
};

class Canvas {
public:
    explicit Canvas(SDL_Renderer& renderer);

    /// The texture serves only for the blend mode that it was made for.
    Texture upload(const Raster& raster, bool isOpaque, BlendMode blendMode);

    /// Stretches the texture over `place`, which `transform` takes to pixels.
    void draw(const Texture& texture, const Rectangle& place, const Matrix& transform, const Brush& brush);
    /// Fills rectangles given in pixels with a premultiplied colour.
    void fill(std::span<const Rectangle> areas, const std::uint8_t* color, const Brush& brush);

    /// Paints the whole of the present target black.
    void clear();

    /// Only a driver that blends premultiplied colours can fade a layer without darkening its edges.
    bool supportsLayers() const { return _blendsPremultiplied; }
    /// A texture that can be drawn into.
    Texture createLayer(int width, int height);
    /// Makes the layer transparent within `area`, and lets `paint` draw into it.
    void paintLayer(const Texture& layer, const Rectangle& area, const std::function<void()>& paint);

private:
    bool wantsPlainColors(BlendMode mode) const { return !_blendsPremultiplied && mode != BlendMode::Multiply; }
    SDL_BlendMode sdlBlendMode(BlendMode mode) const;
    /// False when nothing is left to draw in.
    bool clipTo(const Rectangle& clip);

    SDL_Renderer* _renderer;
    /// Every driver does but SDL's own software renderer, the last resort on a system without OpenGL.
    bool _blendsPremultiplied;
};

} // namespace quorvane
