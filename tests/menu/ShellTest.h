// The menus' fixture: the whole application with its real texts and layout, but two tiny levels and no pictures.
// Buttons are pressed with the pointer, so a button that is hidden or covered fails its test.
#pragma once

#include "generated/menuTests/corridor.h"
#include "generated/screens/screens.h"
#include "menu/Menu.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace quorvane {

/// The lamp does nothing, the bell asks for a rating, and the door ends the level.
class LittleLevel : public Room {
public:
    LittleLevel(std::unique_ptr<IPackage> package, int seed);

    Corridor& corridor = createScene<Corridor>();
};

class ShellTest : public EngineTest {
protected:
    static constexpr const char* CATALOGUE_ADDRESS = "https://maker.example/appscreens/dunmarrow/moregames.xml";

    ShellTest();

    /// Starts the application, or starts it anew, and stops short of the main menu.
    void launch(std::string_view platform = Platform::GOOGLE_PLAY);
    /// As `launch`, up to the main menu.
    void start(std::string_view platform = Platform::GOOGLE_PLAY);
    /// Presses Play or Continue, whichever is offered, and waits for the level.
    void play();
    void settle() { advance(1); }

    void press(const DisplayObject& button) { tap(button.globalBounds().center()); }
    bool pressBackKey() { return stage.pressKey(KeyboardEvent::BACK_KEY); }

    /// The view in front. Throws when that is not a `Screen`.
    template <typename Screen>
    Screen& front() const {
        return dynamic_cast<Screen&>(*children(menu->viewMenu()).at(menu->viewMenu().children().size() - 1));
    }
    /// The names of the open views' documents, from the back.
    std::vector<std::string> openViews() const;
    /// Both throw when no level is on the screen.
    LittleLevel& level() const { return dynamic_cast<LittleLevel&>(*menu->viewGame().childByName("#room")); }
    OverlayView& overlay() const { return dynamic_cast<OverlayView&>(*level().childByName("OverlayView")); }
    long clicksHeard() const { return std::ranges::count(device.speaker.playedNames(), "Menu_ButtonClick"); }

    /// Stores a catalogue that promotes one game everywhere.
    void promote(const std::string& title, const std::string& link);
    static std::string catalogueOf(const std::string& title, const std::string& link, int version = 0);

    std::unique_ptr<Menu> menu;

private:
    static std::vector<DisplayObject*> children(const Sprite& layer) {
        return {layer.children().begin(), layer.children().end()};
    }
};

/// For tests that run once for each store platform.
class OnEveryPlatform : public ShellTest, public testing::WithParamInterface<std::string_view> {};

} // namespace quorvane
