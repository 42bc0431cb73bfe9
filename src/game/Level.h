// What both levels start with: their quests, the sound tables and the item catalogue.
#pragma once

#include "escapes/Room.h"
#include "generated/level1/items.h"
#include "util/packageFormats/IPackage.h"

#include <cstddef>
#include <initializer_list>
#include <memory>

namespace quorvane {

struct LevelFrame {
    int number = 0;
    /// The last quest is never finished, so that the walkthrough always has a video to offer.
    unsigned questCount = 0;
};

class Level : public Room {
protected:
    Level(std::unique_ptr<IPackage> packageBacking, int seed, LevelFrame frame);

    /// A code written as the objects' names count, from 1: `presses({3, 1})` is `button3`, then `button1`.
    static Indices presses(std::initializer_list<std::size_t> numbers);

    /// Document 0 of every level.
    Room1Items& _items = createScene<Room1Items>();
};

} // namespace quorvane
