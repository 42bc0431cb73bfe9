// Builds a room from the name of its class: loads its pictures, constructs it and dresses it in a skin.
#pragma once

#include "escapes/Room.h"
#include "escapes/Skin.h"
#include "runtime/ClassRegistry.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace quorvane {

using RoomCallback = std::function<void(std::unique_ptr<Room>)>;

/// A room whose pictures are still loading. Dropping the request gives the room up.
class [[nodiscard]] RoomRequest {
public:
    void cancel() { _load.reset(); }

private:
    friend class Game;

    struct Load {
        std::unique_ptr<IPackage> package;
        std::unique_ptr<Skin> skin;
        Handle listener;
    };

    std::unique_ptr<Load> _load;
};

class Game {
public:
    /// By qualified name. Each is constructed from its package, which may be null, and a seed.
    static inline ClassRegistry<Room, std::unique_ptr<IPackage>, int> roomClasses;

    /// The class is named `<prefix><number>`; a plain room stands in for one that does not exist. The callback runs
    /// once the package has loaded, or before this returns when there is no package.
    static RoomRequest createRoom(std::string_view prefix, int number, std::unique_ptr<Skin> skin,
                                  const RoomCallback& callback);
    static bool roomClassExists(std::string_view prefix, int number);
    static std::string qualifiedName(std::string_view prefix, int number);
};

} // namespace quorvane
