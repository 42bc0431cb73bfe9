// Every route through both levels: it ends the level, finishes each quest where it says, and can be saved anywhere.
#include "player/RoomSnapshot.h"
#include "support/LevelTest.h"

#include <gmock/gmock.h>

#include <set>

namespace quorvane::playthrough {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The level travels with the route because route names repeat between levels; both have a
// walkthrough.
struct LevelRoute {
    int level;
    Route route;
};

// An empty set selects every route. A name that no route bears is not reported, it just adds
// nothing to the result.
std::vector<LevelRoute> routesNamed(const std::set<std::string>& names = {}) {
    std::vector<LevelRoute> found;
    for (const int level : {1, 2}) {
        for (const Route& route : routes(level)) {
            if (names.empty() || names.contains(route.name)) {
                found.push_back({level, route});
            }
        }
    }
    return found;
}

// GoogleTest needs names that are unique within the suite and made of letters, digits and
// underscores. The level in front keeps them apart, as in level1_walkthrough and
// level2_walkthrough.
std::string nameOf(const testing::TestParamInfo<LevelRoute>& info) {
    return "level" + std::to_string(info.param.level) + "_" + info.param.route.name;
}

class EveryRoute : public LevelTest, public testing::WithParamInterface<LevelRoute> {};

TEST_P(EveryRoute, FinishesTheLevelAndEachQuestWhereItSays) {
    const int level = GetParam().level;
    const Route& route = GetParam().route;
    start(level);
    // The quests open at the start are the model that the room is checked against. questDone
    // removes one where the script says it is finished, and the comparison before the next tap
    // catches a quest that the room closed too early or too late.
    std::vector<unsigned> expected = openQuests();

    // This hook takes over the tapping, so it must send the tap itself after its checks. Checking
    // before each tap also means that the level may not finish until the last one has been sent.
    const auto tap = [&](InteractiveObject& target) {
        EXPECT_EQ(openQuests(), expected) << "before " << scene() << "." << target.name();
        EXPECT_EQ(timesFinished, 0);
        sendTap(target);
    };
    const auto questDone = [&](unsigned quest) {
        // Just the walkthrough has to finish quests in their listed order; other routes may finish
        // them in another.
        EXPECT_TRUE(route.name != "walkthrough" || quest == expected.front()) << "quest " << quest << " is early";
        std::erase(expected, quest);
    };
    perform(route.script, *room, {.tap = tap, .pause = [&] { settle(); }, .questDone = questDone});

    EXPECT_EQ(timesFinished, 1);
    EXPECT_THAT(items(), IsEmpty());
    // The last quest stays open when the level ends. The assertion stops the test on a mismatch,
    // before front() is read from a list that may be empty.
    ASSERT_THAT(openQuests(), ElementsAre(level == 1 ? 15 : 29));
    EXPECT_EQ(Quests::list().front().videoId, level == 1 ? "level1-q-15" : "level2-q-29");
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryRoute, testing::ValuesIn(routesNamed()), nameOf);

// A fixture of its own lets this test run on fewer routes than EveryRoute, since routes are
// assigned to a fixture by name.
class Continuing : public EveryRoute {};

TEST_P(Continuing, AfterAnyInputRestoresTheLiveRoom) {
    const int level = GetParam().level;
    start(level);

    // After each pause of the script, a second room is built from the replay so far and must look
    // exactly like the live one. The live snapshot is taken first, so nothing the second room does
    // can affect it. That room is destroyed when the lambda returns.
    const auto compareWithRestored = [&] {
        settle();
        // After a first failure the route is still played to its end, but without repeating the
        // comparison at every later step.
        if (HasFailure()) {
            return;
        }
        const std::string live = snapshotOf(*room);
        const std::unique_ptr<Room> restored = build(level);
        stage.addChild(*restored);
        restored->loadFromReplay(room->replay());
        settle();
        EXPECT_EQ(snapshotOf(*restored), live);
    };
    perform(GetParam().route.script, *room, {.pause = compareWithRestored});
}

INSTANTIATE_TEST_SUITE_P(Levels, Continuing, testing::ValuesIn(routesNamed({"walkthrough", "mistakes"})), nameOf);

TEST_F(LevelTest, EveryHiddenObjectIsShownOnSomeRoute) {
    std::set<std::string> hidden;
    std::set<std::string> seen;
    // The room is looked at before it settles. An object can land in both sets at different
    // moments; being seen once is enough, because the seen names are removed from the hidden ones
    // at the end.
    const auto lookAndSettle = [&] {
        for (const auto& document : room->scenes()) {
            for (const InteractiveSprite* object : document->allObjects) {
                // No route tries every state of every wheel.
                if (object->name().find('_') == std::string::npos) {
                    (object->enabled() ? seen : hidden).insert(document->name() + "." + object->name());
                }
            }
        }
        settle();
    };
    for (const auto& [level, route] : routesNamed({"otherWayRound", "mistakes"})) {
        start(level);
        // The opening state needs its own look, because the next one comes only at the script's
        // first pause.
        lookAndSettle();
        perform(route.script, *room, {.pause = lookAndSettle});
    }

    // Nor does any press every key of every phone.
    std::erase_if(hidden, [&](const std::string& name) {
        return seen.contains(name) || name.find("Dial.blink") != std::string::npos;
    });
    // The exact list works both ways: another object that is never shown fails the test, and so
    // does wireBrush once a route shows it.
    EXPECT_THAT(hidden, ElementsAre("Room6KitchenInside.wireBrush"));
}

} // namespace
} // namespace quorvane::playthrough
