// The engine's test room in a window, to try a change by hand. `workshop_window --animation` turns the zooms on.
// Every gameplay message is logged.
#include "core/Configuration.h"
#include "escapes/events/GameplayEvent.h"
#include "game/GameMain.h"
#include "game/GameSkin.h"
#include "host/DesktopHost.h"
#include "runtime/display/TextField.h"
#include "util/Platform.h"
#include "workshop/Workshop.h"

namespace quorvane {
namespace {

void label(InteractiveSprite& object) {
    TextField& field = object.addChild(std::make_unique<TextField>());
    // The text lies on top of its object, so it must let taps through to what it names.
    field.setMouseEnabled(false);
    field.setAutoSize(true);
    field.setPosition({14, 20});
    field.setFormat({.font = "Arial", .size = 14});
    field.setText(object.name());
}

// Sets up the host and the platform, builds and labels the room, then hands control to the host.
// Locals are destroyed in reverse order, so the listeners go before the room, and the room before
// the host.
void run(bool isAnimated) {
    DesktopHost host;
    Platform::init(Platform::TEST);
    GameMain::init();
    Configuration::expensiveAnimation = isAnimated;

    Stage& stage = Runtime::stage();
    const auto noteScreenSize = [&stage] {
        Configuration::screenWidth = stage.stageWidth();
        Configuration::screenHeight = stage.stageHeight();
    };
    // The listener hears only later changes, so the first size has to be noted by hand.
    noteScreenSize();
    const Handle resizes = stage.addEventListener(Event::RESIZE, noteScreenSize);

    Workshop room;
    for (const auto& scene : room.scenes()) {
        for (InteractiveSprite* object : scene->allObjects) {
            label(*object);
        }
    }
    // The handle stays in this scope so that messages are logged for as long as the host runs.
    const Handle messages = room.addEventListener<GameplayEvent>(GameplayEvent::GAMEPLAY_CHANGE,
                                                                 [](const auto& event) { debugLog(event.message); });
    room.setSkin(std::make_unique<GameSkin>());
    // The room is passed by reference and remains a local of this function.
    stage.addChild(room);
    host.run();
}

} // namespace
} // namespace quorvane

int main(int argc, char** argv) {
    // Only the first argument counts, and it must match exactly. The count is checked before the
    // argument is read.
    quorvane::run(argc > 1 && std::string_view(argv[1]) == "--animation");
}
