// Every route, tapped at screen positions through the real layout, skin, buttons and hit test.
#include "playthrough/Routes.h"
#include "support/SessionTest.h"

namespace quorvane::playthrough {
namespace {

// One route on one screen, copied into a value of its own because the cases are made before the
// tests run.
struct Case {
    std::string name;
    int width;
    int height;
    int level;
    Script script;
};

// Combines three screen shapes with the routes of both levels. The shape is part of the name
// because the same route comes up once for each, and test names must differ.
std::vector<Case> everyRouteOnEveryScreen() {
    std::vector<Case> cases;
    for (const auto& [shape, width, height] :
         {std::tuple{"4to3", 1024, 768}, {"16to9", 1280, 720}, {"21to9", 1680, 720}}) {
        for (const int level : {1, 2}) {
            for (const Route& route : routes(level)) {
                cases.push_back({"level" + std::to_string(level) + "_" + route.name + "_" + shape, width, height, level,
                                 route.script});
            }
        }
    }
    return cases;
}

class Pointer : public SessionTest, public testing::WithParamInterface<Case> {};

TEST_P(Pointer, FindsRoomOnEverythingToTap) {
    const Case& played = GetParam();
    launch(played.width, played.height);
    session->enter(played.level);
    int timesFinished = 0;
    // Listens before the script starts, so that a finish at any step is counted. The route must
    // end the room exactly once.
    const Handle listener = session->room().addEventListener(Room::ROOM_FINISHED, [&] { ++timesFinished; });

    session->play(played.script);

    EXPECT_EQ(timesFinished, 1);
    // Each layout problem is a failure of its own, so one run lists them all instead of stopping
    // at the first.
    for (const std::string& problem : session->layoutProblems()) {
        ADD_FAILURE() << problem;
    }
}

INSTANTIATE_TEST_SUITE_P(Layout, Pointer, testing::ValuesIn(everyRouteOnEveryScreen()),
                         [](const auto& instance) { return instance.param.name; });

} // namespace
} // namespace quorvane::playthrough
