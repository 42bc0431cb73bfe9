/*
 * Asks the stage which object a tap at a given point would reach, and compares names. The tests
 * arrange sprites inside one scene and vary drawings, taps, visibility, hit areas, scrolling and
 * masks; later children lie above earlier ones.
 */
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/pictures/PictureDecoder.h"
#include "support/RuntimeTest.h"
#include "support/TestPictures.h"

namespace quorvane {
namespace {

class HitTest : public RuntimeTest {
protected:
    HitTest() { stage.setName("stage"); }

    static Sprite& add(Sprite& parent, const std::string& name, const Rectangle& drawing = {}) {
        Sprite& sprite = parent.addChild(std::make_unique<Sprite>());
        sprite.setName(name);
        sprite.graphics().fillRectangle(drawing, 0xFFFFFF, 0);
        return sprite;
    }

    std::string targetAt(double x, double y) { return stage.tapTargetAt({x, y}).name(); }

    Sprite& scene = add(stage, "scene");
};

TEST_F(HitTest, AnObjectWithoutTapsLetsThemThroughButItsDocumentShieldsWhatIsBelow) {
    add(scene, "key", {0, 0, 10, 10});
    add(scene, "glass", {0, 0, 20, 20}).setMouseEnabled(false);
    // add() puts the sprite above the scene; adding it again at index 0 moves it below.
    stage.addChildAt(add(stage, "sceneBelow", {0, 0, 30, 30}), 0);

    EXPECT_EQ(targetAt(5, 5), "key");
    // The glass takes no taps, but its drawing still counts for its parent, so the tap goes to the
    // scene and not to sceneBelow.
    EXPECT_EQ(targetAt(15, 15), "scene");
    EXPECT_EQ(targetAt(25, 25), "sceneBelow");
    EXPECT_EQ(targetAt(35, 35), "stage");

    scene.setMouseChildren(false);
    EXPECT_EQ(targetAt(5, 5), "scene");
    scene.setMouseEnabled(false);
    EXPECT_EQ(targetAt(5, 5), "sceneBelow");
}

TEST_F(HitTest, AShapeShieldsItsSiblingsOnBehalfOfItsParent) {
    add(scene, "key", {0, 0, 10, 10});
    Shape& veil = scene.addChild(std::make_unique<Shape>());
    veil.graphics().fillRectangle({0, 0, 50, 50}, 0);
    EXPECT_EQ(targetAt(5, 5), "scene");

    veil.setVisible(false);
    EXPECT_EQ(targetAt(5, 5), "key");
}

TEST_F(HitTest, AHitAreaReplacesTheDrawingWhereverItLies) {
    Sprite& door = add(scene, "door", {0, 0, 10, 10});
    Sprite& area = add(scene, "area");
    area.graphics().fillPolygon({{0, 0}, {40, 0}, {0, 40}}, 0xFFFFFF, 0);
    area.setPosition({100, 100});
    area.setVisible(false);
    door.setHitArea(&area);

    EXPECT_EQ(targetAt(5, 5), "stage");
    EXPECT_EQ(targetAt(110, 110), "door");
    // Relative to the area this is (30, 30): inside its 40 by 40 bounds, but beyond the triangle's
    // slanted side, where x + y = 40.
    EXPECT_EQ(targetAt(130, 130), "stage");

    Sprite& slot = add(scene, "slot", {200, 0, 100, 84});
    slot.addChild(door);
    // The hit area may also be the object's own parent; the tap still goes to the door.
    door.setHitArea(&slot);
    EXPECT_EQ(targetAt(250, 50), "door");
}

TEST_F(HitTest, NothingIsHitOutsideAScrollRectangleOrAtScaleZero) {
    Sprite& wall = add(scene, "wall", {0, 0, 500, 500});
    scene.setScrollRect(Rectangle{100, 100, 50, 50});
    // The scroll rectangle shows 50 by 50 units, so x 49 is inside and x 51 is cut off, although
    // the wall goes on.
    EXPECT_EQ(targetAt(49, 49), "wall");
    EXPECT_EQ(targetAt(51, 49), "stage");

    wall.setScale(0);
    EXPECT_EQ(targetAt(0, 0), "stage");
}

TEST_F(HitTest, APictureIsHitWhereItsMaskIsSolidWhateverItsPixelDensity) {
    const Bytes solidSoftClear = makeMask(30, 30, [](int x, int) { return x < 10 ? 255 : x < 20 ? 180 : 0; });
    const auto pixels = decodePicture(makeJpeg(30, 30, plain(0x808080)), solidSoftClear);
    Bitmap& bitmap = add(scene, "lid").addChild(std::make_unique<Bitmap>(pixels, Size{300, 10}));

    // 30 pixels cover 300 units, so x 95 falls on column 9 with opacity 255, and x 105 on column
    // 10 with 180, which does not count as solid.
    EXPECT_EQ(targetAt(95, 5), "lid");
    EXPECT_EQ(targetAt(105, 5), "stage");
    EXPECT_EQ(targetAt(295, 5), "stage");

    bitmap.setHitShape(Bitmap::HitShape::WholeRectangle);
    EXPECT_EQ(targetAt(295, 5), "lid");
}

} // namespace
} // namespace quorvane
