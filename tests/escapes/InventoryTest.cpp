/*
 * Plays with the inventory of a bare room and checks it from three sides: the highlights in its
 * view, the events and sounds that `ear` collects in order, and the replay record. `ear.take()`
 * empties the collection, so each expectation covers just what happened since the last one. The
 * cases go from plain selection through combinations and triggers to the flash of a new item.
 */
#include "escapes/RoomFixtures.h"
#include "generated/screens/engine.h"

namespace quorvane {
namespace {

class Items : public BareRoomTest {
protected:
    /// The positions whose highlight is on.
    Indices highlights() const {
        const auto& view = dynamic_cast<const InventoryView&>(*inventory.children().front());
        Indices lit;
        for (std::size_t position = 0; position < view.selectedItemForegroundCollection.size(); ++position) {
            if (view.selectedItemForegroundCollection[position]->enabled()) {
                lit.push_back(position);
            }
        }
        return lit;
    }

    Inventory& inventory = room.inventory();
};

TEST_F(Items, TapsSelectSwapAndDeselect) {
    give({tools.key, tools.rod});
    player.tapItem("key").tapItem("rod");
    EXPECT_THAT(highlights(), ElementsAre(1));
    player.tapItem("rod");
    EXPECT_THAT(highlights(), IsEmpty());
    EXPECT_THAT(ear.take(), ElementsAre("changed", "Inventory.select.key", "changed", "Inventory.swap.key.rod",
                                        "changed", "Inventory.deselect.rod"));
    // Two header bytes come first, then a pair for each tap: 2 with 0 for the key, and 2 with 3
    // twice for the rod. The rod stands second in the column, so the last byte is not its place
    // there.
    EXPECT_THAT(room.replay(), ElementsAre(1, 2, 2, 0, 2, 3, 2, 3));
}

TEST_F(Items, TheColumnClosesItsGapsAndTheHighlightFollows) {
    give({tools.key, tools.stick, tools.hook, tools.rod, tools.note, tools.gem1, tools.gem2});
    player.select("gem2");
    EXPECT_EQ(tools.gem2.parent()->y(), 623);
    // The selected gem is the seventh item, and no highlight is lit for it. Removing the stick
    // moves it to position 5, where one is.
    EXPECT_THAT(highlights(), IsEmpty());
    room.actionRemoveItem(tools.stick)();
    // The hook rises from position 2 to 1. From there to the 623 of position 6 are five steps of
    // 84.
    EXPECT_EQ(tools.hook.parent()->y(), 203);
    EXPECT_THAT(highlights(), ElementsAre(5));
}

TEST_F(Items, AnItemIsHeldOnceOrNotAtAll) {
    give({tools.key, tools.key});
    EXPECT_THAT(player.items(), ElementsAre("key"));
    inventory.removeItem(tools.key);
    inventory.removeItem(tools.key);
    sendTap(tools.key);
    // One removal is heard although two were asked for: the second is merely logged, and tapping
    // an item no longer held does nothing.
    EXPECT_THAT(ear.take(), ElementsAre("Inventory.remove.key"));
    EXPECT_TRUE(device.system.logged("removeItem(item). Item doesn't exist."));
    give({tools.key});
    EXPECT_EQ(player.tapItem("key").selectedItem(), "key");
}

TEST_F(Items, TwoItemsCombineInEitherOrder) {
    room.actionCombination(tools.stick, tools.hook, tools.rod, ear.note("combined"));
    for (const auto& [first, second] : {std::pair{"stick", "hook"}, {"hook", "stick"}}) {
        give({tools.stick, tools.hook});
        player.select(first);
        // Drops the events of the first selection, and in the second round also those of the
        // clean-up below.
        ear.take();
        player.tapItem(second);
        // The ingredients leave in the order of the definition, whichever was tapped first; only
        // the deselected name depends on the player.
        EXPECT_THAT(ear.take(),
                    ElementsAre("changed", "Inventory.remove.stick", "Inventory.remove.hook", "Inventory.add.rod",
                                "combined", std::string("Inventory.deselect.") + first));
        EXPECT_EQ(player.selectedItem(), "");
        inventory.removeItem(tools.rod);
    }
}

TEST_F(Items, ACombinationOfOneItemFiresOnceWhenItIsSelected) {
    // The empty second item makes selecting the note enough. No select sound is heard, as the note
    // is gone by then.
    room.actionCombination(tools.note, {}, tools.key, ear.note("unwrapped"));
    give({tools.note});
    player.tapItem("note");
    EXPECT_THAT(ear.take(), ElementsAre("changed", "Inventory.remove.note", "Inventory.add.key", "unwrapped"));
}

TEST_F(Items, AtMostOneTriggerRunsForATap) {
    inventory.defineTrigger(tools.key, ear.note("key on"), ear.note("key off"));
    inventory.defineTrigger(tools.rod, ear.note("rod on"), ear.note("rod off"));
    give({tools.key, tools.rod, tools.hook});
    player.tapItem("key").tapItem("rod").tapItem("hook");
    // Going from key to rod runs `rod on` but not `key off`. The hook has no trigger, so going
    // there runs `rod off`.
    EXPECT_THAT(ear.take(), ElementsAre("changed", "key on", "Inventory.select.key", "changed", "rod on",
                                        "Inventory.swap.key.rod", "changed", "rod off", "Inventory.swap.rod.hook"));
}

TEST_F(Items, ANewItemFlashesOnceUnlessCheapAnimationIsOff) {
    const std::size_t parts = tools.key.children().size();
    give({tools.key});
    player.wait(0.9);
    // The flash is an extra child laid over the item, nearly opaque at 0.9 seconds and removed
    // once everything has settled.
    ASSERT_EQ(tools.key.children().size(), parts + 1);
    EXPECT_NEAR(tools.key.children().back()->alpha(), 1, 0.06);
    player.settle();
    EXPECT_EQ(tools.key.children().size(), parts);

    Configuration::lowCostAnimation = false;
    give({tools.rod});
    // Checked without waiting: no extra child is ever added. The count taken from the key serves
    // for the rod too.
    EXPECT_TRUE(tools.rod.alpha() == 1 && tools.rod.children().size() == parts);
}

} // namespace
} // namespace quorvane
