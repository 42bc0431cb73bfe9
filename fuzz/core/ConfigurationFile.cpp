// A configuration file of any bytes beside the game, applied at start-up, and then the first level played for a while
// under whatever sizes and switches it set.
#include "support/Directories.h"
#include "support/FixtureRun.h"
#include "support/LevelTest.h"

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

class ConfigurationFile : public LevelTest {
public:
    explicit ConfigurationFile(FuzzedInput input) {
        device.files.put(dataDirectory + "/Configuration.yaml", {input.begin(), input.end()});
    }

    void TestBody() override {
        GameMain::init();
        start(1);
        room->loadFromReplay(SAVED);
        settle();
    }

private:
    static inline const Bytes SAVED = savedGame();
};

} // namespace
} // namespace quorvane::playthrough

FUZZ_WITH(quorvane::playthrough::ConfigurationFile)
