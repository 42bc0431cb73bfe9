// Follows samples.yaml and its art through the exporter, the package and the factories to the stage.

#include "generated/samples/samples.h"
#include "runtime/display/TextField.h"
#include "support/Directories.h"
#include "support/FoundationTest.h"
#include "support/TestPictures.h"

#include <gmock/gmock.h>

namespace quorvane {
namespace {

using testing::ElementsAre;

// Suits objects whose child "bitmap" is a Bitmap; for a text, whose child is a TextField, the cast
// throws std::bad_cast.
Bitmap& pictureOf(const Sprite& object) {
    return dynamic_cast<Bitmap&>(*object.childByName("bitmap"));
}

class Documents : public FoundationTest {
protected:
    // Runs while scene is being constructed, as its constructor's argument. The step of zero
    // seconds lets the loading finish before the scene asks for pictures.
    IPackage* loadedPackage() {
        device.files.mount("/samples", buildDirectory() + "/tests/export");
        package.load("/samples/Samples.zip");
        advance(0);
        return &package;
    }

    // Gives the name of the mouse-up event's target, as a listener on the stage sees it. A point
    // that no object claims yields the scene's own name, SampleScene.
    std::string nameTappedAt(Point point) {
        std::string name;
        const Handle listener = stage.addEventListener(
            MouseEvent::MOUSE_UP, [&](Event& event) { name = dynamic_cast<DisplayObject&>(*event.target()).name(); });
        stage.addChild(scene);
        tap(point);
        return name;
    }

    // Must stay above scene: members are initialised in order of declaration, and loadedPackage
    // uses this one.
    SwfPackage package;
    SampleScene scene{loadedPackage()};
};

TEST_F(Documents, ObjectsStandInTheOrderOfTheSceneFile) {
    std::vector<std::string> names;
    for (const InteractiveSprite* object : scene.allObjects) {
        EXPECT_EQ(object->index, std::ssize(names));
        EXPECT_EQ(object->documentName, "SampleScene");
        names.push_back(object->name());
    }
    EXPECT_THAT(names, ElementsAre("background", "dial", "dial_shapeArea", "door_area", "door", "lock2", "lock2_bounds",
                                   "lock2_s2", "lock2_s1", "lock1", "lock1_bounds", "lock1_s2", "lock1_s1", "badge",
                                   "caption"));
    EXPECT_THAT(scene.sharedSprites, ElementsAre(&scene.dial));
    // Collections go by number, lock first and state second, although lock2 and its s2 come
    // earlier in allObjects.
    EXPECT_THAT(scene.lockCollection_sCollection, ElementsAre(ElementsAre(&scene.lock1_s1, &scene.lock1_s2),
                                                              ElementsAre(&scene.lock2_s1, &scene.lock2_s2)));
}

TEST_F(Documents, ObjectsStartAsTheirWordsSay) {
    EXPECT_EQ(scene.dial.startAlpha(), 0.6);
    EXPECT_EQ(scene.dial.alpha(), 0.6);
    EXPECT_EQ(scene.dial.blendMode(), BlendMode::Add);
    EXPECT_TRUE(scene.door.isDummy);
    EXPECT_TRUE(scene.lock1_s1.enabled() && scene.lock1_s1.visible() && !scene.lock1_s1.isCorrect);
    EXPECT_TRUE(!scene.lock1_s2.enabled() && !scene.lock1_s2.visible() && scene.lock1_s2.isCorrect);
}

TEST_F(Documents, ObjectsLieWhereTheLayoutSaysWhateverTheirParentPivotAndDensity) {
    EXPECT_EQ(scene.background.globalBounds(), (Rectangle{0, 0, 400, 300}));
    EXPECT_EQ(scene.dial.globalBounds(), (Rectangle{20, 20, 80, 80}));
    // The position names the pivot, which lies 40 to the right of and 30 below the picture's
    // corner at (20, 20).
    EXPECT_EQ(scene.dial.position(), (Point{60, 50}));
    EXPECT_EQ(scene.dial.hitArea()->globalBounds(), (Rectangle{20, 20, 100, 100}));
    EXPECT_EQ(scene.door.hitArea()->globalBounds(), (Rectangle{300, 50, 60, 100}));
    EXPECT_EQ(scene.lock2_s1.globalBounds(), (Rectangle{160, 210, 30, 30}));
    // Counted from the container lock2, whereas the bounds above are in scene coordinates.
    EXPECT_EQ(scene.lock2_s1.position(), (Point{10, 10}));
}

TEST_F(Documents, PicturesComeFromThePackageOrTheProgramWithTheirMasks) {
    EXPECT_EQ(pictureOf(scene.dial).bitmapData()->alphaAt(4, 4), 64);
    EXPECT_EQ(pictureOf(scene.lock1_s2).bitmapData()->width(), 2);
    // Compares pointers: both locks share one picture.
    EXPECT_EQ(pictureOf(scene.lock1_s2).bitmapData(), pictureOf(scene.lock2_s2).bitmapData());

    const SampleScene withoutPackage;
    // The badge is built into the program and has its pixels without a package. The dial loses its
    // pixels but keeps the size that the layout gives it.
    EXPECT_EQ(pictureOf(withoutPackage.badge).bitmapData()->toRgba(), pictureOf(scene.dial).bitmapData()->toRgba());
    EXPECT_FALSE(pictureOf(withoutPackage.dial).bitmapData());
    EXPECT_EQ(withoutPackage.dial.globalBounds(), scene.dial.globalBounds());
}

TEST_F(Documents, ATapReachesTheObjectWhoseShapeLiesThere) {
    EXPECT_EQ(nameTappedAt({301, 149}), "door");
    EXPECT_EQ(nameTappedAt({299, 149}), "SampleScene");
    // (110, 22) lies outside the dial's picture, which ends at 100, but inside its shape area.
    // (90, 90) lies within that area's rectangle and still misses the shape.
    EXPECT_EQ(nameTappedAt({110, 22}), "dial");
    EXPECT_EQ(nameTappedAt({90, 90}), "SampleScene");
    EXPECT_EQ(nameTappedAt({151, 259}), "lock2");
    EXPECT_EQ(nameTappedAt({110, 220}), "lock1");

    scene.door.setEnabled(false);
    EXPECT_EQ(nameTappedAt({301, 149}), "SampleScene");
}

TEST_F(Documents, ADocumentWithoutArtHasAllItsObjectsInNumericOrder) {
    const SceneWithoutArt bare(&package);

    ASSERT_EQ(bare.lampCollection.size(), 10U);
    EXPECT_EQ(bare.lampCollection[1], &bare.lamp2);
    // Alphabetical order would put lamp10 second.
    EXPECT_EQ(bare.lampCollection[9], &bare.lamp10);
    EXPECT_EQ(bare.lamp1.hitArea(), bare.allObjects.back());
}

TEST_F(Documents, ATextIsRedrawnByItsStyleWheneverItChanges) {
    const auto& unstyled = dynamic_cast<TextField&>(*scene.caption.childByName("bitmap"));
    EXPECT_EQ(unstyled.text(), "mPlay");
    EXPECT_EQ(unstyled.format().color, 0xDF008BU);
    EXPECT_EQ(unstyled.globalBounds(), (Rectangle{150, 10, 120, 30}));

    std::vector<std::string> drawn;
    ExporterSupport::registerFont("sample", [&](const std::string& text, Size box) {
        drawn.push_back(text);
        auto drawing = std::make_unique<Bitmap>(nullptr, box);
        drawing->setX(7);
        return drawing;
    });
    scene.caption.setText("mBack");
    scene.caption.setText("mBack");

    EXPECT_THAT(drawn, ElementsAre("mBack"));
    // The drawing's own x of 7 is kept: 150 + 7 = 157. The width is still 120, so the old text
    // field no longer counts.
    EXPECT_EQ(scene.caption.globalBounds(), (Rectangle{157, 10, 120, 30}));
}

TEST_F(Documents, DisposingLetsGoOfThePixels) {
    // A weak pointer, because a shared one would itself keep the pixels alive. After the package
    // is disposed, the scene's bitmap still holds them.
    const std::weak_ptr pixels = pictureOf(scene.background).bitmapData();
    package.dispose();
    EXPECT_FALSE(pixels.expired());

    ExporterSupport::dispose(scene);

    EXPECT_TRUE(pixels.expired());
    EXPECT_TRUE(scene.children().empty());
}

TEST_F(Documents, ABuiltInMaskAloneIsWhiteAndADamagedPictureIsEmpty) {
    const std::string mask = toText(makeMask(1, 1, plain(0x30)));

    EXPECT_EQ(BuiltInPicture({}, mask).pixels()->toRgba(), (Bytes{255, 255, 255, 0x30}));
    EXPECT_FALSE(BuiltInPicture("damaged", mask).pixels());
    EXPECT_TRUE(device.system.logged("built-in picture"));
}

TEST_F(Documents, APulseSwingsBetweenItsLimits) {
    EXPECT_EQ(ExporterSupport::pulseAnimation("sin", 0, 0, 1, 1, 0), 0.5);
    // The angle is 0.5 * 2 + 0.5708, about half pi, where the sine is 1 and the result is the
    // upper limit. In the line above the sine is 0, which gives the middle, 0.5.
    EXPECT_NEAR(ExporterSupport::pulseAnimation("sin", 0.5, 2, 6, 2, 0.5708), 6, 1e-6);
    // An unknown ease gives 0, even though that lies outside the limits 2 and 6.
    EXPECT_EQ(ExporterSupport::pulseAnimation("saw", 0, 2, 6, 1, 0), 0);
    EXPECT_TRUE(device.system.logged("NOTE(Zelmar): animation ease not found : saw"));
}

} // namespace
} // namespace quorvane
