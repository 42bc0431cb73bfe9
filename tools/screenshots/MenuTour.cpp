/*
 * Walks a fixed path of button presses and saves a picture at each stop. Each press needs the
 * screen that the one before it opened, so a step cannot be moved or dropped alone. `press`
 * settles before it returns, so the pictures show screens at rest.
 */
#include "screenshots/MenuTour.h"

#include "escapes/Room.h"
#include "playthrough/Routes.h"
#include "runtime/Runtime.h"
#include "screenshots/Photographer.h"

#include <utility>

namespace quorvane::playthrough {

MenuTour::MenuTour(OffscreenCamera& camera, Session& session, std::filesystem::path directory, std::string label)
    : _camera(camera), _session(session), _directory(std::move(directory)), _label(std::move(label)) {}

int MenuTour::walk() {
    photograph("cover");
    _session.press("optionsButton");
    photograph("options");
    _session.press("howToPlayButton");
    photograph("help");
    _session.press("backButton");
    // The first press leaves the help for the options, the second leaves the options for the
    // cover, where the play button is.
    _session.press("backButton");

    _session.press("playButton");
    photograph("level");
    _session.press("buttonHelp");
    photograph("watch");
    _session.press("laterButton");
    _session.press("buttonMoreGames");
    photograph("moreGames");
    _session.press("backButton");
    _session.press("buttonMenu");
    photograph("levelOptions");
    _session.press("backButton");
    _session.room().showRateScreen();
    // The prompt was opened by a direct call, so the wait that `press` would have made is made
    // here.
    _session.settle();
    photograph("rate");
    _session.press("skipButton");

    // The finish screen comes only at the end of the last level.
    _session.enter(2);
    _session.play(walkthrough(2));
    photograph("finish");
    return _count;
}

void MenuTour::photograph(const std::string& screen) {
    // With the label "ja-16to9", the screen "cover" becomes cover-ja-16to9.png.
    savePicture(_camera.photograph(Runtime::stage()), _directory / (screen + "-" + _label + ".png"));
    ++_count;
}

} // namespace quorvane::playthrough
