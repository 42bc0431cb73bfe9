// What can only be told from the pixels: that each level's package is right, and that no picture traps the player.
#include "game/GameMain.h"
#include "playthrough/Aim.h"
#include "playthrough/RoomState.h"
#include "runtime/display/HitTest.h"
#include "runtime/pictures/ZipArchive.h"
#include "support/SessionTest.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace quorvane::playthrough {
namespace {

using Names = std::vector<std::string>;

/// The catalogue lists level 1's items first, up to this place.
constexpr int FIRST_ITEM_OF_LEVEL_2 = 42;

// Gives null if the child of that name is missing or is something other than a Bitmap, and callers
// use this to tell objects without a picture.
const Bitmap* pictureOf(const InteractiveSprite& object) {
    return dynamic_cast<const Bitmap*>(object.childByName("bitmap"));
}

/// Wholly transparent, or one flat opaque colour. A flat veil is a picture all the same.
bool isBlank(const BitmapData& picture) {
    constexpr std::size_t PIXEL = 4;
    if (picture.isOpaque()) {
        const Bytes rgba = picture.toRgba();
        // Compares the bytes with themselves shifted by one pixel. If they match, each pixel
        // equals the one before it, and so the first. For four pixels, bytes 0 to 11 are compared
        // with bytes 4 to 15.
        return std::memcmp(rgba.data(), rgba.data() + PIXEL, rgba.size() - PIXEL) == 0;
    }
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // A single pixel that is not fully transparent is enough for a picture that is not
            // opaque to count as drawn.
            if (picture.alphaAt(x, y) != 0) {
                return false;
            }
        }
    }
    return true;
}

Names filesInPackage(int level) {
    // A package without a single picture is an empty file.
    Bytes file = readRealFile(buildDirectory() + "/Data/Rooms/Room" + std::to_string(level) + ".zip");
    // An empty file is answered here and is not handed to ZipArchive, so such a level simply has
    // no names.
    return file.empty() ? Names{} : ZipArchive(std::move(file)).names();
}

/// Whether the condition holds at any point of a fine grid over the region.
bool anywhereIn(const Rectangle& region, const std::function<bool(Point)>& condition) {
    // Points lie at 1, 3, 5 and so on from the region's corner, 22 of them along 44 units. A
    // region no more than 1 unit wide or high has no points and gives false.
    constexpr int PITCH = 2;
    for (int y = 1; y < region.height; y += PITCH) {
        for (int x = 1; x < region.width; x += PITCH) {
            if (condition({region.x + x, region.y + y})) {
                return true;
            }
        }
    }
    return false;
}

bool isSolidAt(const InteractiveSprite& object, Point global) {
    // The point is turned into the picture's own coordinates before its pixels are asked. The
    // object must have a picture, as the pointer is used unchecked.
    return pictureOf(object)->drawingCovers(pictureOf(object)->globalToLocal(global));
}

class Pictures : public SessionTest, public testing::WithParamInterface<int> {
protected:
    // The session must be launched before it can enter a level; the test parameter is that level's
    // number.
    Pictures() {
        launch();
        session->enter(GetParam());
    }

    /// Null for a scene of the other level, or one without art.
    IDocument* sceneWithArt(const std::string& name) const {
        // The level is compared first because the session's room holds the scenes of one level,
        // and a scene of the other could not be looked up in it.
        IDocument* scene = levelOfRoom(roomNumberOf(name)) == GetParam() ? &sceneOf(session->room(), name) : nullptr;
        return scene != nullptr && hasArt(*scene) ? scene : nullptr;
    }

    // Sets the state of every object in the scene, named or not, so nothing carries over from the
    // case before.
    static void showOnly(const IDocument& scene, const Names& names) {
        for (InteractiveSprite* object : scene.allObjects) {
            object->changeEnabledState(std::ranges::count(names, object->name()) > 0, false);
        }
    }

    bool belongsToTheLevel(const InteractiveSprite& object) const {
        // Both levels have the document Room1Items, so its objects are divided by index: 0 to 41
        // belong to level 1, the rest to level 2. Objects of other documents pass.
        return object.documentName != "Room1Items" || (object.index < FIRST_ITEM_OF_LEVEL_2) == (GetParam() == 1);
    }
};

TEST_P(Pictures, ThePackageHoldsWhatTheScenesAskForAndNothingElse) {
    // Holds pixel data, not objects. If several objects share one picture, the first one met is
    // its owner, and the blank check runs once.
    std::set<const BitmapData*> asked;
    Names owners;
    for (const auto& scene : session->room().scenes()) {
        // A scene without art contributes an empty list and so asks for nothing.
        for (const InteractiveSprite* object : hasArt(*scene) ? scene->allObjects : SpriteList{}) {
            if (pictureOf(*object) == nullptr || !belongsToTheLevel(*object)) {
                continue;
            }
            const BitmapData* pixels = pictureOf(*object)->bitmapData().get();
            if (pixels == nullptr) {
                ADD_FAILURE() << scene->name() << "." << object->name() << " has no picture in the package";
            } else if (asked.insert(pixels).second) {
                EXPECT_FALSE(isBlank(*pixels)) << scene->name() << "." << object->name() << " is blank";
                // Built like the file names in the package, scene and object joined by an
                // underscore, so that the two can be matched below.
                owners.push_back(scene->name() + "_" + object->name());
            }
        }
    }

    for (const std::string& file : filesInPackage(GetParam())) {
        // The ending is cut at the first dot before the names are compared. A count of 0 means a
        // file that nobody owns, so exactly one owner is required.
        EXPECT_EQ(std::ranges::count(owners, file.substr(0, file.find('.'))), 1)
            << file << " is in the package, but no object asks for it";
    }
}

TEST_P(Pictures, NothingThatTakesTapsShutsTheWayOn) {
    // The shields of a case are up together, while the objects in leftFree are tried one at a
    // time.
    struct Case {
        const char* scene;
        Names shields;
        Names leftFree;
    };
    const Names valves{"vave1", "vave2", "vave3", "putVave1", "putVave2", "putVave3"};
    const std::vector<Case> cases{
        {"Room4RoofTop", {"windowBroken"}, {"roofRight"}},
        {"Room5SurveillanceComp", {"usbPlugged"}, {"compSwitch"}},
        {"Room5SurveillanceComp", {"compSwitched", "usbPlugged"}, {"compTurnedOn"}},
        {"Room6KitchenFridge", {"fridgePoweredOn"}, {"hotdog"}},
        {"Room8LeftTable", {"closetLid", "paperPiece2Taken"}, {"paperPiece1"}},
        {"Room9GymWeightPuzzle", {"weight2", "weight2_w1", "weight2_w3", "weight2_w6"}, {"takePipes"}},
        {"Room9GymWeightPuzzle", {"weight3", "weight3_w1", "weight3_w3", "weight3_w6"}, {"takePipes"}},
        {"Room9GasRefill", {"gasPuzzle"}, {"bottlesRefill"}},
        {"Room10Control", valves, {"bolt1", "bolt2", "bolt3"}},
        {"Room11VisitingGlass", {"visitingSecondRoom"}, {"coin1"}},
        {"Room11VendingMachine", {"pluggedIn"}, {"coin3"}},
        {"Room11VisitingSecondRoom", {"vendingMachine"}, {"vendingMachineRear"}},
        {"Room16Main", {"lock"}, {"water"}},
    };
    for (const auto& [sceneName, shields, leftFree] : cases) {
        IDocument* scene = sceneWithArt(sceneName);
        // A scene that is not to be checked gives an empty list, so its pointer is not followed.
        for (const std::string& name : scene ? leftFree : Names{}) {
            // Repeated for each object, so that the one tried before is off again. In
            // Room10Control, bolt2 is tried against the valves without bolt1 beside it.
            showOnly(*scene, shields);
            objectOf(*scene, name).changeEnabledState(true, false);
            // It is not enough that a single point reacts: a patch as large as a thumb has to be
            // free within the safe view.
            EXPECT_TRUE(findPatch(*scene, objectOf(*scene, name), SAFE_VIEW, THUMB))
                << sceneName << "." << name << " needs a free patch of 44 x 44 units beside "
                << testing::PrintToString(shields);
        }
    }
}

TEST_P(Pictures, ACoverThatIsTheOnlyGuardHidesItsPrizeFromEyeAndFinger) {
    const std::vector<std::array<std::string, 3>> cases{
        {"Room1Toilet", "toiletLid", "rock"},
        {"Room6KitchenFridge", "fridgeLidOpen", "hotdog"},
        {"Room14ArmorySafe", "armorySafeOpen", "armoryBullets"},
        {"Room14ArmorySafe", "armorySafeOpen", "ductTape"},
    };
    for (const auto& [sceneName, coverName, prizeName] : cases) {
        IDocument* scene = sceneWithArt(sceneName);
        if (scene == nullptr) {
            continue;
        }
        // With both switched on, only the stacking and the pixels of the cover can keep the prize
        // from the player.
        showOnly(*scene, {coverName, prizeName});
        const InteractiveSprite& cover = objectOf(*scene, coverName);
        const InteractiveSprite& prize = objectOf(*scene, prizeName);
        // Asks the real tap search at points across the prize's hit area, so a hole in the cover
        // that lets a tap through is found.
        EXPECT_FALSE(anywhereIn(hitBounds(prize), [&](Point point) { return findTapTarget(*scene, point) == &prize; }))
            << sceneName << "." << prizeName << " can be tapped past " << coverName;
        // Sight is checked apart from touch, over the picture's bounds and pixel by pixel: a point
        // fails where the prize is drawn and the cover is not.
        EXPECT_FALSE(anywhereIn(prize.globalBounds(),
                                [&](Point point) { return isSolidAt(prize, point) && !isSolidAt(cover, point); }))
            << sceneName << "." << prizeName << " can be seen past " << coverName;
    }
}

INSTANTIATE_TEST_SUITE_P(Layout, Pictures, testing::Values(1, 2),
                         [](const auto& instance) { return "level" + std::to_string(instance.param); });

} // namespace
} // namespace quorvane::playthrough
