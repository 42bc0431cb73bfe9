// game_bench record FILE: plays level 1 to its last tap on a device in memory, and keeps the saved game in the file.
// game_bench play RECORD ENTRIES: runs the game in its window, as the desktop does, and measures it on the way; with
// RECORD, the saved game of a whole level, for Continue, and ENTRIES, how often the level is entered in a row.
// The figures come out as `name value` lines.
#include "rehearsal/RecordedLevel.h"
#include "rehearsal/Rehearsal.h"

#include <exception>
#include <iostream>
#include <string>

int main(int count, char** values) {
    using namespace quorvane::bench;
    const std::string job = count >= 2 ? values[1] : "";
    try {
        if (job == "record" && count == 3) {
            recordLevel(values[2]);
            return 0;
        }
        if (job == "play" && count == 4) {
            return rehearse(readRecord(values[2]), std::stoi(values[3]));
        }
    } catch (const std::exception& error) {
        std::cerr << "game_bench: " << error.what() << '\n';
        return 1;
    }
    std::cerr << "usage: game_bench record FILE | game_bench play RECORD ENTRIES\n";
    return 2;
}
