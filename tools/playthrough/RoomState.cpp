/*
 * Looks up scenes and objects by name and describes a scene as text. The lookups return the first
 * match, and appearanceOf() builds on shownObjectsOf(), so a hidden object does not affect the
 * text.
 */
#include "playthrough/RoomState.h"

#include <cmath>
#include <stdexcept>

namespace quorvane::playthrough {

IDocument& topScene(const Room& room) {
    return dynamic_cast<IDocument&>(*room.sceneStack().topScene());
}

IDocument& sceneOf(const Room& room, const std::string& name) {
    for (const auto& scene : room.scenes()) {
        if (scene->name() == name) {
            return *scene;
        }
    }
    throw std::runtime_error("The level has no scene " + name + ".");
}

InteractiveSprite& objectOf(const IDocument& scene, const std::string& name) {
    for (InteractiveSprite* object : scene.allObjects) {
        if (object->name() == name) {
            return *object;
        }
    }
    throw std::runtime_error(scene.name() + " has no object " + name + ".");
}

bool hasArt(const IDocument& scene) {
    return !scene.localBounds().isEmpty();
}

int roomNumberOf(const std::string& sceneName) {
    // `std::stoi` stops at the first character that is no digit, so `Room13MainHallway2` gives 13.
    // The prefix is skipped unchecked, and a name with no number behind it throws.
    return std::stoi(sceneName.substr(std::string_view("Room").size()));
}

int levelOfRoom(int roomNumber) {
    constexpr int LAST_ROOM_OF_LEVEL_1 = 8;
    return roomNumber <= LAST_ROOM_OF_LEVEL_1 ? 1 : 2;
}

SpriteList shownObjectsOf(const IDocument& scene) {
    SpriteList shown = scene.allObjects;
    // A key's light stays enabled after its blink.
    std::erase_if(shown, [](const InteractiveSprite* object) { return !object->enabled() || object->alpha() == 0; });
    return shown;
}

std::string appearanceOf(const IDocument& scene) {
    const auto whole = [](double value) { return " " + std::to_string(std::lround(value)); };
    std::string appearance = scene.name();
    for (const InteractiveSprite* object : shownObjectsOf(scene)) {
        // Whole turns drop out, so 370 degrees reads as 10, but the sign stays: -90 does not
        // become 270. Rounding hides differences of a fraction.
        appearance +=
            ", " + object->name() + whole(object->x()) + whole(object->y()) + whole(std::fmod(object->rotation(), 360));
    }
    return appearance;
}

} // namespace quorvane::playthrough
