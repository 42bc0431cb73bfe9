/*
 * Checks the hooks that a skin runs on objects by their path of names, and the way GameSkin lays a
 * room out. The hook test builds a small tree by hand and counts how often its hook ran. The
 * layout tests give the workshop room a GameSkin, then read back positions, taps or the need for
 * frames. Where the screen is resized, a short advance() comes before anything is measured.
 */
#include "escapes/RoomFixtures.h"
#include "runtime/display/TextField.h"

namespace quorvane {
namespace {

// The parent takes the child over, and the returned reference lets calls nest to build a path such
// as root, button, button.
Sprite& addNamed(Sprite& parent, const std::string& name) {
    auto child = std::make_unique<Sprite>();
    child->setName(name);
    return parent.addChild(std::move(child));
}

TEST_F(EngineTest, AHookRunsOnWhatIsOnTheStageAndEndsWithItsPattern) {
    Sprite root;
    root.setName("root");
    Texts styled;
    Skin skin;
    skin.registerHook(".root.button", [&](DisplayObject& object) { styled.push_back(object.name()); });
    skin.attach(root);
    // The inner button's path is .root.button.button, which the pattern must not match, so joining
    // the stage styles one object, not two.
    addNamed(addNamed(root, "button"), "button");
    EXPECT_THAT(styled, IsEmpty());

    stage.addChild(root);
    EXPECT_EQ(styled.size(), 1);
    // The hook runs as soon as the child joins a tree on the stage. The child then leaves at once,
    // so the refresh adds one run for the first button: 2 + 1 = 3.
    addNamed(root, "button").removeFromParent();
    EXPECT_EQ(styled.size(), 2);
    skin.refresh();
    EXPECT_EQ(styled.size(), 3) << "The second button is gone.";
    skin.detach();
    addNamed(root, "button");
    skin.refresh();
    EXPECT_EQ(styled.size(), 3);
}

class Layout : public WorkshopTest {
protected:
    Layout() { room.setSkin(std::make_unique<GameSkin>()); }

    void resize(int width, int height) {
        resizeScreen(width, height);
        advance(0.1);
    }
};

TEST_F(Layout, TheSafeViewIsAlwaysWholeAndBesideTheInventory) {
    // The sizes run from 4:3 over 16:9 and 21:9 to an upright screen.
    for (const auto& [width, height] : {std::pair{1024, 768}, {1920, 1080}, {2520, 1080}, {500, 900}}) {
        SCOPED_TRACE(width);
        resize(width, height);
        // The inventory column takes 100 scaled units at the right edge. At a scale of 1, a screen
        // 1024 wide would leave 924 for the scene.
        const double inventoryLeft = width - 100 * GameSkin::calculateGeneralScale();
        const Rectangle safe = player.scene().globalTransform().apply(Rectangle{88, 90, 860, 540});
        // The smaller margin must be zero: the safe view touches the edges along one axis and is
        // centred along the other, so it is as large as it can be.
        EXPECT_NEAR(std::min(safe.x, safe.y), 0, 1e-6);
        EXPECT_NEAR(safe.center().x, inventoryLeft / 2, 1e-6);
        EXPECT_NEAR(safe.center().y, height / 2.0, 1e-6);
        const Point columnMiddle = room.inventory().localToGlobal({0, 360});
        EXPECT_NEAR(columnMiddle.x, inventoryLeft, 1e-6);
        EXPECT_NEAR(columnMiddle.y, height / 2.0, 1e-6);
    }
}

TEST_F(Layout, AResizeMovesTheCornersAndDoublesNoPicture) {
    Sprite& overlay = addNamed(room, "OverlayView");
    const Sprite& help = addNamed(overlay, "buttonHelp");
    const Sprite& menu = addNamed(overlay, "buttonMenu");
    resize(1920, 1280);
    // Positions are counted from the nearest edges, so help stands at 1390 and the back button at
    // y = 1116.
    EXPECT_EQ(help.position(), (Point{1920 - 530, 0}));
    EXPECT_EQ(menu.position(), (Point{1920 - 370, 0}));
    EXPECT_EQ(room.backButton().position(), (Point{0, 1280 - 164}));
    EXPECT_EQ(room.actor()->position(), (Point{1920 - 1248, 1280 - 504}));
    // Laying out again must move the existing picture, not add a second one.
    EXPECT_EQ(room.backButton().children().size(), 1);
}

TEST_F(Layout, TheHallCanBePlayedThroughTheHitTest) {
    resize(1280, 720);
    const auto finger = [this](InteractiveObject& object) { tap(object.globalBounds().center()); };
    Player byHand = enter(room, finger);
    byHand.tapEach({"stick", "hook"}).combine("hook", "stick").tap("shelf").use("rod").on("key").back();
    byHand.use("key").on("chest");
    EXPECT_TRUE(byHand.sees("chestOpen"));

    // The corner of a slot, beside its item's picture.
    tap(room.inventory().localToGlobal({2, 121}));
    EXPECT_EQ(byHand.selectedItem(), "rod");
}

TEST_F(Layout, PulsesCostFramesOnlyWhileTheyCanBeSeen) {
    player.settle();
    EXPECT_FALSE(Runtime::needsFrame());

    player.tap("guard").wait(2.1);
    const auto& hint = dynamic_cast<TextField&>(*room.actor()->background().childByName("dialogContinue"));
    EXPECT_EQ(hint.text(), Language::shared().getText("tutorialTapToContinue"));
    // The pulse swings between 0.5 and 1. It changes by at most 0.25 * 5 = 1.25 a second, so 0.03
    // allows for a frame about 0.024 seconds old.
    EXPECT_NEAR(hint.alpha(), 0.75 + 0.25 * std::sin(5 * Runtime::now()), 0.03);
    EXPECT_TRUE(Runtime::needsFrame());
}

TEST_F(Layout, AMarkerGetsItsFocusPoint) {
    EXPECT_NE(addNamed(room, "hint#marker").childByName("FocusPointBitmap"), nullptr);
}

} // namespace
} // namespace quorvane
