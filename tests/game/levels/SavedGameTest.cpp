// Saved games outlive builds. A failure here means that scenes, objects or answers have changed under the players'
// saves: undo the change, or raise the level's version and record new ones.
#include "support/Directories.h"
#include "support/LevelTest.h"

#include <fstream>
#include <iterator>

namespace quorvane::playthrough {
namespace {

using SavedGames = LevelTest;

Bytes savedGame(int level) {
    std::ifstream file(sourceDirectory() + "/tests/game/levels/saves/level" + std::to_string(level) + ".txt");
    return {std::istream_iterator<int>(file), std::istream_iterator<int>()};
}

TEST_F(SavedGames, OfAWholeLevelStillFinishIt) {
    for (const int level : {1, 2}) {
        SCOPED_TRACE(level);
        start(level);
        room->loadFromReplay(savedGame(level));
        EXPECT_EQ(timesFinished, 1);
        EXPECT_EQ(room->replay(), savedGame(level));
    }
}

TEST_F(SavedGames, NameATapByTheDocumentsAndTheObjectsPlace) {
    struct Case {
        int level;
        const char* object;
        Bytes record;
    };
    const std::vector<Case> cases{
        {1, "putPaper", {49, 17}},   {1, "brickBoss", {65, 5}}, {1, "soap", {75, 1}},     {1, "lever3", {61, 5}},
        {1, "placeHotdog", {64, 7}}, {2, "ladder", {3, 5}},     {2, "lockPick", {66, 5}},
    };
    for (const auto& [level, object, record] : cases) {
        startAfter(level, object);
        EXPECT_EQ(Bytes(room->replay().end() - 2, room->replay().end()), record) << object;
    }
}

} // namespace
} // namespace quorvane::playthrough
