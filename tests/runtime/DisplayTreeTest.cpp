/*
 * Builds small trees of sprites and checks coordinates, events, ownership, hover, drawn frames and
 * snapshots. The event tests attach note(), which appends the object's name and the event to one
 * string, so that comparing the whole string checks order and count at once. Time and input are
 * moved by hand with advance(), tap() and movePointer().
 */
#include "runtime/display/Bitmap.h"
#include "runtime/display/Snapshot.h"
#include "support/RuntimeTest.h"

#include <cmath>

namespace quorvane {
namespace {

class DisplayTree : public RuntimeTest {
protected:
    // The listener is detached, so it stays without a Handle being kept. It holds the object by
    // reference and the type as a view, so the type must be a null-terminated string that outlives
    // the listener.
    void note(DisplayObject& object, std::string_view type) {
        object.addEventListener(type, [this, &object, type] { notes += object.name() + "." + type.data() + " "; })
            .detach();
    }

    Sprite& add(Sprite& parent, const std::string& name) {
        Sprite& sprite = parent.addChild(std::make_unique<Sprite>());
        sprite.setName(name);
        sprite.graphics().fillRectangle({0, 0, 100, 50}, 0xFFFFFF);
        return sprite;
    }

    std::string notes;
};

TEST_F(DisplayTree, CoordinatesGoThroughScaleRotationAndScrolling) {
    Sprite& layer = add(stage, "layer");
    layer.setScale(2);
    layer.setScrollRect(Rectangle{10, 20, 300, 200});
    Sprite& dial = add(layer, "dial");
    dial.setPosition({110, 20});
    dial.setRotation(450);

    // 450 degrees turn like 90: (10, 0) becomes (0, 10), the position makes it (110, 30), the
    // scroll offset (100, 10) and the scale (200, 20).
    const Point global = dial.localToGlobal({10, 0});
    EXPECT_NEAR(global.x, 200, 1e-9);
    EXPECT_NEAR(global.y, 20, 1e-9);
    EXPECT_NEAR(dial.globalToLocal(global).x, 10, 1e-9);
    EXPECT_EQ(dial.rotation(), 450);
    EXPECT_NEAR(dial.width(), 50, 1e-9);
    EXPECT_EQ(layer.width(), 600);
}

TEST_F(DisplayTree, AWholeSubtreeHearsOnceOfEachArrivalAndDeparture) {
    Sprite view;
    view.setName("view");
    Sprite& button = add(view, "button");
    note(view, Event::ADDED);
    note(button, Event::ADDED_TO_STAGE);
    note(button, Event::REMOVED_FROM_STAGE);
    const Handle growth =
        view.addEventListener(Event::ADDED_TO_STAGE, [&] { note(add(view, "late"), Event::ADDED_TO_STAGE); });

    stage.addChild(view);
    // The second view.added comes from "late", whose own arrival bubbles up to the view. "late"
    // notes nothing itself, as its listener is attached after add() has already put it on the
    // stage.
    EXPECT_EQ(notes, "view.added view.added button.addedToStage ");

    notes.clear();
    // Adding a child again moves it to the end of the list without an arrival or departure event.
    view.addChild(button);
    EXPECT_EQ(view.children().back(), &button);
    stage.removeAllChildren();
    EXPECT_EQ(notes, "button.removedFromStage ");
}

TEST_F(DisplayTree, OwnedChildrenMoveWithTheTreeAndBorrowedOnesLeaveWhenTheyDie) {
    Sprite& first = add(stage, "first");
    const Weak<Sprite> item = &add(first, "item");
    Sprite& second = add(stage, "second");
    second.addChild(*item.get());
    // The stage owned first, which is destroyed here; item lives on, as its ownership went to
    // second with addChild.
    first.removeFromParent();
    ASSERT_TRUE(item);

    auto borrowed = std::make_unique<Sprite>();
    second.addChild(*borrowed);
    borrowed.reset();
    EXPECT_EQ(second.children().size(), 1U);

    EXPECT_THROW(item->addChild(second), std::logic_error);
    second.removeFromParent();
    EXPECT_FALSE(item);
}

TEST_F(DisplayTree, AViewThatClosesItselfLivesUntilTheTapIsOver) {
    const Weak<Sprite> view = &add(stage, "view");
    Sprite& button = add(*view.get(), "button");
    const Handle close = button.addEventListener(MouseEvent::MOUSE_UP, [&] { view->removeFromParent(); });
    note(button, MouseEvent::MOUSE_UP);
    note(*view.get(), MouseEvent::MOUSE_UP);

    tap({5, 5});
    EXPECT_EQ(notes, "button.mouseUp view.mouseUp ");
    EXPECT_FALSE(view);
}

TEST_F(DisplayTree, AListenerMayDestroyItsOwnObjectOutright) {
    auto view = std::make_unique<Sprite>();
    stage.addChild(*view);
    Sprite& button = add(*view, "button");
    const Handle close = button.addEventListener(MouseEvent::MOUSE_UP, [&] { view.reset(); });
    note(button, MouseEvent::MOUSE_UP);
    note(stage, MouseEvent::MOUSE_UP);

    tap({5, 5});
    stage.movePointer({6, 6});
    // The button's own note is missing because the button died with the view. The stage, which has
    // no name, still hears the tap.
    EXPECT_EQ(notes, ".mouseUp ");
}

TEST_F(DisplayTree, ListenersCancelledOrAddedDuringAnEventMissIt) {
    Sprite& button = add(stage, "button");
    note(stage, MouseEvent::MOUSE_UP);
    Handle second;
    const Handle first = button.addEventListener(MouseEvent::MOUSE_UP, [&](Event& event) {
        second.cancel();
        note(button, MouseEvent::MOUSE_UP);
        event.stopPropagation();
    });
    second = button.addEventListener(MouseEvent::MOUSE_UP, [&] { notes += "second"; });

    tap({5, 5});
    EXPECT_EQ(notes, "");
    // The first listener adds one more, which again misses the tap; the single note comes from the
    // listener added during the first tap.
    tap({5, 5});
    EXPECT_EQ(notes, "button.mouseUp ");
}

TEST_F(DisplayTree, HoverFollowsThePointerAndTheObjectsBeneathIt) {
    Sprite& button = add(stage, "button");
    button.setButtonMode(true);
    note(button, MouseEvent::MOUSE_OVER);
    note(button, MouseEvent::MOUSE_OUT);

    stage.movePointer({5, 5});
    stage.movePointer({6, 6});
    EXPECT_TRUE(stage.wantsHandCursor());
    add(stage, "popUp");
    // The pointer rests, so the hover has to be worked out anew from what now lies beneath it.
    advance(0);
    EXPECT_FALSE(stage.wantsHandCursor());
    EXPECT_EQ(notes, "button.mouseOver button.mouseOut ");
}

TEST_F(DisplayTree, FramesComeOnlyWhileSomethingVisibleChanges) {
    Sprite& panel = add(stage, "panel");
    Sprite& hint = add(panel, "hint");
    panel.setVisible(false);
    const Handle pulse = Runtime::onFrame([&] { hint.setAlpha(0.75 + 0.25 * std::sin(5 * Runtime::now())); });
    // Setting x to the value it already has is no change, so this poll causes no frame.
    const Handle poll = Runtime::timers().every(0.1, [&] { panel.setX(0); });
    advance(1);
    EXPECT_EQ(device.clock.changedFrames(), 1);

    panel.setVisible(true);
    advance(0.5);
    advance(0.5);
    EXPECT_GE(device.clock.changedFrames(), 60);

    panel.setVisible(false);
    advance(1);
    EXPECT_FALSE(Runtime::needsFrame());
}

TEST_F(DisplayTree, ASnapshotKeepsWhatWasVisibleAfterTheObjectIsGone) {
    Sprite& item = add(stage, "item");
    item.setPosition({300, 300});
    item.addChild(std::make_unique<Bitmap>(nullptr, Size{20, 20})).setPosition({-10, 70});
    Sprite& hidden = add(item, "hidden");
    hidden.setX(500);
    hidden.setVisible(false);

    const Sprite& likeness = stage.addChild(snapshot(item));
    item.removeFromParent();
    // The drawing spans (0, 0) to (100, 50) and the bitmap (-10, 70) to (10, 90), together 110 by
    // 90. The item's own position is left out, as is the hidden child at x 500.
    EXPECT_EQ(likeness.globalBounds(), (Rectangle{-10, 0, 110, 90}));
    EXPECT_EQ(&stage.tapTargetAt({5, 5}), &stage);
}

} // namespace
} // namespace quorvane
