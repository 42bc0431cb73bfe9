/*
 * Walks the display tree from the stage down and hands each object its own copy of what it
 * inherits, so that what one object changes cannot reach its siblings. An object paints itself by
 * calling back into one of the paint overloads, which read what they inherit from _context, set
 * just before. Pictures and text become textures, kept under keys that name what their pixels
 * depend on; position, opacity and clip are left out of the keys because they apply only as a
 * texture is drawn. Shapes are cut into rectangles afresh on each draw.
 */
#include "host/drawing/StagePainter.h"

#include "runtime/display/Bitmap.h"

#include <cmath>

namespace quorvane {

namespace {

/// Anything fainter would not change a single pixel.
constexpr double FAINTEST = 0.5 / 255;
/// With more of a picture's pixels to one of the screen's, linear filtering skips some, and fine lines shimmer.
constexpr double GREATEST_DENSITY = 2;
constexpr int MAXIMUM_HALVINGS = 8;

// The root of the determinant, so stretching by 2 one way and 8 the other counts as 4. Turning or
// mirroring leaves 1, and a transform that flattens the object gives 0.
double scaleOf(const Matrix& transform) {
    return std::sqrt(std::abs(transform.a * transform.d - transform.b * transform.c));
}

// A picture 400 pixels wide that covers 60 on the screen has a density of 6.7, then 3.3, then 1.7,
// so it is halved twice. The limit also ends the loop when the density is infinite.
int halvingsFor(const Bitmap& bitmap, const Matrix& transform) {
    double density = bitmap.bitmapData()->width() / (bitmap.size().width * scaleOf(transform));
    int halvings = 0;
    for (; density >= GREATEST_DENSITY && halvings < MAXIMUM_HALVINGS; ++halvings) {
        density /= 2;
    }
    return halvings;
}

/// The stretches of each row of pixels that a fill covers. Equal stretches of successive rows make one rectangle.
std::vector<Rectangle> scanConvert(Graphics::Fill fill, const Matrix& transform, const Rectangle& clip) {
    // The fill is a copy, so its outline can move to screen coordinates without changing the
    // graphics it came from.
    for (Point& point : fill.outline) {
        point = transform.apply(point);
    }
    // Only the rows are limited by the clip here. A stretch keeps its full width, and the clip
    // travels on to the canvas in the brush.
    const Rectangle bounds = fill.bounds().intersected(clip);
    std::vector<Rectangle> areas;
    for (int row = static_cast<int>(bounds.y); row < bounds.bottom(); ++row) {
        // A row is sampled along its middle, and the crossings are taken in pairs: 2, 5, 9 and 12
        // cover 2 to 5 and 9 to 12, but not the gap between.
        const std::vector<double> crossings = fill.crossings(row + 0.5);
        for (std::size_t index = 0; index + 1 < crossings.size(); index += 2) {
            const Rectangle stretch{crossings[index], 1.0 * row, crossings[index + 1] - crossings[index], 1};
            // Only the last area can grow. An upright box of 20 rows ends as one rectangle, while
            // a shape with two separate stretches in each row keeps one for each stretch.
            if (!areas.empty() && areas.back().x == stretch.x && areas.back().width == stretch.width &&
                areas.back().bottom() == stretch.y) {
                ++areas.back().height;
            } else {
                areas.push_back(stretch);
            }
        }
    }
    return areas;
}

} // namespace

void StagePainter::draw(const Stage& stage) {
    const Rectangle screen{0, 0, 1.0 * stage.stageWidth(), 1.0 * stage.stageHeight()};
    // The layers, one for each depth of nesting, stay for as long as the screen keeps its size: a tap that starts a
    // fade should not wait for one to be made.
    if (screen != _screen) {
        _layers.clear();
    }
    _screen = screen;
    _canvas.clear();
    drawObject(stage, {.brush = {.clip = _screen}});
    // Only after the whole tree has been drawn is it known which entries this frame used.
    _pictures.endFrame();
    _texts.endFrame();
}

void StagePainter::forgetTextures() {
    _pictures.clear();
    _texts.clear();
    _layers.clear();
}

void StagePainter::drawObject(const DisplayObject& object, Context context) {
    // The object's own transform comes first and its container's second; the other way round, an
    // object would not move and turn along with its container.
    context.transform = object.transform().then(context.transform);
    context.brush.alpha *= std::min(object.alpha(), 1.0);
    // Leaving here skips the children too. A scale of zero, infinity or no number must not get
    // further, since the paint methods divide by it.
    if (!object.visible() || context.brush.alpha < FAINTEST || !std::isnormal(scaleOf(context.transform))) {
        return;
    }
    // The clip can only shrink on the way down, so a child never shows outside the window of a
    // container.
    if (object.scrollRect()) {
        context.brush.clip = context.brush.clip.intersected(context.transform.apply(*object.scrollRect()));
    }
    // Other modes leave the inherited one in force, so the plain children of an added container
    // are added as well.
    if (object.blendMode() == BlendMode::Add || object.blendMode() == BlendMode::Multiply) {
        context.brush.blendMode = object.blendMode();
    }
    // The object's own matrices go before the inherited ones but keep their order: A and B in
    // front of C make A, B, C. Inserting can move the vector's memory, so the position is taken
    // anew from each insertion.
    auto next = context.recoloring.begin();
    for (const Filter& filter : object.filters()) {
        if (const auto* matrix = std::get_if<ColorMatrixFilter>(&filter)) {
            next = context.recoloring.insert(next, *matrix) + 1;
        }
    }

    // A layer matters only when the object is partly transparent: its parts are merged first and
    // faded together, so they do not show through one another. Without layers each part fades by
    // itself.
    if (object.blendMode() == BlendMode::Layer && context.brush.alpha < 1 - FAINTEST && _canvas.supportsLayers()) {
        drawAsLayer(object, std::move(context));
    } else {
        drawParts(object, context);
    }
}

void StagePainter::drawParts(const DisplayObject& object, const Context& context) {
    // The children overwrite this, so the object has to paint itself before they are drawn. That
    // also puts them on top of it.
    _context = context;
    object.paintWith(*this);
    for (const DisplayObject* child : object.children()) {
        drawObject(*child, context);
    }
}

void StagePainter::drawAsLayer(const DisplayObject& object, Context context) {
    // The key takes the depth before it is raised, and the parts see the raised one, so a layer
    // within this one gets another texture. Siblings can share a texture because each layer is
    // drawn before the next is begun.
    const Texture& layer = _layers.get({context.layerDepth++, _screen}, [this] {
        return _canvas.createLayer(static_cast<int>(_screen.width), static_cast<int>(_screen.height));
    });
    // Opacity and blend mode move from the parts to the layer. If the parts kept them as well, an
    // opacity of 0.5 would count twice and give 0.25.
    Brush brush = context.brush;
    brush.clip = brush.clip.intersected(context.transform.apply(object.localBounds()));
    context.brush = {.clip = brush.clip};
    _canvas.paintLayer(layer, brush.clip, [&] { drawParts(object, context); });
    // The parts were painted at their places on the screen, so the layer needs no transform of its
    // own.
    _canvas.draw(layer, _screen, {}, brush);
}

void StagePainter::paint(const Bitmap& bitmap) {
    const SharedBitmapData& picture = bitmap.bitmapData();
    // The test for a picture must come first, as the key below reads its width. A bitmap wholly
    // outside the clip costs no texture.
    if (!picture || _context.transform.apply(bitmap.drawingBounds()).intersected(_context.brush.clip).isEmpty()) {
        return;
    }
    const PictureKey key{picture, halvingsFor(bitmap, _context.transform), _context.recoloring,
                         _context.brush.blendMode};
    const PlacedTexture& placed = _pictures.get(key, [&] {
        Raster raster = Raster::of(*picture);
        for (int halving = 0; halving < key.halvings; ++halving) {
            raster = raster.halved();
        }
        // Halving rounds the size up, so the result may reach a little beyond the picture.
        const Rectangle place{0, 0, std::ldexp(raster.width, key.halvings), std::ldexp(raster.height, key.halvings)};
        // A colour matrix can change the opacity, so an opaque picture counts as opaque only
        // without one.
        const bool isOpaque = picture->isOpaque() && key.recoloring.empty();
        return PlacedTexture{_canvas.upload(recolored(std::move(raster)), isOpaque, key.blendMode), place};
    });
    // The place counts the picture's own pixels. For a picture 200 pixels wide in a bitmap of 100
    // units, this gives 0.5 units to the pixel.
    const Matrix pixelsToUnits{.a = bitmap.size().width / picture->width(),
                               .d = bitmap.size().height / picture->height()};
    _canvas.draw(placed.texture, placed.place, pixelsToUnits.then(_context.transform), _context.brush);
}

void StagePainter::paint(const Graphics& graphics) {
    for (const Graphics::Fill& fill : graphics.fills()) {
        const double alpha = fill.alpha * _context.brush.alpha;
        if (alpha >= FAINTEST) {
            const auto color = premultiplied(fill.color, alpha);
            // The colour passes through the same recolouring as a picture, as a raster of a single
            // pixel.
            _canvas.fill(scanConvert(fill, _context.transform, _context.brush.clip),
                         recolored({1, 1, {color.begin(), color.end()}}).bytes.data(), _context.brush);
        }
    }
}

void StagePainter::paint(const TextField& field) {
    // The scale is part of the look, so text that grows is set again at each new size, while text
    // that only moves keeps its texture.
    const TextKey key{TextLook::of(field, scaleOf(_context.transform)), _context.recoloring, _context.brush.blendMode};
    const PlacedTexture& placed = _texts.get(key, [&] {
        Lettering lettering = _typesetter.draw(key.look);
        return PlacedTexture{_canvas.upload(recolored(std::move(lettering.raster)), false, key.blendMode),
                             lettering.place};
    });
    // On whole pixels, the letters reach the screen exactly as they were drawn.
    Matrix transform = Matrix{.a = 1 / key.look.scale, .d = 1 / key.look.scale}.then(_context.transform);
    transform.tx = std::round(transform.tx);
    transform.ty = std::round(transform.ty);
    _canvas.draw(placed.texture, placed.place, transform, _context.brush);
}

Raster StagePainter::recolored(Raster raster) const {
    for (const ColorMatrixFilter& filter : _context.recoloring) {
        raster.recolor(filter);
    }
    return raster;
}

} // namespace quorvane
