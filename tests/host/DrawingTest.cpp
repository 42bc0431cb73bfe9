/*
 * Draws a stage offscreen and checks the resulting pixels. Tests either expect a known colour at a
 * point or photograph the stage twice and measure the greatest difference between the pictures.
 * The fixture lends the camera's text measurer to the device, so text is measured with the fonts
 * it is drawn with. Some tests run with both the OpenGL and the software driver.
 */
#include "host/OffscreenCamera.h"
#include "runtime/display/Bitmap.h"
#include "runtime/pictures/PictureDecoder.h"
#include "support/RuntimeTest.h"
#include "support/TestPictures.h"

#include <cstdlib>

namespace quorvane {
namespace {

/// Of 255: what filtering and blending in eight bits can add up to.
constexpr int ROUNDING = 4;

// Compares blue, green and red separately and returns the largest gap; the top eight bits are
// ignored. For example, 0x706058 and 0x70635A differ by 3.
int differenceBetween(std::uint32_t first, std::uint32_t second) {
    int greatest = 0;
    for (const int shift : {0, 8, 16}) {
        greatest = std::max(greatest, std::abs(int(first >> shift & 0xFF) - int(second >> shift & 0xFF)));
    }
    return greatest;
}

class Drawing : public RuntimeTest {
protected:
    explicit Drawing(const char* driver = "opengl") : camera("en", driver) {
        device.textMeasurer.real = &camera.textMeasurer();
        stage.resize(200, 100);
    }

    static Bitmap& add(Sprite& parent, const Bytes& image, const Rectangle& place, const Bytes& mask = {}) {
        // The parent owns the bitmap, so the returned reference is valid as long as the bitmap
        // stays its child.
        Bitmap& bitmap =
            parent.addChild(std::make_unique<Bitmap>(decodePicture(image, mask), Size{place.width, place.height}));
        bitmap.setPosition({place.x, place.y});
        return bitmap;
    }

    void expectColor(int x, int y, std::uint32_t color) {
        const std::uint32_t found = camera.photograph(stage).colorAt(x, y);
        EXPECT_LE(differenceBetween(found, color), 2) << std::hex << found << " instead of " << color;
    }

    // The earlier picture must be at least as large as the new one, because the new one's size
    // sets the range of both loops.
    int greatestDifferenceFrom(const Raster& before) {
        const Raster after = camera.photograph(stage);
        int greatest = 0;
        for (int y = 0; y < after.height; ++y) {
            for (int x = 0; x < after.width; ++x) {
                greatest = std::max(greatest, differenceBetween(before.colorAt(x, y), after.colorAt(x, y)));
            }
        }
        return greatest;
    }

    OffscreenCamera camera;
};

class EitherDriver : public testing::WithParamInterface<const char*>, public Drawing {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so it can already choose the
    // driver here.
    EitherDriver() : Drawing(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Drawing, EitherDriver, testing::Values("opengl", "software"));

TEST_P(EitherDriver, EachBlendModeMixesByOpacity) {
    stage.graphics().fillRectangle({0, 0, 200, 100}, 0x804020);
    // The pixel is ARGB with alpha 0x80, and with the bitmap's own 0.5 the opacity is about a
    // quarter. For red, Normal gives 128 * 0.75 + 64 * 0.25 = 112, or 0x70; Add gives 128 + 16 =
    // 144, or 0x90.
    Bitmap& picture = add(stage, makePng(4, 4, plain(0x8040C0FF)), {0, 0, 50, 50});
    picture.setAlpha(0.5);
    for (const auto& [mode, color] : {std::pair{BlendMode::Normal, 0x706058}, std::pair{BlendMode::Add, 0x907060},
                                      std::pair{BlendMode::Multiply, 0x683C20}}) {
        picture.setBlendMode(mode);
        expectColor(25, 25, color);
    }
}

TEST_P(EitherDriver, TransparentPixelsLeaveNoDarkFringeAtAnyScale) {
    stage.graphics().fillRectangle({0, 0, 200, 100}, 0xFFFFFF);
    const Raster white = camera.photograph(stage);
    // Opaque white squares alternate with fully transparent black ones on a white ground. If
    // scaling mixed the hidden black into the edges, they would turn grey. The sides below cover
    // shrinking, a fractional size and enlarging.
    Bitmap& dots = add(stage, makePng(33, 33, [](int x, int y) { return (x / 3 + y / 3) % 2 ? 0xFFFFFFFF : 0; }), {});
    for (const double side : {7.0, 29.5, 90.0}) {
        dots.setSize({side, side});
        EXPECT_LE(greatestDifferenceFrom(white), ROUNDING) << side;
    }
}

TEST_P(EitherDriver, AContainerClipsTurnsAndRecoloursWhatItHolds) {
    Sprite& window = stage.addChild(std::make_unique<Sprite>());
    // Turned by 90 degrees about its origin, the picture lies to the left of x = 0, hence the
    // negative clip. At scale 2 the clip covers 40 by 60 pixels: y = 58 is inside and y = 61 is
    // outside.
    window.setScrollRect(Rectangle{-20, 0, 20, 30});
    window.setScale(2);
    add(window, makeJpeg(16, 16, plain(0x808080)), {0, 0, 100, 100}).setRotation(90);
    // 0x80 is 128, and 128 * 1.125 + 5 = 149, or 0x95.
    window.setFilters({ColorMatrixFilter::brightness(1.125, 5)});
    expectColor(38, 58, 0x959595);
    expectColor(38, 61, 0x000000);

    window.setFilters({});
    expectColor(38, 58, 0x808080);
}

TEST_F(Drawing, AMaskedCutOfTheBackgroundIsInvisibleOverIt) {
    const auto scenery = [](int x, int y) { return 0x204060 + (x << 16) + (y << 8) + (x + y) % 16 * 4; };
    Sprite& scene = stage.addChild(std::make_unique<Sprite>());
    add(scene, makeJpeg(144, 96, scenery), {0, 0, 96, 64});
    // The mask is opaque up to about 15 pixels from its centre and fades to nothing by about 19,
    // so the half-transparent rim is tested too.
    const auto softDisc = [](int x, int y) {
        return std::clamp(700 - 2 * ((x - 24) * (x - 24) + (y - 24) * (y - 24)), 0, 255);
    };
    // The background has 1.5 pixels to a unit. The cut starts at its pixel (48, 16), which is (32,
    // 16 / 1.5) in units, and its 48 pixels span 32 units. Any other place or size would make it
    // show.
    Bitmap& cut = add(scene, makeJpeg(48, 48, [&](int x, int y) { return scenery(x + 48, y + 16); }),
                      {32, 16 / 1.5, 32, 32}, makeMask(48, 48, softDisc));
    // The fractional offset keeps picture edges from falling neatly on screen pixels.
    scene.setPosition({0.3, -7.7});

    for (const double scale : {0.6, 1.33, 2.5}) {
        scene.setScale(scale);
        cut.setVisible(false);
        const Raster bare = camera.photograph(stage);
        cut.setVisible(true);
        EXPECT_LE(greatestDifferenceFrom(bare), ROUNDING) << scale;
    }
}

TEST_F(Drawing, ALayerFadesAsOnePicture) {
    Sprite& badge = stage.addChild(std::make_unique<Sprite>());
    badge.graphics().fillRectangle({0, 0, 50, 50}, 0xFF0000);
    add(badge, makePng(2, 2, plain(0xFF0000FF)), {0, 0, 20, 20});
    badge.setAlpha(0.5);
    // Without a layer each part fades by itself: red at half strength is 0x80, and the
    // half-transparent blue above it halves that to 0x40. As a layer, the opaque blue first hides
    // the red and the result is faded once.
    expectColor(10, 10, 0x400080);

    badge.setBlendMode(BlendMode::Layer);
    expectColor(10, 10, 0x000080);
    expectColor(30, 30, 0x800000);
}

TEST_F(Drawing, TextIsSharpAtAnyScaleAndStaysInItsMeasuredBox) {
    TextField& field = stage.addChild(std::make_unique<TextField>());
    field.setFormat({.font = "Arial", .size = 8, .color = 0xFF8000});
    field.setText("HH");
    field.setAutoSize(true);
    field.setScale(7);

    const Raster photograph = camera.photograph(stage);
    int solid = 0;
    int blurred = 0;
    for (int y = 0; y < photograph.height; ++y) {
        for (int x = 0; x < photograph.width; ++x) {
            if (const std::uint32_t color = photograph.colorAt(x, y); differenceBetween(color, 0) > ROUNDING) {
                // A pixel that is not black counts as solid if it has the full text colour and as
                // blurred if it lies between. Letters drawn at 8 and then enlarged would be mostly
                // blurred.
                ++(differenceBetween(color, 0xFF8000) <= ROUNDING ? solid : blurred);
                ASSERT_TRUE(field.globalBounds().contains({1.0 * x, 1.0 * y}));
            }
        }
    }
    EXPECT_GT(solid, blurred) << "Enlarged from eight pixels, hardly any of it would be solid";
}

TEST_F(Drawing, EveryScriptHasRealLettersInEveryFont) {
    for (const char* font : {"Arial", "Georgia", "No Such Font"}) {
        // Unlike the boxes for missing letters, these are one em wide.
        for (const char* text : {"逃脱游戏", "ひらカタ"}) {
            // Four letters of one em at size 20 make 80. The unknown font has to meet the same
            // width, so it too must find real letters.
            EXPECT_NEAR(camera.textMeasurer().measure(text, {.font = font, .size = 20}, {}).width, 80, 0.5) << font;
        }
        const Size wrapped = camera.textMeasurer().measure("Побег из 감옥 đak", {.font = font, .size = 20}, 90);
        EXPECT_LE(wrapped.width, 90);
        // The text does not fit into 90 on one line; 48 is the height of two lines of 24.
        EXPECT_NEAR(wrapped.height, 48, 2) << font;
    }
}

} // namespace
} // namespace quorvane
