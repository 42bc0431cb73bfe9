// Plays the game in the real renderer, off screen, and photographs it.
//
//   screenshots <directory> [room]                          every distinct state of the levels' scenes
//   screenshots --menus <directory> <language> <width> <height>   every screen of the menus, in that language and size
#include "playthrough/RoomState.h"
#include "playthrough/Routes.h"
#include "runtime/Runtime.h"
#include "screenshots/MenuTour.h"
#include "screenshots/Photographer.h"
#include "support/Directories.h"
#include "support/FakeDevice.h"

#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

using namespace quorvane;
using namespace quorvane::playthrough;

// The order of the locals matters, since they are destroyed in reverse: the device points to the
// camera's text measurer, and the session's display objects hang on the runtime's stage.
int photographScenes(const std::string& directory, std::optional<int> onlyRoom) {
    OffscreenCamera camera;
    FakeDevice device;
    device.textMeasurer.real = &camera.textMeasurer();
    device.files.mount(device.files.applicationDirectory() + "/Data", buildDirectory() + "/Data");
    const Runtime runtime(device.interfaces());
    Session session(device.clock);

    Photographer photographer(camera, session, directory, onlyRoom);
    // A chosen room still has its level's routes played from the start, and the photographer
    // passes over the other rooms. All routes share that photographer, so a state that two of them
    // reach is saved once.
    for (const int level : {1, 2}) {
        if (!onlyRoom || levelOfRoom(*onlyRoom) == level) {
            for (const Route& route : routes(level)) {
                session.enter(level);
                photographer.follow(route.script);
            }
        }
    }
    std::cout << photographer.count() << " screenshots are in " << directory << ".\n";
    return EXIT_SUCCESS;
}

int photographMenus(const std::string& directory, const std::string& language, int width, int height) {
    OffscreenCamera camera(language);
    FakeDevice device;
    // The device reports the same language that the camera was made with.
    device.system.languages = {language};
    device.textMeasurer.real = &camera.textMeasurer();
    device.files.mount(device.files.applicationDirectory() + "/Data", buildDirectory() + "/Data");
    const Runtime runtime(device.interfaces());
    // The stage gets its size before the session puts the game on it, so the first layout already
    // has the right window.
    Runtime::stage().resize(width, height);
    Session session(device.clock);

    // Japanese at 960 by 540 gives the label "ja-960x540".
    MenuTour tour(camera, session, directory, language + "-" + std::to_string(width) + "x" + std::to_string(height));
    std::cout << tour.walk() << " screenshots are in " << directory << ".\n";
    return EXIT_SUCCESS;
}

} // namespace

int main(int argumentCount, char** arguments) {
    // The program's name is left out, so `words[0]` is `arguments[1]`, and the four values after
    // `--menus` make five words.
    const std::vector<std::string_view> words(arguments + 1, arguments + argumentCount);
    try {
        // A width, height or room that is no number makes `std::stoi` throw, which ends in the
        // message and failure code below.
        if (words.size() == 5 && words[0] == "--menus") {
            return photographMenus(arguments[2], arguments[3], std::stoi(arguments[4]), std::stoi(arguments[5]));
        }
        // One word is a directory, two are a directory and a room: `screenshots out 7` photographs
        // only room 7. With `--menus` first, two words lead to the usage text.
        if (words.size() == 1 || (words.size() == 2 && words[0] != "--menus")) {
            return photographScenes(arguments[1],
                                    words.size() == 2 ? std::optional(std::stoi(arguments[2])) : std::nullopt);
        }
        std::cerr << "Usage: screenshots <directory> [room]\n"
                     "       screenshots --menus <directory> <language> <width> <height>\n";
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "screenshots: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
