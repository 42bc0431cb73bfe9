// Plays a room by the names of its objects, for tests and recordings. Whatever no real player could do, it refuses by
// throwing `Refusal`: a tap on a hidden object, on a scene that is not on top, on a hidden back button.
#pragma once

#include "escapes/Room.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class Player {
public:
    class Refusal : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// Lets so many seconds pass.
    using Clock = std::function<void(double)>;
    /// Gets a tap to an object: straight there, say, or by way of a point on the screen.
    using Finger = std::function<void(InteractiveObject&)>;

    /// The first half of `use("key").on("door")`.
    class Use {
    public:
        explicit Use(Player& player) : _player(player) {}
        Player& on(std::string_view object, int times = 1) { return _player.tap(object, times); }

    private:
        Player& _player;
    };

    /// The room must be on the stage, or its back button never shows. No time passes between inputs by itself.
    Player(Room& room, Clock clock, Finger finger = sendTap);

    /// An object of the top scene.
    Player& tap(std::string_view object, int times = 1);
    Player& tapEach(std::initializer_list<std::string_view> objects);
    Player& tapItem(std::string_view item);
    /// Taps the item unless it is selected already.
    Player& select(std::string_view item);
    /// Taps the selected item, if there is one.
    Player& deselect();
    [[nodiscard]] Use use(std::string_view item) { return Use(select(item)); }
    Player& combine(std::string_view item, std::string_view other) { return select(item).tapItem(other); }
    Player& back();
    Player& backTo(std::string_view scene);
    Player& tapActor();
    Player& wait(double seconds);
    /// Waits for longer than any animation or pause of the engine lasts.
    Player& settle();

    IDocument& scene() const;
    /// An object of the top scene, hidden or not.
    InteractiveSprite& object(std::string_view name) const;
    bool sees(std::string_view name) const { return object(name).enabled(); }
    /// Whether the object takes taps. Whether another lies over it is for a finger to find out.
    bool canTap(std::string_view name) const { return canTap(object(name)); }
    bool canTap(const InteractiveSprite& object) const;
    bool canGoBack() const { return _room.backButton().visible(); }
    bool holds(std::string_view item) const { return findItem(item) != nullptr; }
    /// Empty for empty hands.
    std::string selectedItem() const;
    std::vector<std::string> items() const;

private:
    InteractiveSprite* findItem(std::string_view name) const;
    void require(bool isPossible, std::string_view what, std::string_view name) const;

    Room& _room;
    Clock _clock;
    Finger _finger;
};

} // namespace quorvane
