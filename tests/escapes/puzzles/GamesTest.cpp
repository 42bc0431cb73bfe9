/*
 * Plays the workshop's board, matching and growing puzzles by tapping objects, as a player would.
 * A puzzle that is solved adds its word to room.happened, so an empty list means it is still open;
 * the ear and shown() reveal the steps between. Several tests end by replaying their record into a
 * second workshop, which must arrive at the same state.
 */
#include "escapes/RoomFixtures.h"
#include "util/Assert.h"

namespace quorvane {
namespace {

using Games = WorkshopTest;

TEST_F(Games, HanoiKeepsItsSelectionOnAnIllegalMoveAndItsStateWhenLeft) {
    // An empty column cannot be selected, and tapping the chosen column again lets it go, so no
    // marker is left.
    visit("Hanoi").tap("column2").tap("column1", 2);
    EXPECT_THAT(shown("marker"), IsEmpty());
    player.tapEach({"column1", "column3"});
    EXPECT_THAT(ear.take(), Contains("TowerOfHanoi.moved.piece1"));
    // The next piece may not lie on the smaller one already in column 3. The move is refused, but
    // column 1 stays selected.
    player.tapEach({"column1", "column3"});
    EXPECT_THAT(shown("marker"), ElementsAre("marker1"));
    EXPECT_THAT(shown("column3_"), ElementsAre("column3_w4"));

    // One tap is enough here, because the selection of column 1 survived leaving the scene. This
    // is the second of the seven moves that three pieces need.
    visit("Hanoi").tap("column2");
    for (const std::string move : {"32", "13", "21", "23"}) {
        player.tap("column" + move.substr(0, 1)).tap("column" + move.substr(1));
    }
    EXPECT_THAT(room.happened, IsEmpty());
    player.tapEach({"column1", "column3"});
    EXPECT_THAT(room.happened, ElementsAre("hanoi"));
    EXPECT_THAT(shown("column"), ElementsAre("column3_w1", "column3_w3", "column3_w6"));
    expectReplayToMatch();
}

TEST_F(Games, HanoiIsNotSolvedOnItsFirstColumn) {
    // The first two taps move a piece away and the last two bring it back. The tower is whole
    // again, but where it began, and that must not count.
    visit("Hanoi").tapEach({"column1", "column2", "column2", "column1"});
    EXPECT_THAT(room.happened, IsEmpty());
}

TEST_F(Games, TapsWhileAMismatchIsOnShowAreAnnouncedButNotRecorded) {
    visit("Pairs").tap("tileX1");
    EXPECT_FALSE(player.canTap("tileX1"));
    player.tap("tileY2").wait(0.25);
    // The two tiles differ and are still face up. The record is kept to prove that a tap in this
    // pause leaves no trace in it.
    const Bytes record = room.replay();
    ear.take();
    player.tap("tileX2");
    EXPECT_THAT(ear.take(), ElementsAre("Pairs.tileX2.used.emptyHanded"));
    EXPECT_EQ(room.replay(), record);

    player.wait(0.1);
    // Each of the two tiles steps back to its closed side, hence two messages.
    EXPECT_THAT(ear.take(), Contains("Memory.previous").Times(2));
    player.tapEach({"tileY1", "tileX1", "tileX2", "tileY2"});
    EXPECT_THAT(room.happened, ElementsAre("pairs"));
    expectReplayToMatch();
}

TEST_F(Games, InHardPairsAMismatchClosesWhatWasFound) {
    // The first two tiles match, the next two do not, and the mismatch turns the found pair over
    // as well.
    visit("HardPairs").tapEach({"tileX1", "tileY1", "tileX2", "tileY3"});
    EXPECT_FALSE(player.sees("tileX1_s1") || player.canTap("tileY1"));
    player.settle();
    EXPECT_TRUE(player.sees("tileX1_s1") && player.sees("tileY1_s1"));
    player.tapEach({"tileX2", "tileY2", "tileX3", "tileY3"});
    EXPECT_THAT(room.happened, IsEmpty());
    // The other two pairs are open by now; the first has to be found again before the puzzle is
    // solved.
    player.tapEach({"tileX1", "tileY1"});
    EXPECT_THAT(room.happened, ElementsAre("hard pairs"));
    expectReplayToMatch();
}

TEST_F(Games, APlantGrowsSpotsAreMarkedAndLayersComeBack) {
    visit("Garden").tap("seed", 2).tap("spot2").tap("onion", 2);
    EXPECT_THAT(shown("leaf"), ElementsAre("leaf1", "leaf2"));
    EXPECT_THAT(shown("ring"), ElementsAre("ring2"));
    EXPECT_THAT(shown("skin"), ElementsAre("skin3"));
    EXPECT_THAT(room.happened, IsEmpty());

    // The third tap finishes the plant, and the first spot completes the pair of spots. The onion
    // has no end: with its last skin gone, all three come back.
    player.tapEach({"seed", "spot1", "onion"});
    EXPECT_THAT(room.happened, ElementsAre("plant", "spots"));
    EXPECT_FALSE(player.sees("seed"));
    EXPECT_EQ(shown("skin").size(), 3);
    expectReplayToMatch();

    EXPECT_THROW(room.actionSpotDifference({player.object("spot1")}, {}), AssertionError);
}

TEST_F(Games, NoPuzzleMovesWhileItsPredicateFails) {
    // With the power off, every puzzle behind the doors must refuse to move.
    room.power.setEnabled(false);
    for (std::size_t door = 2; door <= 24; ++door) {
        player.backTo("Hall").tap("corridor").tap("door" + std::to_string(door));
        ear.take();
        for (InteractiveSprite* object : player.scene().allObjects) {
            if (object->name() != "box") {
                // Taps are sent straight to the objects, past the player's checks, so hidden ones
                // get them too.
                sendTap(*object);
            }
        }
        // A tap may still be announced and recorded. Any other message would mean that something
        // had moved.
        EXPECT_THAT(ear.take(), testing::Each(testing::AnyOf("changed", testing::HasSubstr(".used."))));
    }
    EXPECT_THAT(room.happened, IsEmpty());
}

} // namespace
} // namespace quorvane
