/*
 * Plays puzzles in which things are put into places and can come back out. The cases make a wrong
 * or incomplete placement, check what the room shows or gives back, and then finish the same
 * puzzle without visiting it again, so the second half of a case depends on the state that the
 * first half leaves behind.
 */
#include "escapes/RoomFixtures.h"

namespace quorvane {
namespace {

using Placements = WorkshopTest;

TEST_F(Placements, ANewCableReplacesTheOldAndATapPullsOneOut) {
    visit("Cables").tapEach({"source1", "socket1", "source2", "socket1"});
    EXPECT_THAT(shown("link1_"), IsEmpty());
    EXPECT_THAT(shown("link2_"), ElementsAre("link2_to1"));
    player.tap("socket1");
    EXPECT_FALSE(player.sees("link2_to1") || player.sees("marker"));
    // Either end may be tapped first: socket2 and then source1 links them. The two sources tapped
    // after that remove the link.
    player.tapEach({"socket2", "source1", "source2", "source1"});
    EXPECT_FALSE(player.sees("link1_to2")) << "Two sources link nothing, and lose their links.";

    player.tapEach({"socket2", "source1", "source2", "socket1"});
    EXPECT_THAT(room.happened, ElementsAre("cables"));
    EXPECT_FALSE(player.canTap("socket1"));
    expectReplayToMatch();
}

TEST_F(Placements, AFullHoleGivesItsPegBackEvenToAFullHand) {
    visit("Pegboard").tap("box").use("peg1").on("hole1").use("peg2").on("hole1");
    // peg2 was not placed: using it on the full hole just returns peg1, which joins the list
    // behind it.
    EXPECT_THAT(player.items(), ElementsAre("peg2", "peg1"));
    EXPECT_THAT(shown("hole1_"), IsEmpty());

    player.tap("hole1").use("peg1").on("hole2").tap("hole1");
    EXPECT_THAT(room.happened, ElementsAre("pegs"));
    EXPECT_THAT(player.items(), IsEmpty());
    expectReplayToMatch();
}

TEST_F(Placements, AWrongPileIsTakenApartFromTheTop) {
    // The last plate chosen counts, so plate3 goes down first, then plate1 and plate2. Two taps on
    // the pile then take off plate2 and plate1.
    visit("Plates").tapEach({"pile", "plate1", "plate3", "pile", "plate1", "pile", "plate2", "pile"});
    EXPECT_THAT(room.happened, IsEmpty());
    player.tap("pile", 2);
    EXPECT_THAT(shown("plate"), ElementsAre("plate1", "plate2"));

    player.tapEach({"plate2", "pile", "plate1", "pile"});
    EXPECT_THAT(room.happened, ElementsAre("plates"));
    // Children run from the bottom of the pile to the top.
    EXPECT_EQ(player.object("pile").children().front()->name(), "pile_plate3");
    EXPECT_EQ(player.object("pile").children().back()->name(), "pile_plate1");
    expectReplayToMatch();
}

TEST_F(Placements, AWrongJigsawComesBackWhole) {
    visit("Jigsaw").tapEach({"spot1", "piece1", "spot1"});
    EXPECT_THAT(ear.take(), Contains("piece1.placed"));
    EXPECT_FALSE(player.canTap("spot1"));
    // This piece fills the last spot, and a full but wrong jigsaw gives both pieces back.
    player.tapEach({"piece2", "spot2"}).settle();
    EXPECT_FALSE(player.sees("laid1_piece1"));
    EXPECT_EQ(player.object("piece2").alpha(), 1);

    player.tapEach({"piece1", "spot2", "piece2", "spot1"});
    EXPECT_THAT(room.happened, ElementsAre("jigsaw"));
    expectReplayToMatch();
}

TEST_F(Placements, ASandwichIsJudgedByItsOrder) {
    visit("Sandwich").tapEach({"piece1", "spot", "piece2", "spot"});
    EXPECT_THAT(shown("piece"), ElementsAre("piece1", "piece2"));
    EXPECT_THAT(room.happened, IsEmpty());
    player.tapEach({"piece2", "spot", "piece1", "spot"});
    EXPECT_THAT(room.happened, ElementsAre("sandwich"));
    EXPECT_FALSE(player.canTap("spot"));
    expectReplayToMatch();
}

} // namespace
} // namespace quorvane
