// Shows everything that the host can draw, in a real window: for eyes, and for the test that clicks on it.
// A click on the orange disc fades it. The End key logs how many frames have been drawn.

#include "export/ExporterSupport.h"
#include "game/GameFonts.h"
#include "host/DesktopHost.h"
#include "runtime/Log.h"
#include "runtime/display/Bitmap.h"
#include "runtime/pictures/PictureDecoder.h"
#include "support/TestPictures.h"

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

constexpr Size CANVAS{1280, 720};
// Discs have 180 pixels over 120 units, or 1.5 pixels per unit, which matches a stage 1920 wide,
// where the scale is 1920 / 1280 = 1.5.
constexpr int DISC_PIXELS = 180;
constexpr Size DISC{120, 120};

std::uint32_t bricks(int x, int y) {
    // Rows are 60 high and each is shifted by another 75, half a brick. At x = 75, y = 70 the row
    // is 1 and (75 + 75) % 150 = 0, so this is mortar.
    const bool isMortar = y % 60 < 4 || (x + y / 60 * 75) % 150 < 4;
    // Red grows with x and green with y. At 1920 by 1080 they gain at most 79 and 44, so neither
    // overflows into the next channel.
    return isMortar ? 0x20242C : 0x2C3848 + (x / 24 << 16) + (y / 24 << 8);
}

Paint disc(std::uint32_t color) {
    return [color](int x, int y) {
        const double fromRim = DISC_PIXELS / 2.0 - 2 - std::hypot(x - DISC_PIXELS / 2, y - DISC_PIXELS / 2);
        // Alpha rises by 40 per pixel inwards, so the soft rim is about 6 pixels wide: 4 pixels in
        // it is 160, and from 6.4 on it stays at 255.
        const auto alpha = static_cast<std::uint32_t>(std::clamp(fromRim * 40, 0.0, 255.0));
        return alpha == 0 ? 0 : alpha << 24 | color;
    };
}

SharedBitmapData pngDisc(std::uint32_t color) {
    return decodePicture(makePng(DISC_PIXELS, DISC_PIXELS, disc(color)));
}

class Showcase : public IDocument {
public:
    Showcase() : IDocument("Showcase", nullptr) {
        addChild(std::make_unique<Bitmap>(decodePicture(makeJpeg(1920, 1080, bricks)), CANVAS));
        addMaskedDisc();
        addBlendModes();
        addTexts();
    }

private:
    InteractiveSprite& addPicture(const SharedBitmapData& pixels, Point position) {
        InteractiveSprite& object = ExporterSupport::addDummy(*this, *this, {.position = position});
        object.addChild(std::make_unique<Bitmap>(pixels, DISC));
        return object;
    }

    void addMaskedDisc() {
        // JPEG has no alpha, so the disc's shape travels in a separate mask made of the alpha byte
        // alone.
        const Bytes mask = makeMask(DISC_PIXELS, DISC_PIXELS, [](int x, int y) { return disc(0)(x, y) >> 24; });
        InteractiveSprite& object =
            addPicture(decodePicture(makeJpeg(DISC_PIXELS, DISC_PIXELS, plain(0xF08020)), mask), {40, 40});
        object.setButtonMode(true);
        // The listener's handle lives in the member, while the tween's is detached, as nothing
        // here keeps it.
        _click = object.addEventListener(MouseEvent::MOUSE_UP, [&object] {
            Runtime::tweens().start(object, 0.5, {.alpha = 0}, {.onComplete = [] { debugLog("faded"); }}).detach();
        });
    }

    void addBlendModes() {
        double x = 200;
        for (const BlendMode mode : {BlendMode::Normal, BlendMode::Add, BlendMode::Multiply, BlendMode::Layer}) {
            // Both discs sit in one object, the second shifted by 50 to overlap, and the mode and
            // alpha go on the object rather than on its bitmaps.
            InteractiveSprite& pair = addPicture(pngDisc(0xE04040), {x, 40});
            pair.addChild(std::make_unique<Bitmap>(pngDisc(0x40C0FF), DISC)).setX(50);
            pair.setBlendMode(mode);
            pair.setAlpha(0.7);
            x += 190;
        }
        addPicture(pngDisc(0xC0C0C0), {x, 40}).setFilters({ColorMatrixFilter::brightness(1.125, 5)});
        InteractiveSprite& turned = addPicture(nullptr, {x + 210, 30});
        turned.graphics().fillPolygon({{0, 0}, {100, 0}, {50, 40}, {100, 100}, {0, 100}}, 0x60C060, 0.8);
        turned.setRotation(30);
    }

    void addTexts() {
        // Eight rows of 60 every 66 end at 702 and four columns end at 1256, so the table fits the
        // 1280 by 720 canvas.
        double y = 180;
        for (const char* style :
             {"feature_big", "feature", "button_big", "button", "button_small", "button_mini", "help", "unknown"}) {
            double x = 20;
            for (const char* text : {"Escape the čćžđ cell", "Побег из тюрьмы", "逃出监狱 脱獄ゲーム", "감옥 탈출"}) {
                ExporterSupport::addText(*this, *this, text, style, {.position = {x, y}, .size = Size{300, 60}});
                x += 312;
            }
            y += 66;
        }
    }

    Handle _click;
};

void run() {
    // The host comes before the fonts, stage and timers that are used below. Being first, it is
    // also destroyed last, after the listeners that refer to it and to showcase.
    DesktopHost host;
    GameFonts::init();
    Showcase showcase;
    Stage& stage = Runtime::stage();
    stage.addChild(showcase);

    Handles listeners;
    listeners += stage.addEventListener(Event::RESIZE, [&] {
        showcase.setScale(stage.stageWidth() / CANVAS.width);
        debugLog("resized", stage.stageWidth(), stage.stageHeight());
    });
    listeners += stage.addEventListener(KeyboardEvent::KEY_DOWN, [&] { debugLog("frames", host.framesDrawn()); });
    listeners += Runtime::application().addEventListener(Event::DEACTIVATE, [] { debugLog("deactivated"); });
    // Like the game's own polling and per-frame hooks, these change nothing and so must cause no frame.
    listeners += Runtime::timers().every(0.1, [&] { showcase.setVisible(true); });
    listeners += Runtime::onFrame([&] { showcase.update(Runtime::now(), 0); });
    debugLog("ready");
    host.run();
}

} // namespace
} // namespace quorvane

int main() {
    try {
        quorvane::run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        quorvane::debugLog(error.what());
        return EXIT_FAILURE;
    }
}
