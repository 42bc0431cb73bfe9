// A configuration file of any bytes beside the game, applied as the game starts. Under whatever sizes and switches it
// sets, the game then enters the first level from the menu, replays the start of a saved game, goes back to the menu,
// and lays all of it out again in a window of one pixel.
#include "playthrough/Session.h"
#include "support/Directories.h"
#include "support/EngineTest.h"
#include "support/FixtureRun.h"

#include <fstream>
#include <iterator>

namespace quorvane::playthrough {
namespace {

/// The start of a saved whole level: items taken and used, and scenes stacked and left.
constexpr std::size_t BYTES_PLAYED = 120;

Bytes savedGame() {
    std::ifstream file(sourceDirectory() + "/tests/game/levels/saves/level1.txt");
    Bytes record{std::istream_iterator<int>(file), std::istream_iterator<int>()};
    record.resize(std::min(record.size(), BYTES_PLAYED));
    return record;
}

class ConfigurationFile : public EngineTest {
public:
    explicit ConfigurationFile(FuzzedInput input) {
        device.files.put(dataDirectory + "/Configuration.yaml", {input.begin(), input.end()});
        stage.resize(1280, 720);
    }

    void TestBody() override {
        Session session(device.clock);
        session.enter(1);
        session.room().loadFromReplay(SAVED);
        session.settle();
        stage.resize(1, 1);
        session.settle();
        stage.pressKey(KeyboardEvent::BACK_KEY);
        session.settle();
    }

private:
    static inline const Bytes SAVED = savedGame();
};

} // namespace
} // namespace quorvane::playthrough

FUZZ_WITH(quorvane::playthrough::ConfigurationFile)
