// What Continue costs for each stored input, as a saved game grows. The column `ratio` compares a length with the
// shortest, and should stay within a factor of 1.5.
#include "core/Configuration.h"
#include "game/GameSkin.h"
#include "player/Player.h"
#include "runtime/Runtime.h"
#include "support/FakeDevice.h"
#include "workshop/Workshop.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace quorvane {
namespace {

constexpr int SHORTEST = 1'000;
constexpr int LONGEST = 100'000;

/// A round of the workshop that solves nothing, so that every round costs the same. It goes past each kind of
/// tween, timer and temporary display object, any of which could pile up while no frame passes.
void walkOneRound(Player& player, const Workshop& room) {
    player.tapItem("stick").tapItem("note").back().tap("peephole").back().tap("shelf").back().tap("corridor");
    player.tap(room.doorTo("Safe")).tap("right", 4).back();
    player.tap(room.doorTo("Pairs")).tapEach({"tileX1", "tileY2"}).wait(1).back();
    player.tap(room.doorTo("Console")).tap("button1", 2).wait(1).back();
    player.tap(room.doorTo("KeyLock")).tap("button2", 2).back();
    player.tap(room.doorTo("Switchboard")).tap("lock2", 2).back().back();
}

struct SavedGame {
    Bytes record;
    int inputs = 0;
};

SavedGame playAtLeast(std::int64_t inputs, FakeDevice& device) {
    SavedGame game;
    Workshop room;
    Runtime::stage().addChild(room);
    const Handle counter = room.addEventListener(Room::ROOM_CHANGED, [&game] { ++game.inputs; });
    Player player(room, [&device](double seconds) { device.clock.advance(seconds); });
    player.tapEach({"stick", "note"});
    while (game.inputs < inputs) {
        walkOneRound(player, room);
    }
    game.record = room.replay();
    return game;
}

void replay(benchmark::State& state) {
    FakeDevice device;
    const Runtime runtime(device.interfaces());
    Configuration::screenWidth = 1280;
    Configuration::screenHeight = 720;
    const SavedGame game = playAtLeast(state.range(0), device);

    double seconds = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        Workshop room;
        room.setSkin(std::make_unique<GameSkin>());
        Runtime::stage().addChild(room);
        const std::clock_t start = std::clock();
        room.loadFromReplay(game.record);
        const double taken = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        state.SetIterationTime(taken);
        seconds += taken;
        if (room.replay() != game.record) {
            state.SkipWithError("The replay went astray.");
            return;
        }
    }

    static double costOfShortest = 0;
    const double cost = seconds / static_cast<double>(state.iterations()) / game.inputs;
    if (state.range(0) == SHORTEST) {
        costOfShortest = cost;
    }
    state.counters["per_input"] = cost;
    state.counters["ratio"] = cost / costOfShortest;
}

BENCHMARK(replay)->RangeMultiplier(10)->Range(SHORTEST, LONGEST)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorvane
