// Plays the levels in the real game, off screen, and photographs every distinct state of their scenes.
//
//   screenshots <directory> [room]
#include "playthrough/RoomState.h"
#include "playthrough/Routes.h"
#include "runtime/Runtime.h"
#include "screenshots/Photographer.h"
#include "support/Directories.h"
#include "support/FakeDevice.h"

#include <cstdlib>
#include <iostream>

int main(int argumentCount, char** arguments) {
    using namespace quorvane;
    using namespace quorvane::playthrough;
    if (argumentCount < 2 || argumentCount > 3) {
        std::cerr << "Usage: screenshots <directory> [room]\n";
        return EXIT_FAILURE;
    }

    try {
        const std::optional<int> onlyRoom = argumentCount == 3 ? std::optional(std::stoi(arguments[2])) : std::nullopt;
        OffscreenCamera camera;
        FakeDevice device;
        device.textMeasurer.real = &camera.textMeasurer();
        device.files.mount(device.files.applicationDirectory() + "/Data", buildDirectory() + "/Data");
        const Runtime runtime(device.interfaces());
        Session session(device.clock);

        Photographer photographer(camera, session, arguments[1], onlyRoom);
        for (const int level : {1, 2}) {
            if (!onlyRoom || levelOfRoom(*onlyRoom) == level) {
                for (const Route& route : routes(level)) {
                    session.enter(level);
                    photographer.follow(route.script);
                }
            }
        }
        std::cout << photographer.count() << " screenshots are in " << arguments[1] << ".\n";
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "screenshots: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
