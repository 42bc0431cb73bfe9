// Prints where a player clicks, in a window of 1280 x 720 pixels, to start the game, play level 1 through and go into
// level 2 up to its tower, and what each click leads to. A line a click:
//
//   <x> <y> <what> <seconds> <level> <record>
//
// what: "menu", "rating" or "room"; seconds: how long the screen goes on changing after the click; level and record:
// the level on the screen once it has settled, and that room's record of inputs, in hexadecimal.
// The trials click there in the real game, one click at a time, once the game has settled.
#include "escapes/Room.h"
#include "playthrough/RoomState.h"
#include "playthrough/Routes.h"
#include "playthrough/Session.h"
#include "runtime/Runtime.h"
#include "support/Directories.h"
#include "support/FakeDevice.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace {

using namespace quorvane;
using namespace quorvane::playthrough;

constexpr double WATCH_PERIOD = 0.01;

struct Click {
    Point point;
    std::string what;
    double time = 0;
    double seconds = 0;
    int level = 0;
    std::string record;
};

std::string hexadecimal(const Bytes& bytes) {
    std::string text;
    for (const auto byte : bytes) {
        std::array<char, 3> digits{};
        std::snprintf(digits.data(), digits.size(), "%02x", byte);
        text += digits.data();
    }
    return text;
}

} // namespace

int main() {
    try {
        FakeDevice device;
        device.files.mount(device.files.applicationDirectory() + "/Data", buildDirectory() + "/Data");
        const Runtime runtime(device.interfaces());
        Runtime::stage().resize(1280, 720);
        Session session(device.clock);

        double lastChange = 0;
        int changedFrames = 0;
        const Handle watch = Runtime::timers().every(WATCH_PERIOD, [&] {
            if (std::exchange(changedFrames, device.clock.changedFrames()) != changedFrames) {
                lastChange = toSeconds(device.clock.now());
            }
        });
        std::vector<Click> clicks;
        const auto settleLast = [&] {
            if (clicks.empty()) {
                return;
            }
            Click& last = clicks.back();
            last.seconds = std::max(0.0, lastChange - last.time);
            last.level = levelOfRoom(roomNumberOf(topScene(session.room()).name()));
            last.record = hexadecimal(session.room().replay());
        };
        std::string what = "menu";
        session.watchClicks([&](Point point) {
            settleLast();
            const bool isRating = session.find("RateScreen") != nullptr;
            clicks.push_back({point, isRating ? "rating" : what, toSeconds(device.clock.now())});
        });
        session.press("playButton");
        what = "room";
        session.play(walkthrough(1));
        session.play(walkthrough(2).upTo("towerInside"));
        settleLast();

        for (const Click& click : clicks) {
            std::printf("%d %d %s %.3f %d %s\n", static_cast<int>(click.point.x), static_cast<int>(click.point.y),
                        click.what.c_str(), click.seconds, click.level, click.record.c_str());
        }
        for (const std::string& problem : session.layoutProblems()) {
            std::cerr << "Tapped without a click: " << problem << '\n';
        }
        return session.layoutProblems().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "trial_route: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
