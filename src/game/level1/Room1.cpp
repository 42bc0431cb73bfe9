/*
 * Builds the level by passing the package and seed to Level and running every wiring method before
 * startRoom opens _cell, so that the player never enters a room whose hot spots are still unwired.
 */
#include "game/level1/Room1.h"

#include <utility>

namespace quorvane {

Room1::Room1(std::unique_ptr<IPackage> packageBacking, int seed)
    : Level(std::move(packageBacking), seed, {.number = 1, .questCount = 16}) {
    wireCell();
    wireHole();
    wireSecondCell();
    wireVents();
    wireGuardRoom();
    wireLaundry();
    wireRoof();
    wireHallways();
    wireSurveillanceRoom();
    wireComputer();
    wireKitchen();
    wireStove();
    wireStorage();
    wireGeneratorDoor();
    wireGenerator();
    wireLobby();
    wireOffice();
    wireTornPaper();
    wireSafe();
    wireStaffToilet();

    startRoom(_cell);
}

} // namespace quorvane
