/*
 * Turns seeds into repeatable stretches of play, and checks a played room against a second one fed
 * the same record. One generator picks the route and then its cuts, so a seed repeats only while
 * the draws keep their order. The check lets the game rest, takes the live room's snapshot as
 * text, replays its record in a newly built room, rests again and compares the two texts line by
 * line.
 */
#include "trials/Trial.h"

#include "escapes/LevelNumber.h"
#include "game/GameMain.h"
#include "player/RoomSnapshot.h"
#include "playthrough/Routes.h"
#include "runtime/Runtime.h"
#include "save/Save.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace quorvane::trials {
namespace {

// A final line break adds no empty line, and an empty text has no lines at all.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

/// A long line is cut down to where it starts to differ from the other.
std::string around(const std::string& line, const std::string& other) {
    constexpr std::size_t BEFORE = 60;
    constexpr std::size_t LENGTH = 160;
    if (line.size() <= LENGTH) {
        return line;
    }
    const auto [differs, unused] = std::mismatch(line.begin(), line.end(), other.begin(), other.end());
    // Signed arithmetic keeps an early difference from wrapping round: one at 20 gives -40, hence
    // 0. A line of 300 characters that differs at 100 is shown from 40 to 199, with dots at both
    // ends.
    const std::size_t start = std::max<std::ptrdiff_t>(0, differs - line.begin() - std::ptrdiff_t(BEFORE));
    return (start > 0 ? "..." : "") + line.substr(start, LENGTH) + (start + LENGTH < line.size() ? "..." : "");
}

/// The lines that differ, a few of them.
std::string differenceOf(const std::string& expected, const std::string& actual) {
    constexpr int SHOWN = 6;
    const std::vector<std::string> wanted = linesOf(expected);
    const std::vector<std::string> got = linesOf(actual);
    std::string text;
    int shown = 0;
    // Lines are paired by number up to the end of the longer text, so one inserted line can make
    // the later pairs differ too; six pairs at most are shown.
    for (std::size_t line = 0; line < std::max(wanted.size(), got.size()) && shown < SHOWN; ++line) {
        const std::string left = line < wanted.size() ? wanted[line] : "(nothing)";
        const std::string right = line < got.size() ? got[line] : "(nothing)";
        if (left != right) {
            text += "\n  live:     " + around(left, right) + "\n  replayed: " + around(right, left);
            ++shown;
        }
    }
    return text;
}

std::unique_ptr<Room> buildRoom(int level, DrivenClock& clock) {
    std::unique_ptr<Room> built;
    const RoomRequest request =
        GameMain::createRoom(level, [&](std::unique_ptr<Room> room) { built = std::move(room); });
    // The pictures load in the background, and arrive as time passes.
    for (int attempt = 0; !built && attempt < 10; ++attempt) {
        clock.advance(0);
    }
    if (!built) {
        throw std::runtime_error("Level " + std::to_string(level) + " was never built.");
    }
    return built;
}

} // namespace

std::vector<std::uint32_t> roundSeeds(std::uint32_t count) {
    std::uint32_t first = 0;
    if (const char* chosen = std::getenv("DUNMARROW_TRIAL_SEEDS")) {
        const std::string text(chosen);
        const std::size_t colon = text.find(':');
        // "5:3" gives the seeds 5, 6 and 7, and "5" gives 5 alone, as `substr` then takes the
        // whole text. The caller's count holds only while the variable is unset.
        first = static_cast<std::uint32_t>(std::stoul(text.substr(0, colon)));
        count = colon == std::string::npos ? 1 : static_cast<std::uint32_t>(std::stoul(text.substr(colon + 1)));
    }
    std::vector<std::uint32_t> seeds;
    for (std::uint32_t seed = first; seed < first + count; ++seed) {
        seeds.push_back(seed);
    }
    return seeds;
}

int roundNumber(const char* variable, int fallback) {
    const char* chosen = std::getenv(variable);
    return chosen == nullptr ? fallback : std::stoi(chosen);
}

std::string rerunHint(const std::string& trial, std::uint32_t seed) {
    return "seed " + std::to_string(seed) + "; play it again with `tests/trials/soak-play " + trial + " --seed " +
           std::to_string(seed) + "`";
}

RouteCuts cutRoute(int level, Generator& generator, std::size_t cuts, bool mayEndIt) {
    const std::vector<playthrough::Route> levelRoutes = playthrough::routes(level);
    const playthrough::Route& route = pick(generator, levelRoutes);
    const auto& steps = route.script.steps();

    std::vector<std::size_t> places;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        if (!steps[step].hurried && steps[step].kind != playthrough::Step::Kind::QuestDone) {
            places.push_back(step);
        }
    }
    if (mayEndIt) {
        places.push_back(steps.size());
    }
    std::vector<std::size_t> chosen;
    // Sampling through a vector's iterators keeps their order, so the cuts ascend and `begin`
    // never passes `place`. With fewer places than cuts, it takes them all.
    std::sample(places.begin(), places.end(), std::back_inserter(chosen), cuts, generator);

    RouteCuts cut{.description = "level " + std::to_string(level) + ", " + route.name + " cut before step"};
    std::size_t begin = 0;
    for (const std::size_t place : chosen) {
        cut.description += " " + std::to_string(place);
        cut.parts.push_back(route.script.part(begin, place));
        begin = place;
    }
    // The rest of the route is a part too, even an empty one after a cut at the end. Cuts before
    // steps 3 and 7 of 10 make three parts, beginning at 0, 3 and 7.
    cut.parts.push_back(route.script.part(begin, steps.size()));
    cut.description += " of " + std::to_string(steps.size());
    return cut;
}

void settleFully(DrivenClock& clock) {
    constexpr double LONGEST_PAUSE = 3;
    constexpr int STEPS = 120;
    constexpr double STEP = 0.25;
    // Only the tweens are asked whether they are idle, so pauses get their three seconds first.
    // After that, 120 steps of 0.25 make the limit of 30 seconds.
    clock.advance(LONGEST_PAUSE);
    for (int step = 0; !Runtime::tweens().isIdle(); ++step) {
        if (step == STEPS) {
            throw std::runtime_error("The game's animations never come to an end.");
        }
        clock.advance(STEP);
    }
}

void markLevelsBeforeFinished(int level) {
    for (int earlier = 1; earlier < level; ++earlier) {
        Save::makeLevelFinished(earlier);
    }
    Save::update();
}

Room* roomOnScreen(const playthrough::Session& session) {
    // The cast gives null both when nothing is found and when what is found is no `Room`.
    return dynamic_cast<Room*>(session.find("#room"));
}

std::string replayDifference(const Room& live, DrivenClock& clock) {
    settleFully(clock);
    const int level = live.levelNumber().level();
    // Taken before the second room exists, because building and settling that one moves the same
    // clock on.
    const std::string played = snapshotOf(live);
    const Bytes& record = live.replay();

    std::string difference;
    // A finished level's record is erased.
    if (const auto stored = Save::getRoomReplayData(level); stored && *stored != record) {
        difference += "\n  the stored record is not the room's own";
    }
    std::unique_ptr<Room> fresh = buildRoom(level, clock);
    Runtime::stage().addChild(*fresh);
    fresh->loadFromReplay(record);
    settleFully(clock);
    const std::string replayed = snapshotOf(*fresh);
    fresh->removeFromParent();
    fresh->dispose();

    difference += differenceOf(played, replayed);
    return difference.empty() ? "" : "level " + std::to_string(level) + difference;
}

} // namespace quorvane::trials
