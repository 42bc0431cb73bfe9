/*
 * Turns names into taps on a room. An input method checks the room's present state, passes the
 * target to the finger and returns the player, so calls can be chained. Object names are resolved
 * in whatever scene is on top at that moment, item names in the inventory. Only wait() calls the
 * clock, so a step that depends on an animation's end needs a wait() or settle() before it.
 */
#include "player/Player.h"

#include <algorithm>
#include <utility>

namespace quorvane {
namespace {

constexpr double SETTLING_SECONDS = 3;

// Gives the first match in the list, or null.
InteractiveSprite* findByName(const SpriteList& objects, std::string_view name) {
    const auto found = std::ranges::find(objects, name, &DisplayObject::name);
    return found == objects.end() ? nullptr : *found;
}

} // namespace

Player::Player(Room& room, Clock clock, Finger finger)
    : _room(room), _clock(std::move(clock)), _finger(std::move(finger)) {}

Player& Player::tap(std::string_view object, int times) {
    for (int count = 0; count < times; ++count) {
        // The check and the lookup are repeated for each tap, because the one before may have
        // hidden the object or changed the scene. An unknown name is refused inside canTap()
        // already.
        require(canTap(object), "cannot tap", object);
        _finger(this->object(object));
    }
    return *this;
}

Player& Player::tapEach(std::initializer_list<std::string_view> objects) {
    for (const std::string_view object : objects) {
        tap(object);
    }
    return *this;
}

Player& Player::tapItem(std::string_view item) {
    require(holds(item), "does not hold", item);
    // The check above must come first, since findItem() gives null for an item that is not held.
    _finger(*findItem(item));
    return *this;
}

Player& Player::select(std::string_view item) {
    // A tap on the selected item would put it away again, which is how deselect() works, so it is
    // left out here.
    return selectedItem() == item ? *this : tapItem(item);
}

Player& Player::deselect() {
    // The string from selectedItem() lives until tapItem() has returned, so the view of it stays
    // valid throughout.
    return selectedItem().empty() ? *this : tapItem(selectedItem());
}

Player& Player::back() {
    require(canGoBack(), "cannot go", "back");
    _finger(_room.backButton());
    return *this;
}

Player& Player::backTo(std::string_view scene) {
    // If the scene is not on the way back, the loop ends with the Refusal that back() throws once
    // the button is hidden.
    while (this->scene().name() != scene) {
        back();
    }
    return *this;
}

Player& Player::tapActor() {
    require(_room.actor() != nullptr && _room.actor()->visible(), "cannot tap", "the actor");
    _finger(_room.actor()->background());
    return *this;
}

Player& Player::wait(double seconds) {
    _clock(seconds);
    return *this;
}

Player& Player::settle() {
    return wait(SETTLING_SECONDS);
}

IDocument& Player::scene() const {
    // The cast gives null both for an empty stack and for a top scene that is no document.
    auto* top = dynamic_cast<IDocument*>(_room.sceneStack().topScene());
    if (top == nullptr) {
        throw Refusal("The room shows no scene.");
    }
    return *top;
}

InteractiveSprite& Player::object(std::string_view name) const {
    InteractiveSprite* found = findByName(scene().allObjects, name);
    require(found != nullptr, "finds no", name);
    return *found;
}

bool Player::canTap(const InteractiveSprite& object) const {
    if (!object.enabled() || !object.mouseEnabled() || !scene().contains(object)) {
        return false;
    }
    // The walk starts at the parent, so the object's own mouseChildren does not matter. One
    // container that shuts out its children, or a disabled flippable one, is enough to block the
    // tap, however far up it is.
    for (const Sprite* container = object.parent(); container != nullptr; container = container->parent()) {
        const auto* flippable = dynamic_cast<const IFlippable*>(container);
        if (!container->mouseChildren() || (flippable != nullptr && !flippable->enabled())) {
            return false;
        }
    }
    return true;
}

std::string Player::selectedItem() const {
    const InteractiveSprite* item = _room.inventory().selectedItem();
    return item != nullptr ? item->name() : "";
}

std::vector<std::string> Player::items() const {
    std::vector<std::string> names;
    for (const InteractiveSprite* item : _room.inventory().items()) {
        names.push_back(item->name());
    }
    return names;
}

InteractiveSprite* Player::findItem(std::string_view name) const {
    return findByName(_room.inventory().items(), name);
}

void Player::require(bool isPossible, std::string_view what, std::string_view name) const {
    if (!isPossible) {
        // Reads like "In hall, the player cannot tap door." With no scene to name, scene() throws
        // its own Refusal instead.
        throw Refusal("In " + scene().name() + ", the player " + std::string(what) + " " + std::string(name) + ".");
    }
}

} // namespace quorvane
