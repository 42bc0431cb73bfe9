// Level 2: from the yard to the garage. Each room is wired in a file of its own, beside this one.
#pragma once

#include "game/Level.h"
#include "generated/level2/room09.h"
#include "generated/level2/room10.h"
#include "generated/level2/room11.h"
#include "generated/level2/room12.h"
#include "generated/level2/room13.h"
#include "generated/level2/room14.h"
#include "generated/level2/room15.h"
#include "generated/level2/room16.h"

#include <memory>

namespace quorvane {

// Holds the level's scenes and the little state kept outside them. The wire methods run once, in
// the constructor, and register actions that run later on taps. Much of the progress is simply
// which sprites are enabled, and predicates read that at the tap. Some actions capture `this`, so
// the object must stay where it was built for as long as a tap can arrive.
class Room2 : public Level {
public:
    // The scene members are initialised after `Level` and before the constructor's body, so a wire
    // method may use any scene, including one from a later room.
    Room2(std::unique_ptr<IPackage> packageBacking, int seed);

private:
    // Yard.cpp
    void wireTower();
    // The pipes won here power the storage door by way of `_towerRight`, so this puzzle comes
    // before `wireGymStorage` in play.
    void wireWeights();
    void wireBench();
    void wireGymStorage();
    /// The results are the marks, from 0 to 11, on which the dials must stand.
    void actionFillBottle(InteractiveSprite& left, InteractiveSprite& right, int leftResult, int rightResult,
                          Action onSolved = {});

    // Sewer.cpp
    void wireSewer();
    void wireValves();
    // One action serves all three valves: it works out both streams and the gate afresh from the
    // valves' positions, whichever valve was turned.
    Action onVaveRotate();

    // VisitingRoom.cpp
    void wirePhones();
    void wireVendingMachine();

    // Hospital.cpp
    void wireCloset();
    void wireLightMachine();
    // The argument must be a single bit. A mask of two would switch two lamps with one press.
    Action adjustLights(unsigned colorLightPos);

    // Hallways.cpp
    void wireHallways();

    // Armory.cpp
    void wireArmoryBox();
    void wireArmorySafe();
    void wireBomb();

    // ChairRoom.cpp
    void wireLamp();
    // Takes the battery found in `_hallwayCross` and gives back the charged one, which `wireCar`
    // needs for the hood.
    void wireChair();
    /// `solution` holds indices into `areas`; `switches` has a picture for each area.
    void actionWireConnect(const Objects& areas, const Objects& switches, const Indices& solution,
                           UseOptions options = {});

    // Garage.cpp
    void wireCar();
    void wireGate();
    // Both hood sprites have to be disabled, because an open hood is shown by one or the other,
    // depending on whether the car has been lowered.
    Action enableExit();

    // Compared with exactly 3, so each coin must be counted once.
    int _coinsInserted = 0;
    int _itemsFromBoxPickedUp = 0;
    int _itemsFromSafePickedUp = 0;
    /// A bit for each of the light machine's buttons that is on.
    unsigned _lightsState = 0;

    // A saved tap names its scene by its place in this order. Add at the end, never reorder.
    Room9Main& _yard = createScene<Room9Main>();
    Room9Bench& _bench = createScene<Room9Bench>();
    Room9GasPuzzle& _gasPuzzle = createScene<Room9GasPuzzle>();
    Room9GasRefill& _gasRefill = createScene<Room9GasRefill>();
    Room9GymSewer& _gymSewer = createScene<Room9GymSewer>();
    Room9GymStorageConsole& _gymStorageConsole = createScene<Room9GymStorageConsole>();
    Room9GymStorageDoor& _gymStorageDoor = createScene<Room9GymStorageDoor>();
    Room9GymStorageInside& _gymStorageInside = createScene<Room9GymStorageInside>();
    Room9GymWeight& _gymWeight = createScene<Room9GymWeight>();
    Room9GymWeightPuzzle& _gymWeightPuzzle = createScene<Room9GymWeightPuzzle>();
    Room9Ladders& _ladders = createScene<Room9Ladders>();
    Room9Memory& _memory = createScene<Room9Memory>();
    Room9Playground& _playground = createScene<Room9Playground>();
    Room9StorageTable& _storageTable = createScene<Room9StorageTable>();
    Room9TowerDoor& _towerDoor = createScene<Room9TowerDoor>();
    Room9TowerInside& _towerInside = createScene<Room9TowerInside>();
    Room9TowerLeft& _towerLeft = createScene<Room9TowerLeft>();
    Room9TowerRight& _towerRight = createScene<Room9TowerRight>();
    Room9WireDoor& _wireDoor = createScene<Room9WireDoor>();

    // The sewer is entered with the back button disabled. The wheels, the crowbar and the wrench
    // that its puzzles ask for are all found within these five scenes.
    Room10Main& _sewer = createScene<Room10Main>();
    Room10Control& _control = createScene<Room10Control>();
    Room10Shaft1& _shaft1 = createScene<Room10Shaft1>();
    Room10Shaft2& _shaft2 = createScene<Room10Shaft2>();
    Room10ShaftZoom& _shaftZoom = createScene<Room10ShaftZoom>();

    // This group is also entered with the back button disabled, and the three coins and the bottle
    // with the key come from its own scenes.
    Room11Calendar& _calendar = createScene<Room11Calendar>();
    Room11Main& _visitingRoom = createScene<Room11Main>();
    Room11PhoneLeft& _phoneLeft = createScene<Room11PhoneLeft>();
    Room11PhoneLeftDial& _phoneLeftDial = createScene<Room11PhoneLeftDial>();
    Room11PhoneMid& _phoneMiddle = createScene<Room11PhoneMid>();
    Room11PhoneMiddleDial& _phoneMiddleDial = createScene<Room11PhoneMiddleDial>();
    Room11PhoneRight& _phoneRight = createScene<Room11PhoneRight>();
    Room11PhoneRightDial& _phoneRightDial = createScene<Room11PhoneRightDial>();
    Room11VendingMachine& _vendingMachineRear = createScene<Room11VendingMachine>();
    Room11VendingMachineDial& _vendingMachineDial = createScene<Room11VendingMachineDial>();
    Room11VisitingGlass& _visitingGlass = createScene<Room11VisitingGlass>();
    Room11VisitingSecondRoom& _visitingSecondRoom = createScene<Room11VisitingSecondRoom>();

    Room12CubeZoom& _cubeZoom = createScene<Room12CubeZoom>();
    Room12HospitalCloset& _hospitalCloset = createScene<Room12HospitalCloset>();
    Room12HospitalClosetPuzzle& _hospitalClosetPuzzle = createScene<Room12HospitalClosetPuzzle>();
    // Holds the machine's parts as well as the coloured lights and the codes, so `adjustLights`
    // needs no other scene.
    Room12HospitalLight& _hospitalLight = createScene<Room12HospitalLight>();
    Room12HospitalMain& _hospitalMain = createScene<Room12HospitalMain>();

    Room13ArmoryDoorConsole& _armoryDoorConsole = createScene<Room13ArmoryDoorConsole>();
    Room13HallwayBombDoor& _hallwayBombDoor = createScene<Room13HallwayBombDoor>();
    // The battery found here goes right to the chair for charging, then left to the garage.
    Room13HallwayCross& _hallwayCross = createScene<Room13HallwayCross>();
    Room13HallwayLeft& _hallwayLeft = createScene<Room13HallwayLeft>();
    Room13HallwayRight& _hallwayRight = createScene<Room13HallwayRight>();
    Room13MainHallway2& _mainHallway = createScene<Room13MainHallway2>();

    Room14ArmoryBoxConsole& _armoryBoxConsole = createScene<Room14ArmoryBoxConsole>();
    Room14ArmoryLeft& _armoryLeft = createScene<Room14ArmoryLeft>();
    Room14ArmoryMain& _armoryMain = createScene<Room14ArmoryMain>();
    Room14ArmoryRoom& _armoryRoom = createScene<Room14ArmoryRoom>();
    Room14ArmorySafe& _armorySafe = createScene<Room14ArmorySafe>();
    Room14ArmorySafeConsole& _armorySafeConsole = createScene<Room14ArmorySafeConsole>();
    Room14ArmoryTableBomb& _armoryTableBomb = createScene<Room14ArmoryTableBomb>();
    Room14BoardPaper& _boardPaper = createScene<Room14BoardPaper>();
    Room14Box& _armoryBox = createScene<Room14Box>();

    Room15ChairBack& _chairBack = createScene<Room15ChairBack>();
    Room15Lamp& _lamp = createScene<Room15Lamp>();
    Room15Main& _chairRoom = createScene<Room15Main>();

    Room16Door& _gate = createScene<Room16Door>();
    Room16Lock& _gateLock = createScene<Room16Lock>();
    // Its `lock` area is enabled when the car comes down, so the tyre has to be mended, fitted and
    // pumped before the gate can be tried.
    Room16Main& _garage = createScene<Room16Main>();
    Room16Shelf& _shelf = createScene<Room16Shelf>();
    // Serves two chains: the tyre is mended here, and the pick for the gate's lock is found here.
    Room16Water& _basin = createScene<Room16Water>();
};

} // namespace quorvane
