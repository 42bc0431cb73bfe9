// Settings that nobody would choose in the configuration files, and a window of one pixel: the game still runs from
// the menu into a level, takes taps, goes back to the menu and continues the level, drawing each step as it goes.
#include "escapes/SceneObjects.h"
#include "host/OffscreenCamera.h"
#include "support/SessionTest.h"

#include <array>

namespace quorvane::playthrough {
namespace {

constexpr std::array SETTINGS = {
    "sceneWidth",
    "sceneHeight",
    "gameWidth",
    "gameHeight",
    "contentWidth",
    "contentHeight",
    "screenWidth",
    "screenHeight",
    "itemWidth",
    "itemHeight",
    "levelDisplayHeight",
    "actorWidth",
    "itemStartOffset",
    "contentWidthNoInventory",
    "levelDisplayWidth",
    "actorHeight",
    "debugShowLoadMessages",
    "debugSkinWatcher",
    "debugMenuControls",
    "debugSoundMessages",
    "debugShowSoundList",
    "debugSoundListEnabled",
    "musicGroup",
    "soundGroup",
    "expensiveAnimation",
    "lowCostAnimation",
};

/// Taps spread over the whole window, through the hit test, as a player who tries everything.
constexpr int TAPS_ACROSS = 6;

class ExtremeSettings : public SessionTest {
protected:
    ExtremeSettings() { device.textMeasurer.real = &camera.textMeasurer(); }

    /// Writes a file that sets every setting to the value.
    void configure(const std::string& value) {
        std::string file;
        for (const char* setting : SETTINGS) {
            file += std::string(setting) + ": " + value + "\n";
        }
        device.files.put(device.files.homeDirectory() + "/.quor_escape_rc", file);
    }

    void playAndDraw(int width, int height) {
        launch(width, height);
        draw();
        session->enter(1);
        draw();
        for (int row = 0; row < TAPS_ACROSS; ++row) {
            for (int column = 0; column < TAPS_ACROSS; ++column) {
                tap({(column + 0.5) * width / TAPS_ACROSS, (row + 0.5) * height / TAPS_ACROSS});
                session->settle();
            }
        }
        draw();
        stage.pressKey(KeyboardEvent::BACK_KEY);
        session->settle();
        draw();
        // A tap that found nothing to take leaves no level to continue.
        if (DisplayObject* continueButton = session->find("continueButton")) {
            sendTap(*continueButton);
            session->settle();
        } else {
            session->enter(1);
        }
        draw();
        EXPECT_NO_THROW(session->room());
    }

    void draw() {
        const Raster photograph = camera.photograph(stage);
        EXPECT_EQ(photograph.width, stage.stageWidth());
        EXPECT_EQ(photograph.height, stage.stageHeight());
    }

    /// SDL's own renderer, the last resort on a system without OpenGL, is the one that scales a whole picture in
    /// memory before it draws it.
    OffscreenCamera camera{"en", "software"};
};

class EveryValue : public ExtremeSettings, public testing::WithParamInterface<const char*> {};

TEST_P(EveryValue, OfEverySettingLeavesTheGamePlayable) {
    configure(GetParam());
    playAndDraw(1280, 720);
}

INSTANTIATE_TEST_SUITE_P(Extremes, EveryValue,
                         testing::Values("0", "-1", "-2147483648", "2147483647", "1e300", "-1e-300", "nan", "12px",
                                         "\"\"", ":"));

TEST_F(ExtremeSettings, AWindowOfOnePixelShowsTheGame) {
    playAndDraw(1, 1);
}

} // namespace
} // namespace quorvane::playthrough
