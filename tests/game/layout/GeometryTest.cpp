// The places that carry meaning: which hot spots take turns on one rectangle or lie under one another, where things
// turn, and in what order wheels and keys stand. A scene without art is passed over.
#include "playthrough/Aim.h"
#include "support/LevelTest.h"

#include <cmath>

namespace quorvane::playthrough {
namespace {

/// Layouts are rounded to the picture's pixels.
constexpr double SLACK = 1;

using Names = std::vector<std::string>;

// For shared rectangles the first object is the reference that the others are compared with; in
// the test of pivots the objects are checked one by one.
struct Group {
    const char* scene;
    Names objects;
};

// Both ends are included, so "cal", 1, 5 gives cal1 to cal5. The result is empty if first is
// greater than last.
Names numbered(const std::string& family, int first, int last) {
    Names names;
    for (int number = first; number <= last; ++number) {
        names.push_back(family + std::to_string(number));
    }
    return names;
}

double distance(Point from, Point to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

// A 10 x 10 rectangle at 5, 5 becomes 12 x 12 at 4, 4.
Rectangle grown(const Rectangle& rectangle) {
    return {rectangle.x - SLACK, rectangle.y - SLACK, rectangle.width + 2 * SLACK, rectangle.height + 2 * SLACK};
}

/// How much of the first rectangle lies in the second, from 0 to 1.
double share(const Rectangle& part, const Rectangle& whole) {
    // Only the second rectangle is grown, so a part that sticks out by one unit still counts as
    // fully inside. A 100 x 100 part that sticks out by 3 on one side loses 2 of them and gives
    // 0.98. The divisor is the part's own area, so swapping the arguments changes the result.
    const Rectangle common = part.intersected(grown(whole));
    return common.isEmpty() ? 0 : common.width * common.height / (part.width * part.height);
}

bool liesInside(const Rectangle& inner, const Rectangle& outer) {
    // Just under 1, because the products and the division may leave a rounding error even for a
    // rectangle that is fully inside.
    return share(inner, outer) > 0.999999;
}

// Builds both levels for a test, since one list of cases can name scenes of either. The measuring
// members read the scene that lookAt() chose last, so it has to be called before them.
class Geometry : public LevelTest {
protected:
    /// Makes the scene the one that the other members speak of.
    bool lookAt(const std::string& name) {
        // The room number in the scene's name decides which level to search. The scene is switched
        // even when the result is false, so callers must test the result before they measure
        // anything.
        _scene = &sceneOf(levelOfRoom(roomNumberOf(name)) == 1 ? *_level1 : *_level2, name);
        return hasArt(*_scene);
    }

    std::string label(const std::string& name) const { return _scene->name() + "." + name; }
    Rectangle area(const std::string& name) const {
        // Hit bounds are global. Undoing the scene's transform gives scene units, which can be
        // compared with the safe view and with distances in the layout.
        return _scene->globalTransform().inverted().apply(hitBounds(objectOf(*_scene, name)));
    }
    Point pivot(const std::string& name) const {
        // The pivot is the object's own origin, so the empty point is carried out to global
        // coordinates and back into the scene's.
        return _scene->globalToLocal(objectOf(*_scene, name).localToGlobal({}));
    }
    /// Measured from the picture's top left corner.
    Point pivotInPicture(const std::string& name) const {
        const Rectangle picture = objectOf(*_scene, name).localBounds();
        // Local bounds are measured from the pivot: a picture that begins at -55, -55 has its
        // pivot at 55, 55.
        return {-picture.x, -picture.y};
    }

    // Expects the objects in reading order, row by row. With nine keys in three columns, button5
    // has index 4 and is compared with button4 on its left and button2 above it. The first object
    // has no neighbour to be compared with, and the first of a row has none on its left.
    void expectRows(const Names& objects, std::size_t columns) const {
        for (std::size_t index = 1; index < objects.size(); ++index) {
            const Point middle = area(objects[index]).center();
            if (index % columns != 0) {
                const Rectangle left = area(objects[index - 1]);
                // The middle must lie past the neighbour's right edge but between its top and
                // bottom, so a row may be slightly uneven and still pass.
                EXPECT_TRUE(middle.x > left.right() && middle.y > left.y && middle.y < left.bottom())
                    << label(objects[index]) << " must stand to the right of " << objects[index - 1];
            }
            if (index >= columns) {
                const Rectangle above = area(objects[index - columns]);
                EXPECT_TRUE(middle.y > above.bottom() && middle.x > above.x && middle.x < above.right())
                    << label(objects[index]) << " must stand below " << objects[index - columns];
            }
        }
    }

private:
    std::unique_ptr<Room> _level1 = build(1);
    std::unique_ptr<Room> _level2 = build(2);
    const IDocument* _scene = nullptr;
};

TEST_F(Geometry, HotSpotsThatTakeTurnsShareOneRectangle) {
    const std::vector<Group> groups{
        {"Room1Hole", {"holeWall", "cellSecond"}},
        {"Room1Hole", {"bookOpen", "chisel"}},
        {"Room1SecondCell", {"cutPillow", "box"}},
        {"Room2VentRight", {"useKey", "putStick"}},
        {"Room4Window", {"openWindow", "goOut1", "goOut2"}},
        {"Room4RoofTopWall", {"placeRope", "downRoof"}},
        {"Room6KitchenOven", {"stoveLid", "lpgPlace", "pipesConnect"}},
        {"Room6StorageLeft", {"boxMoved", "trolleyWheel"}},
        {"Room6StorageLeft", {"putWheel", "fixWheel"}},
        {"Room7GeneratorConsole", {"openConsole", "consoleSwitchWire"}},
        {"Room7GeneratorMain", {"lobbyMain", "lobbyMain2"}},
        {"Room8Safe", {"safeZoom", "gun"}},
        {"Room9Bench", {"weightUp", "bigPipe"}},
        {"Room9GymSewer", {"putBottle", "openLid"}},
        {"Room10Control", {"putVave1", "vave1"}},
        {"Room10Control", {"putVave2", "vave2"}},
        {"Room10Control", {"putVave3", "vave3"}},
        {"Room11VisitingSecondRoom", {"unlockDoors", "doorHallwayOpen"}},
        {"Room12HospitalLight", {"placeGreenBulb", "closeGreenLid"}},
        {"Room12HospitalLight", {"placeRedBulb", "closeRedLid"}},
        {"Room13HallwayBombDoor", {"placeBomb", "fireUpBomb"}},
        {"Room14ArmoryTableBomb", {"placePowder", "placeDuctTape", "placeFuse", "takeBomb"}},
        {"Room15ChairBack", {"putAcumulator", "takeAcumulator"}},
        {"Room16Main", {"openHoodUp", "openHoodDown"}},
        {"Room16Main", {"removeTire", "fixTire", "pumpTire"}},
    };
    for (const auto& [scene, objects] : groups) {
        // The look at the scene is part of the loop's condition, so a scene without art ends the
        // loop before any area is read. Counting starts at 1 because the first object is the
        // reference.
        for (std::size_t index = 1; lookAt(scene) && index < objects.size(); ++index) {
            const Rectangle first = area(objects.front());
            const Rectangle other = area(objects[index]);
            // Both directions are needed, since a small rectangle inside a large one would pass
            // the first alone. Together they let an edge differ by no more than the slack.
            EXPECT_TRUE(liesInside(first, other) && liesInside(other, first))
                << label(objects[index]) << " must have the same area as " << objects.front();
        }
    }
}

TEST_F(Geometry, WhatIsUncoveredLaterLiesUnderItsCover) {
    // How much of the inner area must lie in the outer one: all of it but for the slack, more than
    // half, anything above nothing, or less than a twentieth.
    enum class Extent { Wholly, Mostly, Partly, NotAtAll };
    struct Case {
        const char* scene;
        const char* outer;
        Names inner;
        Extent extent = Extent::Wholly;
    };
    const std::vector<Case> cases{
        {"Room1Main", "moveBed", {"ventCover"}},
        {"Room1Toilet", "toiletLid", {"rock"}},
        {"Room1ShivCell", "bookMoved", {"shiv"}},
        {"Room2VentRight", "ventLaundry", {"useKey"}},
        {"Room2VentGuard", "room3Main", {"openVent"}},
        {"Room3GuardLocker", "lockerMiddle", {"nightstick"}},
        {"Room3GuardLocker", "lockerLock", {"takeItems"}},
        {"Room3GuardLocker", "takeItems", {"venyKey"}},
        {"Room3GuardLocker", "takeItems", {"pills"}, Extent::Mostly},
        {"Room5ToiletDoor", "toiletDoorOpen", {"toiletDoorKey"}, Extent::Mostly},
        {"Room8Safe", "paintingDown", {"gun"}},
        {"Room10Control", "hatch", {"putVave3"}, Extent::Mostly},
        {"Room11Calendar", "next", numbered("cal", 1, 5), Extent::Partly},
        {"Room11VisitingGlass", "visitingSecondRoom", {"phoneLeft", "phoneMiddle", "phoneRight"}},
        {"Room12HospitalCloset", "hospitalClosetPuzzle", {"greenBulb", "colorBulb"}},
        {"Room12HospitalCloset", "hospitalClosetPuzzle", {"cubeZoom"}, Extent::NotAtAll},
        {"Room15ChairBack", "putWires", numbered("bArea", 1, 8), Extent::Mostly},
    };
    for (const auto& [scene, outer, inner, extent] : cases) {
        for (std::size_t index = 0; lookAt(scene) && index < inner.size(); ++index) {
            const std::string& name = inner[index];
            const double inside = share(area(name), area(outer));
            // Each expectation binds for one extent and passes for the others, so a case is judged
            // by the one line that matches it.
            EXPECT_TRUE(extent != Extent::Wholly || liesInside(area(name), area(outer)))
                << label(name) << " must lie inside " << outer;
            EXPECT_TRUE(extent != Extent::Mostly || inside > 0.5) << label(name) << " must lie mostly inside " << outer;
            EXPECT_TRUE(extent != Extent::Partly || inside > 0) << label(name) << " must overlap " << outer;
            EXPECT_TRUE(extent != Extent::NotAtAll || inside < 0.05) << label(name) << " must lie apart from " << outer;
        }
    }
}

TEST_F(Geometry, TheVentsWaysOnAndTheGaragesVeilsFillTheView) {
    const std::vector<std::tuple<const char*, const char*, int>> cases{
        {"Room2VentRight", "ventLaundry", 50}, {"Room2VentGuard", "room3Main", 50},
        {"Room2VentFoward", "ventGuard", 50},  {"Room16Main", "multy", 100},
        {"Room16Shelf", "multy", 100},         {"Room16Water", "multy2", 100},
    };
    for (const auto& [scene, name, percent] : cases) {
        if (lookAt(scene)) {
            // The safe view is the part here, so this measures how much of the view the object
            // covers, not how much of the object is in view. Rounding to whole percents lets 99.5
            // pass as 100.
            EXPECT_GE(std::lround(100 * share(SAFE_VIEW, area(name))), percent)
                << label(name) << " must cover " << percent << "% of the safe view";
        }
    }
}

TEST_F(Geometry, WheelsKeysAndTilesStandInTheOrderThatTheCluesAssume) {
    struct Case {
        const char* scene;
        Names objects;
        // With one column the objects must stand below one another; with as many columns as
        // objects they form a single row.
        std::size_t columns;
    };
    const Names keys = numbered("button", 1, 9);
    // A scene may come up more than once. The sixteen locks of Room12HospitalClosetPuzzle are four
    // blocks of two by two, and the pairs lock2, lock9 and lock7, lock13 tie blocks to each other:
    // lock9 to the right of lock2, lock13 below lock7. The tiles of Room9Memory are listed by
    // place, not by number.
    const std::vector<Case> cases{
        {"Room1Box", numbered("lock", 1, 4), 4},
        {"Room3LockerLock", numbered("lock", 1, 4), 4},
        {"Room5SurveillanceDoorConsole", numbered("lock", 1, 5), 5},
        {"Room5SurveillanceMonitor", numbered("lock", 1, 4), 4},
        {"Room8SafeZoom", numbered("display", 1, 5), 5},
        {"Room8SafeZoom", keys, 3},
        {"Room9GymStorageConsole", numbered("lock", 1, 5), 5},
        {"Room9GymWeightPuzzle", numbered("putWeight", 1, 3), 3},
        {"Room9GasPuzzle", {"leftDial", "rightDial"}, 2},
        {"Room9Memory",
         {"tileX3", "tileY1", "tileX5", "tileY4", "tileX2", "tileY5", "tileX4", "tileY2", "tileX1", "tileY3"},
         5},
        {"Room11PhoneLeftDial", keys, 3},
        {"Room11PhoneMiddleDial", keys, 3},
        {"Room11PhoneRightDial", keys, 3},
        {"Room11VendingMachineDial", keys, 3},
        {"Room12HospitalClosetPuzzle", numbered("lock", 1, 4), 2},
        {"Room12HospitalClosetPuzzle", numbered("lock", 5, 8), 2},
        {"Room12HospitalClosetPuzzle", numbered("lock", 9, 12), 2},
        {"Room12HospitalClosetPuzzle", numbered("lock", 13, 16), 2},
        {"Room12HospitalClosetPuzzle", {"lock2", "lock9"}, 2},
        {"Room12HospitalClosetPuzzle", {"lock7", "lock13"}, 1},
        {"Room13ArmoryDoorConsole", numbered("lock", 1, 5), 5},
        {"Room14ArmoryBoxConsole", numbered("lock", 1, 5), 5},
        {"Room14ArmorySafeConsole", numbered("display", 1, 4), 4},
        {"Room15ChairBack", numbered("bArea", 1, 8), 4},
        {"Room16Lock", numbered("lock", 1, 5), 5},
    };
    for (const auto& [scene, objects, columns] : cases) {
        if (lookAt(scene)) {
            expectRows(objects, columns);
        }
    }
}

TEST_F(Geometry, EachKeysLightLiesOnItsKey) {
    for (const char* scene :
         {"Room11PhoneLeftDial", "Room11PhoneMiddleDial", "Room11PhoneRightDial", "Room11VendingMachineDial"}) {
        for (int key = 1; lookAt(scene) && key <= 9; ++key) {
            const std::string light = "blink" + std::to_string(key);
            // Only the middle of the light has to be on the key, so a glow may reach past the
            // key's edges.
            EXPECT_TRUE(area("button" + std::to_string(key)).contains(area(light).center()))
                << label(light) << " must lie on its key";
        }
    }
}

TEST_F(Geometry, CameraViewsAndPipeTilesFormTheirGrids) {
    constexpr int COLUMNS = 5;
    for (const auto& [scene, pitch] : {std::pair{"Room5SurveillanceMonitor", 110}, {"Room6PipesConnect", 111}}) {
        // The slices count from 0, so twenty of them fill four rows of five.
        const Names tiles = numbered("rotationPuzzle_slice", 0, 19);
        for (int index = 0; lookAt(scene) && index < std::ssize(tiles); ++index) {
            const auto [row, column] = std::div(index, COLUMNS);
            const Point first = pivot(tiles.front());
            // Places are measured from the first tile's pivot. Index 7 is row 1, column 2, so at a
            // pitch of 110 its pivot belongs 220 to the right and 110 below.
            EXPECT_LE(distance(pivot(tiles[index]), {first.x + column * pitch, first.y + row * pitch}), SLACK)
                << label(tiles[index]) << " must have its pivot on a grid of five columns at a pitch of " << pitch;
            EXPECT_LE(distance(pivotInPicture(tiles[index]), {55, 55}), SLACK)
                << label(tiles[index]) << " must have its pivot at 55, 55 of its picture";
        }
    }
    if (lookAt("Room5SurveillanceMonitor")) {
        // Compared exactly, without slack: the origin has to be the picture's top left corner.
        EXPECT_EQ(pivotInPicture("cameraSelection"), Point{}) << label("cameraSelection") << " must have no pivot";
    }
}

TEST_F(Geometry, WhatTurnsDoesSoAboutTheMiddleOfItsArea) {
    const std::vector<Group> groups{
        {"Room7GeneratorFuseBox", numbered("lever", 1, 8)},
        {"Room9GasPuzzle", {"leftDial", "rightDial"}},
        {"Room10ShaftZoom", numbered("circle", 1, 3)},
    };
    for (const auto& [scene, objects] : groups) {
        for (std::size_t index = 0; lookAt(scene) && index < objects.size(); ++index) {
            const std::string& name = objects[index];
            // The tolerance grows with the object: an area 80 wide lets the pivot be 8 units off
            // the middle.
            EXPECT_LE(distance(pivot(name), area(name).center()), area(name).width / 10)
                << label(name) << " must have its pivot in the middle of its area";
        }
    }
    // Each ring is compared with the next larger one, circle2 with circle1 and circle3 with
    // circle2, so the discs shrink inwards about one shared point.
    for (int ring = 2; lookAt("Room10ShaftZoom") && ring <= 3; ++ring) {
        const std::string inner = "circle" + std::to_string(ring);
        const std::string outer = "circle" + std::to_string(ring - 1);
        EXPECT_TRUE(distance(pivot(inner), pivot(outer)) <= SLACK && area(inner).width < area(outer).width)
            << label(inner) << " must be a smaller disc about the pivot of " << outer;
    }
}

TEST_F(Geometry, ConnectorsFitEachOthersPlacesAndTheMarkerFitsThem) {
    // This test has a single scene, so it reports a skip where the tests with lists pass over a
    // scene silently.
    if (!lookAt("Room7ConsoleSwitchWire")) {
        GTEST_SKIP() << "The scene has no art.";
    }
    for (const std::string& name : numbered("connector", 1, 4)) {
        // With the same pivot in their pictures, the connectors can trade places without their
        // pictures shifting.
        EXPECT_LE(distance(pivotInPicture(name), pivotInPicture("connector1")), SLACK)
            << label(name) << " must have its pivot where connector1 has it";
        // Equal pivots alone could all lie outside the pictures' areas, so this is checked
        // separately.
        EXPECT_TRUE(area(name).contains(pivot(name))) << label(name) << " must have its pivot inside its area";
    }
    EXPECT_LE(distance(pivot("marker"), area("marker").center()), area("marker").width / 10)
        << label("marker") << " must have its pivot in its middle";
}

} // namespace
} // namespace quorvane::playthrough
