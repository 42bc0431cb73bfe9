// Level 1: from the cell to the lobby's exit. Each room is wired in a file of its own, beside this one.
#pragma once

#include "game/Level.h"
#include "generated/level1/room01.h"
#include "generated/level1/room02.h"
#include "generated/level1/room03.h"
#include "generated/level1/room04.h"
#include "generated/level1/room05.h"
#include "generated/level1/room06.h"
#include "generated/level1/room07.h"
#include "generated/level1/room08.h"

#include <memory>

namespace quorvane {

// The scenes below are created by their member initializers, after Level is constructed and before
// the constructor's body runs, so the wiring methods can refer to any scene in any order. The
// members are references and own nothing. Much of the wiring crosses rooms: a method may switch
// objects in scenes that another method wires.
class Room1 : public Level {
public:
    // Takes over the package and passes it on to Level.
    Room1(std::unique_ptr<IPackage> packageBacking, int seed);

private:
    // Cells.cpp
    void wireCell();
    void wireHole();
    void wireSecondCell();
    Predicate hasWallCount(int test) const;

    // Vents.cpp
    void wireVents();

    // GuardRoom.cpp
    void wireGuardRoom();

    // LaundryAndRoof.cpp
    void wireLaundry();
    void wireRoof();

    // Surveillance.cpp
    void wireHallways();
    void wireSurveillanceRoom();
    void wireComputer();
    /// `pairs` holds indices into `cameras`, read two at a time.
    void actionTurnOffCameras(const Objects& cameras, const Indices& pairs, InteractiveSprite& selection,
                              Action onFinish);

    // Kitchen.cpp
    void wireKitchen();
    // Needs the gas bottle from wireStorage and paper2 from wireKitchen.
    void wireStove();
    void wireStorage();

    // Generator.cpp
    void wireGeneratorDoor();
    void wireGenerator();
    // Needs the pills from the guard's locker, the hotdog from the fridge and the gun from the
    // safe.
    void wireLobby();

    // Office.cpp
    void wireOffice();
    void wireTornPaper();
    void wireSafe();
    void wireStaffToilet();
    // Builds the action without running it. Which stage of the paper is held is decided when a
    // piece is tapped, so one definition serves all three pieces.
    Action takePaperPiece();
    // Used both to replace a stage of the paper and to clear it away when the safe opens.
    Action removePaperPiece();

    /// Blows struck at the back of the hole.
    int _wallCount = 0;

    // A saved tap names its scene by its place in this order. Add at the end, never reorder.
    Room1Main& _cell = createScene<Room1Main>();
    Room1Hole& _hole = createScene<Room1Hole>();
    Room1Box& _box = createScene<Room1Box>();
    Room1Vent& _vent = createScene<Room1Vent>();
    Room1Toilet& _toilet = createScene<Room1Toilet>();
    Room1ShivCell& _shivCell = createScene<Room1ShivCell>();
    Room1SecondCell& _secondCell = createScene<Room1SecondCell>();
    Room1PaperZoom& _paperZoom = createScene<Room1PaperZoom>();

    Room2Main& _vents = createScene<Room2Main>();
    // The hatch over the laundry takes ventKey first and the nightstick second, both from the
    // guard's locker.
    Room2VentRight& _ventRight = createScene<Room2VentRight>();
    // The shiv opens this grille, which is the way down into _guardRoom.
    Room2VentGuard& _ventGuard = createScene<Room2VentGuard>();
    Room2VentFoward& _ventForward = createScene<Room2VentFoward>();

    Room3Main& _guardRoom = createScene<Room3Main>();
    Room3GuardLocker& _guardLocker = createScene<Room3GuardLocker>();
    Room3Calendar& _calendar = createScene<Room3Calendar>();
    // A close-up that its own solution closes, by popping back to _guardLocker.
    Room3LockerLock& _lockerLock = createScene<Room3LockerLock>();
    Room3GreetingCard& _greetingCard = createScene<Room3GreetingCard>();

    Room4Main& _laundry = createScene<Room4Main>();
    // Holds both ways onto the roof, goOut1 and goOut2, which the thrown stone swaps from
    // _roofTop.
    Room4Window& _window = createScene<Room4Window>();
    Room4Washing& _washing = createScene<Room4Washing>();
    Room4RoofTopWall& _roofTopWall = createScene<Room4RoofTopWall>();
    Room4RoofTop& _roofTop = createScene<Room4RoofTop>();
    Room4RoofRight& _roofRight = createScene<Room4RoofRight>();
    Room4RoofBricks& _roofBricks = createScene<Room4RoofBricks>();
    Room4LaundryAcid& _laundryAcid = createScene<Room4LaundryAcid>();
    Room4DownRoof& _downRoof = createScene<Room4DownRoof>();

    // While its hallwayCameras object is enabled, the way to _hallwayDown is refused.
    Room5Hallway& _hallway = createScene<Room5Hallway>();
    Room5Janitor& _janitor = createScene<Room5Janitor>();
    Room5JanitorShelf& _janitorShelf = createScene<Room5JanitorShelf>();
    Room5JanitorTrash& _janitorTrash = createScene<Room5JanitorTrash>();
    Room5NewspaperHint& _newspaperHint = createScene<Room5NewspaperHint>();
    Room5SurveillanceDoor& _surveillanceDoor = createScene<Room5SurveillanceDoor>();
    Room5SurveillanceDoorConsole& _surveillanceDoorConsole = createScene<Room5SurveillanceDoorConsole>();
    Room5SurveillancePhoto& _surveillancePhoto = createScene<Room5SurveillancePhoto>();
    // The monitor's close-up, entered from _surveillanceComp. Both scenes have a camerasBackground
    // of their own, so a change to one doesn't show in the other.
    Room5SurveillanceMonitor& _surveillanceMonitor = createScene<Room5SurveillanceMonitor>();
    Room5SurveillanceInside& _surveillanceInside = createScene<Room5SurveillanceInside>();
    Room5SurveillanceFolders& _surveillanceFolders = createScene<Room5SurveillanceFolders>();
    Room5SurveillanceComp& _surveillanceComp = createScene<Room5SurveillanceComp>();
    // The hub of the later rooms: the kitchen, the generator and the staff toilet's door all
    // branch off here.
    Room5HallwayDown& _hallwayDown = createScene<Room5HallwayDown>();
    Room5ToiletDoor& _toiletDoor = createScene<Room5ToiletDoor>();

    Room6Kitchen& _kitchen = createScene<Room6Kitchen>();
    // Links the kitchen to the boss's office through fireEscapeExit, once the smoke detector has
    // been set off.
    Room6KitchenFireDoor& _kitchenFireDoor = createScene<Room6KitchenFireDoor>();
    // Wired in wireKitchen, but its power and lid are switched by wireGenerator.
    Room6KitchenFridge& _kitchenFridge = createScene<Room6KitchenFridge>();
    Room6KitchenFry& _kitchenFry = createScene<Room6KitchenFry>();
    Room6KitchenInside& _kitchenInside = createScene<Room6KitchenInside>();
    Room6KitchenLeft& _kitchenLeft = createScene<Room6KitchenLeft>();
    Room6KitchenOven& _kitchenOven = createScene<Room6KitchenOven>();
    Room6KitchenSink& _kitchenSink = createScene<Room6KitchenSink>();
    Room6PipesConnect& _pipesConnect = createScene<Room6PipesConnect>();
    Room6StorageDoor& _storageDoor = createScene<Room6StorageDoor>();
    Room6StorageInside& _storageInside = createScene<Room6StorageInside>();
    Room6StorageLeft& _storageLeft = createScene<Room6StorageLeft>();
    // Gives the pot that casts the soap key, so the generator's door depends on this scene.
    Room6PotZoom& _potZoom = createScene<Room6PotZoom>();

    Room7ConsoleSwitchWire& _consoleSwitchWire = createScene<Room7ConsoleSwitchWire>();
    // Both lights must be shot out before the escape hot spot is enabled.
    Room7Exit& _prisonExit = createScene<Room7Exit>();
    Room7GeneratorCabel& _generatorCable = createScene<Room7GeneratorCabel>();
    Room7GeneratorConsole& _generatorConsole = createScene<Room7GeneratorConsole>();
    Room7GeneratorDoor& _generatorDoor = createScene<Room7GeneratorDoor>();
    Room7GeneratorFuseBox& _generatorFuseBox = createScene<Room7GeneratorFuseBox>();
    Room7GeneratorInside& _generatorInside = createScene<Room7GeneratorInside>();
    // The generator door, the console and the lobby all lead off this scene, and solving the
    // console or drugging the dogs changes its hot spots.
    Room7GeneratorMain& _generatorMain = createScene<Room7GeneratorMain>();
    Room7LobbyMain& _lobbyMain = createScene<Room7LobbyMain>();

    Room8BossDoor& _bossDoor = createScene<Room8BossDoor>();
    // Holds the toilet key, which is used three times: in the toilet's door, in the soap and in
    // the generator's door.
    Room8BossDraw& _bossDrawer = createScene<Room8BossDraw>();
    Room8BossMain& _bossMain = createScene<Room8BossMain>();
    // Leads to both the drawer and the safe, and holds one of the three paper pieces.
    Room8BossTable& _bossTable = createScene<Room8BossTable>();
    Room8FireEscapeExit& _fireEscapeExit = createScene<Room8FireEscapeExit>();
    Room8LeftTable& _leftTable = createScene<Room8LeftTable>();
    // The close-up shared by all stages of the torn paper. Its pieces are enabled in the order of
    // finding, so their numbers don't match those of the places searched.
    Room8PaperZoom& _tornPaperZoom = createScene<Room8PaperZoom>();
    // Its safeOpen object is enabled while the safe is shut and disabled once the code is entered.
    Room8Safe& _safe = createScene<Room8Safe>();
    Room8SafeZoom& _safeZoom = createScene<Room8SafeZoom>();
    Room8Toilet& _staffToilet = createScene<Room8Toilet>();
    // Source of the soap and the toothbrush, without which the second generator key can't be made.
    Room8ToiletSink& _toiletSink = createScene<Room8ToiletSink>();
};

} // namespace quorvane
