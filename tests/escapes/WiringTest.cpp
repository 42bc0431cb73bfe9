// The road of a tap, and the vocabulary of actions and predicates.
#include "escapes/RoomFixtures.h"
#include "escapes/events/DiamondFoundEvent.h"
#include "util/Assert.h"

namespace quorvane {
namespace {

using Taps = WorkshopTest;
using Vocabulary = BareRoomTest;

// The wall carries three wirings and each announces the tap, yet the tap adds one pair to the
// replay. A pair for each wiring would make a replay tap the wall three times.
TEST_F(Taps, ATapMakesOneRecordHoweverManyWiringsItMeets) {
    player.tap("wall");
    EXPECT_THAT(ear.take(), Contains("Hall.wall.used.emptyHanded").Times(3));
    EXPECT_THAT(shown("crack"), ElementsAre("crack1"));
    player.tap("drawer_handle");
    EXPECT_THAT(room.happened, ElementsAre("handle", "drawer"));
    EXPECT_THAT(room.replay(),
                ElementsAre(1, 2, 3, player.object("wall").index, 3, player.object("drawer_handle").index));
    // Settles the player, plays the record into a second workshop and compares both rooms, so it
    // belongs after the checks on moves still under way.
    expectReplayToMatch();
}

// The rope passes its tap on to the bell. Only the bell's pair is recorded, so the replay taps the
// bell directly and does not ring it twice.
TEST_F(Taps, ARedirectIsRecordedAsTheTapThatItSends) {
    visit("Cellar");
    const std::size_t before = room.replay().size();
    player.tap("rope");
    EXPECT_THAT(room.happened, ElementsAre("bell"));
    EXPECT_EQ(room.replay().size(), before + 2);
    EXPECT_EQ(room.replay().back(), player.object("bell").index);
    expectReplayToMatch();
}

TEST_F(Taps, AHeldItemStaysSelectedUntilItIsUsedUp) {
    // Combining the stick and the hook yields the rod, which fits nothing on the chest.
    player.tapEach({"stick", "hook"}).combine("stick", "hook").select("rod");
    ear.take();
    player.tap("chest");
    EXPECT_THAT(ear.take(), ElementsAre("Hall.chest.used.rod", "changed"));
    player.tap("shelf").tap("key");
    // The selection outlives a failed use, a change of scene and the taking of another item.
    EXPECT_EQ(player.selectedItem(), "rod");

    player.back().select("key");
    ear.take();
    player.tap("chest");
    // The key leaves the inventory before the chest changes, so listeners to the chest's messages
    // already find it gone.
    EXPECT_THAT(ear.take(), ElementsAre("Hall.chest.used.key", "changed", "Inventory.remove.key", "Hall.chest.hide",
                                        "Hall.chestOpen.show"));
    // The open chest is on show in the shelf scene too, although only the hall's was announced.
    EXPECT_TRUE(player.tap("shelf").sees("chestOpen"));
    expectReplayToMatch();
}

// Covers going back from the first scene, tapping what is elsewhere or takes no taps, selecting
// what is not held, and tapping an actor that is not there. The double tap comes last because its
// first half does take the stick.
TEST_F(Taps, ThePlayerRefusesWhatNoPlayerCouldDo) {
    EXPECT_THROW(player.back(), Player::Refusal);
    EXPECT_THROW(player.tap("key"), Player::Refusal);
    EXPECT_THROW(player.tap("background"), Player::Refusal);
    EXPECT_THROW(player.select("stick"), Player::Refusal);
    EXPECT_THROW(player.tapActor(), Player::Refusal);
    EXPECT_THROW(player.tap("stick", 2), Player::Refusal);
}

TEST_F(Vocabulary, AWiringThatHidesItsObjectStopsTheLaterOnes) {
    room.actionRemove(hall.stick,
                      [this](InteractiveSprite& tapped) { ear.note(tapped.enabled() ? "shown" : "gone")(); });
    room.actionUse(hall.stick, ear.note("second"));
    player.tap("stick");
    // Sent past the player's own checks, this tap shows that the hidden object itself ignores it.
    // The hook has no wiring here, so tapping it adds no message either.
    sendTap(hall.stick);
    player.tap("hook");
    EXPECT_THAT(ear.take(), ElementsAre("Hall.stick.used.emptyHanded", "changed", "Hall.stick.hide", "gone"));
}

TEST_F(Vocabulary, FlipsLeadFromTargetToTarget) {
    // Every target after the first has to start hidden; here the hook does not, so it is switched
    // off by hand.
    hall.hook.changeEnabledState(false, AT_ONCE);
    room.actionFlipMultiple({hall.stick, hall.hook, hall.crack1}, {.onComplete = ear.note("done")});
    player.tap("stick");
    // The first flip leads only from the stick to the hook. The callback waits for the flip that
    // reaches the last target.
    EXPECT_THAT(ear.take(), Not(Contains("done")));
    EXPECT_EQ(hall.hook.alpha(), 1);
    player.tap("hook");
    EXPECT_THAT(ear.take(),
                ElementsAre("Hall.hook.used.emptyHanded", "changed", "Hall.hook.hide", "Hall.crack1.show", "done"));
    // A chain needs at least two targets, since one alone has nothing to lead to.
    EXPECT_THROW(room.actionFlipMultiple({hall.note}), AssertionError);

    // Without a second target the flip simply hides the object.
    room.actionFlip(hall.chest, {.animated = false});
    EXPECT_FALSE(player.tap("chest").object("chest").visible());
}

TEST_F(Vocabulary, OnlyRealChangesOfSceneObjectsAreAnnounced) {
    StateBoolean& flag = room.createStateBoolean(false);
    // The stick is already on and the flag is no scene object, so only the open chest is
    // announced. It is announced once, although its counterparts in two other scenes switch with
    // it.
    room.actionEnable({hall.stick, hall.chestOpen, flag})();
    EXPECT_TRUE(flag.enabled() && shelf.chestOpen.enabled() && closeup.chestOpen.enabled());
    room.actionToggle({hall.stick, hall.crack1})();
    // The flag is on by now, so the predicate fails and the cracks stay as they are.
    room.actionDisable(hall.crackCollection, Room::predicateDisabled(flag))();
    // Only crack1 is on, so switching off the whole collection raises one message.
    room.actionDisable(hall.crackCollection)();
    EXPECT_THAT(ear.take(),
                ElementsAre("Hall.chestOpen.show", "Hall.stick.hide", "Hall.crack1.show", "Hall.crack1.hide"));
}

TEST_F(Vocabulary, PredicatesThatOnlyAsk) {
    give({tools.key, tools.rod});
    player.select("key");
    const Series& book = room.createSeries("Book", cellar.pageCollection);
    // Each row pairs a predicate that holds with one of the same kind that fails. An empty list of
    // items counts as none of them being in use.
    const std::vector<std::pair<Predicate, Predicate>> holdsAndFails{
        {room.predicateItemMultiUse(tools.key), room.predicateItemMultiUse(tools.rod)},
        {room.predicateNotItem(tools.rod), room.predicateNotItem(tools.key)},
        {room.predicateNoneOfItems({}), room.predicateNoneOfItems({tools.rod, tools.key})},
        {room.predicateInInventory(tools.rod), room.predicateInInventory(tools.hook)},
        {room.predicateNotInInventory(tools.hook), room.predicateNotInInventory(tools.rod)},
        {Room::predicateCorrect(cellar.page3), Room::predicateCorrect(cellar.page1)},
        {Room::predicateSeriesSelection(book, cellar.page1), Room::predicateSeriesSelection(book, cellar.page2)},
        {Room::predicateMultiple(hall.crackCollection, Room::predicateDisabled),
         Room::predicateMultiple(cellar.pageCollection, Room::predicateEnabled)},
    };
    for (std::size_t row = 0; row < holdsAndFails.size(); ++row) {
        // The row number is printed on failure, because the predicates have no names to tell them
        // apart.
        EXPECT_TRUE(holdsAndFails[row].first()) << row;
        EXPECT_FALSE(holdsAndFails[row].second()) << row;
    }
    // Both items are still held, so none of the questions above used up the selected key.
    EXPECT_THAT(player.items(), ElementsAre("key", "rod"));
}

TEST_F(Vocabulary, AnItemIsUsedUpOnlyOnceItsTurnComes) {
    give({tools.key, tools.rod});
    player.select("key");
    // This predicate acts as well as asks: when the selected item is in its list, the item is used
    // up.
    const Predicate usingATool = room.predicateAnyOfItems({tools.rod, tools.key});
    // The crack is hidden, so the conjunction stops at its first part and the key is not spent. If
    // the parts were asked in another order, the key would be lost for nothing.
    EXPECT_FALSE(Room::predicateAnd({Room::predicateEnabled(hall.crack1), usingATool})());
    EXPECT_TRUE(player.holds("key"));
    // An empty predicate counts as true, so the tool's turn comes and the key goes.
    EXPECT_TRUE(Room::predicateAnd({{}, usingATool})());
    EXPECT_THAT(player.items(), ElementsAre("rod"));
    // The rod is still held but not selected, and only the selected item counts.
    EXPECT_FALSE(usingATool());
}

TEST_F(Vocabulary, GatesRunOneBranch) {
    // The first crack starts hidden and nothing here shows it, so this predicate fails throughout.
    const Predicate no = Room::predicateEnabled(hall.crack1);
    Room::actionGate(no, ear.note("success"), ear.note("fail"))();
    // The first row whose predicate holds runs alone, and an empty predicate holds, so "late" is
    // never reached.
    Room::actionGateMapping({{no, ear.note("first")}, {{}, ear.note("fallback")}, {{}, ear.note("late")}})();
    // An empty action in the list is skipped; calling it would throw.
    Room::actionMultiple({{}, ear.note("listed")})();
    Room::actionMultiple({ear.note("barred")}, no)();
    EXPECT_THAT(ear.take(), ElementsAre("fail", "fallback", "listed"));
}

TEST_F(Vocabulary, AnExitZoomsInAndRaisesItsEventWithinTheTap) {
    const Handle listener = room.addEventListener("tunnel", ear.note("tunnel"));
    room.actionExit(hall.shelf, {.onComplete = ear.note("after"), .exitEvent = "tunnel"});
    player.tap("shelf");
    // The exit event comes before the wiring's own callback, so a listener hears of the exit
    // first.
    EXPECT_THAT(ear.take(),
                ElementsAre("Hall.shelf.used.emptyHanded", "changed", "room.exit.tunnel", "tunnel", "after"));
    EXPECT_EQ(hall.scaleX(), 2);
    // The hall is still there at twice its size, but after an exit it takes no more taps.
    EXPECT_FALSE(player.canTap("stick"));
}

TEST_F(Vocabulary, ATakenItemFliesFromItsPlaceToItsSlot) {
    room.actionTake(hall.stick, tools.stick, {.onComplete = ear.note("done")});
    const std::size_t parts = room.children().size();
    player.tap("stick");
    // The messages and the callback come within the tap. The flight that follows is only for show,
    // so game logic need not wait for it.
    EXPECT_THAT(ear.take(), ElementsAre(testing::_, "changed", "Hall.stick.hide", "Inventory.add.stick", "done"));
    const DisplayObject& likeness = *room.children().back();
    EXPECT_EQ(likeness.position(), middleOf(hall.stick));
    player.wait(0.48);
    EXPECT_NEAR(likeness.y(), 119, 1);
    // The icon in the slot stays invisible until the likeness lands, or the item would be seen
    // twice.
    EXPECT_EQ(tools.stick.alpha(), 0);
    player.wait(0.05);
    // After about half a second the likeness has been removed from the room again.
    EXPECT_EQ(room.children().size(), parts);
    EXPECT_EQ(tools.stick.alpha(), 1);
}

TEST_F(Vocabulary, AZoomTakesItsItemOutOfTheColumnForAsLongAsItIsOpen) {
    // Both items open the same closeup, so the test can tap the second while the first has it
    // open.
    room.actionShowZoom(tools.note, closeup, {ear.note("show"), ear.note("hide")});
    room.actionShowZoom(tools.key, closeup);
    give({tools.note, tools.key});
    player.tapItem("note");
    EXPECT_THAT(ear.take(), ElementsAre("changed", "SceneStack.push.Closeup", "Inventory.remove.note", "show"));
    EXPECT_TRUE(hall.visible());

    // The closeup is already open for the note. Tapping the key neither opens it again nor takes
    // the key away, so going back returns the note alone.
    player.tapItem("key").deselect();
    ear.take();
    player.back();
    EXPECT_THAT(ear.take(), ElementsAre("Inventory.add.note", "hide", "SceneStack.pop.Closeup", "changed"));
    // The note comes back at the end of the column, behind the key, and not to its old place.
    EXPECT_THAT(player.items(), ElementsAre("key", "note"));
}

TEST_F(Vocabulary, TheActorSaysItsLinesATapApart) {
    // The numbers must run without a gap: hello_3 is missing, so hello_4 is never spoken.
    Language::shared().addLanguage("English", "hello_1: One\nhello_2: Two\nhello_4: Lost\nbye: Bye");
    Language::shared().setActiveLanguage("English");
    room.actionActorDeliverLines("hello", {.onComplete = ear.note("done")})();
    EXPECT_EQ(room.actor()->line(), "One");
    player.tapActor();
    EXPECT_EQ(room.actor()->line(), "Two");
    player.tapActor().tapActor();
    // A line is announced as used when it is tapped away, not when it appears, and the callback
    // comes just before the last line's message.
    EXPECT_THAT(ear.take(),
                ElementsAre("actor.show", "changed", "actor.used.hello_1", "changed", "done", "actor.used.hello_2"));
    // Of the three taps only two are recorded, one for each line.
    EXPECT_THAT(room.replay(), ElementsAre(1, 2, 1, 1));

    room.actionActorDeliverLines("bye", {.tapToContinue = false})();
    EXPECT_FALSE(room.actor()->tapToContinue());
    // An unknown name raises no error; the actor is given a line that says what is missing.
    room.actionActorDeliverLines("what", {.tapToContinue = false})();
    EXPECT_THAT(ear.take(), ElementsAre("actor.used.bye", "actor.used.[Error] Line not found: what"));
}

TEST_F(Vocabulary, ASeriesWrapsOrStopsAtItsEnds) {
    Series& dial = room.createSeries("Dial", hall.crackCollection);
    EXPECT_EQ(dial.selected(), nullptr);
    // With no crack on show nothing is selected, and the first step back lands on crack1. The
    // second wraps round to crack3.
    room.actionSeriesPrevious(dial)();
    room.actionSeriesPrevious(dial)();
    EXPECT_THAT(ear.take(), ElementsAre("Hall.crack1.show", "Dial.previous", "Hall.crack1.hide", "Hall.crack3.show",
                                        "Dial.previous"));

    Series& book = room.createSeries("Book", cellar.pageCollection, {.repeat = false});
    room.actionSeriesSet(book, cellar.page3, ear.note("correct"))();
    // Without repeat the book stays on page 3: the page hides and shows again, no "Book.next" is
    // raised, and the callback for the correct page still runs.
    room.actionSeriesNext(book, ear.note("correct"))();
    EXPECT_THAT(ear.take(), ElementsAre("Cellar.page1.hide", "Cellar.page3.show", "Book.set", "correct",
                                        "Cellar.page3.hide", "Cellar.page3.show", "correct"));
    // One series on the wrong object is enough to fail the check, and the dial is.
    EXPECT_FALSE(Series::seriesCorrect({&book, &dial}));

    // Positions count from zero, so the dial goes to crack2 while the book is at position 2. The
    // swap then gives page2 and crack3.
    dial.setIndex(room, 1);
    book.swap(room, dial);
    EXPECT_TRUE(cellar.page2.enabled() && hall.crack3.enabled());
}

// Wires its diamonds in its own constructor, which works because the hall below is created before
// the constructor's body runs.
class DiamondRoom : public Room {
public:
    DiamondRoom() : Room(nullptr, 1) {
        actionDiamond(1, hall.stick);
        actionDiamond(2, hall.hook);
        startRoom(hall);
    }

    Hall& hall = createBlockScene<Hall>(*this);
};

TEST_F(EngineTest, ADiamondIsFoundOnceOrMarkedInSilence) {
    DiamondRoom room;
    std::vector<std::optional<Point>> finds;
    const Handle listener = room.addEventListener<DiamondFoundEvent>(
        DiamondFoundEvent::FOUND, [&](const DiamondFoundEvent& event) { finds.push_back(event.location); });
    enter(room).tap("stick");
    // The diamond is already found, so this raises no second event.
    room.actionDiamondFound(1, {})();
    // Marking hides the hook and counts the diamond as found, but tells no listener.
    room.markDiamondAsFound(2);
    EXPECT_THAT(finds, ElementsAre(middleOf(room.hall.stick)));
    EXPECT_TRUE(room.wasDiamondFound(1) && room.wasDiamondFound(2) && !room.wasDiamondFound(3));
    EXPECT_FALSE(room.hall.hook.enabled());
}

TEST_F(EngineTest, TheVideoIsThatOfTheFirstOpenQuest) {
    Quests::addQuest(0, "first");
    Quests::addQuest(1, "second");
    Quests::addQuest(2, "third");
    Quests::videoSite = "";
    EXPECT_EQ(Quests::getActiveQuestVideoLink(), "");
    Quests::videoSite = "https://videos.example";
    // Finishing the same quest twice writes "Finished" only once, and the number remaining does
    // not drop again.
    Room::actionFinishQuest(1)();
    Room::actionFinishQuest(1)();
    EXPECT_THAT(device.system.logLines,
                ElementsAre("Finished quest with id: 1", "Quests remaining: 2", "Quests remaining: 2"));
    EXPECT_EQ(Quests::getActiveQuestVideoLink(), "https://videos.example/watch?v=first");
    // The platform decides the form of the link: the same site now gives an embedded address
    // instead of a page to watch.
    Platform::swapPlatform(Platform::APP_STORE);
    Quests::finishQuest(0);
    // Quest 1 was finished out of turn, so once quest 0 is done the search passes over it to the
    // third.
    EXPECT_EQ(Quests::getActiveQuestVideoLink(), "https://videos.example/embed/third");
    Quests::finishQuest(2);
    EXPECT_EQ(Quests::getActiveQuestVideoLink(), "");
}

} // namespace
} // namespace quorvane
