/*
 * Builds level 2 by running the wire methods, which tie taps to their effects, and then starts
 * play in the yard, once the scenes and their actions are in place.
 */
#include "game/level2/Room2.h"

#include <utility>

namespace quorvane {

Room2::Room2(std::unique_ptr<IPackage> packageBacking, int seed)
    : Level(std::move(packageBacking), seed, {.number = 2, .questCount = 30}) {
    wireTower();
    wireWeights();
    wireBench();
    wireGymStorage();
    wireSewer();
    wireValves();
    wirePhones();
    wireVendingMachine();
    wireCloset();
    wireLightMachine();
    wireHallways();
    wireArmoryBox();
    wireArmorySafe();
    wireBomb();
    wireLamp();
    wireChair();
    wireCar();
    wireGate();

    startRoom(_yard);
}

} // namespace quorvane
