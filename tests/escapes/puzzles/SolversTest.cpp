/*
 * Right-clicks puzzle objects to run their debugging solvers and compares the milestones or log
 * lines that result. Each run visits a scene, makes an optional first tap and then the right
 * clicks. Two cases share the table of runs, one with taps working and one with room.power off.
 * The runs of a case follow one another in the same room, so what earlier ones did still stands.
 */
#include "escapes/RoomFixtures.h"

namespace quorvane {
namespace {

void rightClick(InteractiveSprite& object) {
    object.dispatchEvent(MouseEvent(MouseEvent::RIGHT_CLICK));
}

struct Solver {
    std::string scene;
    /// A tap made first, so that the solver starts from the middle of the puzzle.
    std::string firstTap;
    std::string object;
    std::string milestone;
    // Plugs needs three right clicks where the other rows take one.
    int clicks = 1;
};

const std::vector<Solver> SOLVERS{
    {"WheelLock", "lock2", "lock1", "wheels"}, {"KeyLock", "button2", "button3", "keys"},
    {"Simon", "button1", "button2", "simon"},  {"HardPairs", "", "tileY2", "hard pairs"},
    {"Pipes", "pipe2", "pipe1", "pipes"},      {"Compass", "button1", "button1", "compass"},
    {"Plugs", "plug2", "plug1", "plugs", 3},   {"Garden", "", "spot1", "spots"},
    {"Garden", "seed", "seed", "plant"},       {"Altar", "box", "bowl", "altar"},
    {"Plates", "plate1", "pile", "plates"},
};

class Solvers : public WorkshopTest {
protected:
    void run(const Solver& solver) {
        visit(solver.scene);
        if (!solver.firstTap.empty()) {
            player.tap(solver.firstTap);
        }
        for (int click = 0; click < solver.clicks; ++click) {
            rightClick(player.object(solver.object));
        }
    }
};

TEST_F(Solvers, EachSolvesItsPuzzle) {
    for (const Solver& solver : SOLVERS) {
        run(solver);
        // The exchange empties the list, so each row must produce exactly its own milestone.
        EXPECT_THAT(std::exchange(room.happened, {}), ElementsAre(solver.milestone));
    }
}

TEST_F(Solvers, EachEndsWhenItsTapsAreIgnored) {
    // With taps ignored, a solver that repeats them until the puzzle is solved would loop for
    // ever.
    room.power.setEnabled(false);
    for (const Solver& solver : SOLVERS) {
        run(solver);
    }
    EXPECT_THAT(room.happened, ElementsAre("plant", "plates")) << "Only those two do without taps.";
}

TEST_F(Solvers, SomeOnlyWriteToTheLog) {
    run({"Pairs", "tileX1", "tileX2"});
    run({"FullConsole", "", "backspace"});
    run({"Cables", "", "socket2"});
    // Without the tap on box that its row in SOLVERS has, the altar neither solves nor logs: four
    // runs, three lines.
    run({"Altar", "", "bowl"});
    EXPECT_THAT(room.happened, IsEmpty());
    EXPECT_THAT(device.system.logLines,
                ElementsAre("Memory: one card is opened.", testing::HasSubstr("debug solve console puzzle"),
                            testing::HasSubstr("debug solve connection puzzle")));
}

TEST_F(BareRoomTest, WithoutADebuggerARightClickDoesNothing) {
    room.actionExpand(hall.wall, hall.crackCollection);
    rightClick(hall.wall);
    EXPECT_THAT(ear.take(), IsEmpty());
}

} // namespace
} // namespace quorvane
