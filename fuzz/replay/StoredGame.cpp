// A saved game of any bytes, fed into a real level as Continue feeds it. The level must survive it, and the record
// that the level keeps afterwards, which is what gets stored next, must restore that very level.
#include "escapes/Replay.h"
#include "player/RoomSnapshot.h"
#include "support/FixtureRun.h"
#include "support/LevelTest.h"

#include <algorithm>

namespace quorvane::playthrough {
namespace {

class StoredGame : public LevelTest {
public:
    explicit StoredGame(FuzzedInput input) : _stored(input.begin(), input.end()) {}

    void TestBody() override {
        start(FUZZED_LEVEL);
        room->loadFromReplay(_stored);
        settle();
        const Bytes kept = room->replay();
        require(kept.size() <= std::max(_stored.size(), Replay::HEADER_SIZE),
                "a replay writes no more than it was given");
        const std::string reached = snapshotOf(*room);

        start(FUZZED_LEVEL);
        room->loadFromReplay(kept);
        settle();
        require(room->replay() == kept, "a kept record replays whole");
        require(snapshotOf(*room) == reached, "a kept record restores the room that kept it");
    }

private:
    Bytes _stored;
};

} // namespace
} // namespace quorvane::playthrough

FUZZ_WITH(quorvane::playthrough::StoredGame)
