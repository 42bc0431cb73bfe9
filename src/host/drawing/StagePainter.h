// Draws the display tree. It holds textures only for what the last frame showed.
#pragma once

#include "host/drawing/Canvas.h"
#include "host/drawing/FrameCache.h"
#include "host/text/Typesetter.h"
#include "runtime/display/IPainter.h"
#include "runtime/display/Stage.h"

namespace quorvane {

class StagePainter : private IPainter {
public:
    StagePainter(SDL_Renderer& renderer, Typesetter& typesetter) : _canvas(renderer), _typesetter(typesetter) {}

    /// Into the renderer's present target, which has the stage's size.
    void draw(const Stage& stage);
    /// For when the graphics driver has lost them.
    void forgetTextures();

private:
    /// Innermost first.
    using Recoloring = std::vector<ColorMatrixFilter>;

    /// What an object has inherited from its containers.
    struct Context {
        Matrix transform;
        Brush brush;
        Recoloring recoloring;
        int layerDepth = 0;
    };

    struct PictureKey {
        SharedBitmapData picture;
        int halvings = 0;
        Recoloring recoloring;
        BlendMode blendMode = BlendMode::Normal;

        bool operator==(const PictureKey&) const = default;
    };

    struct TextKey {
        TextLook look;
        Recoloring recoloring;
        BlendMode blendMode = BlendMode::Normal;

        bool operator==(const TextKey&) const = default;
    };

    struct PlacedTexture {
        Texture texture;
        /// In pixels, from the object's origin.
        Rectangle place;
    };

    void drawObject(const DisplayObject& object, Context context);
    void drawParts(const DisplayObject& object, const Context& context);
    void drawAsLayer(const DisplayObject& object, Context context);

    void paint(const Bitmap& bitmap) override;
    void paint(const Graphics& graphics) override;
    void paint(const TextField& field) override;

    Raster recolored(Raster raster) const;

    Canvas _canvas;
    Typesetter& _typesetter;
    Rectangle _screen;
    /// That of the object being painted.
    Context _context;
    FrameCache<PictureKey, PlacedTexture> _pictures;
    FrameCache<TextKey, PlacedTexture> _texts;
    /// By depth of nesting and size.
    FrameCache<std::pair<int, Rectangle>, Texture> _layers;
};

} // namespace quorvane
