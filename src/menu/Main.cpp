/*
 * Waits for its first arrival on the stage, then sets up the platform and its store and adds the
 * menu.
 */
#include "menu/Main.h"

#include "menu/Menu.h"
#include "util/Platform.h"
#include "util/Publisher.h"
#include "util/SpecificsGooglePlay.h"

#include <memory>

namespace quorvane {

Main::Main() : _arrival(addEventListener(Event::ADDED_TO_STAGE, [this] { start(); })) {}

void Main::start() {
    _arrival.cancel();
    Platform::init(Platform::GOOGLE_PLAY);
    // Must come before the Menu, whose constructor already calls it.
    Publisher::specifics = std::make_unique<SpecificsGooglePlay>();
    addChild(std::make_unique<Menu>());
}

} // namespace quorvane
