/*
 * Describes the parts of a room one after another in a fixed order, a line for each, so that two
 * snapshots can be compared as plain strings and the first differing line shows where the rooms
 * part. Numbers are rounded and the opacity of invisible objects is left out, so that differences
 * nobody could see do not count.
 */
#include "player/RoomSnapshot.h"

#include "escapes/Quests.h"
#include "escapes/Room.h"

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

/// In hundredths: a position that was converted during a zoom carries a rounding error.
std::string figure(const char* label, double value) {
    // 12.34 and 12.3400001 both give 1234. Rounding to an integer also turns a tiny negative value
    // into 0 rather than "-0".
    return label + std::to_string(std::lround(value * 100));
}

std::string describe(const InteractiveSprite& object) {
    std::string line = object.documentName + "." + object.name() + (object.enabled() ? " shown" : " hidden");
    line += object.mouseEnabled() ? " taps" : "";
    line += object.visible() ? figure(" alpha=", object.alpha()) : "";
    line += figure(" x=", object.x()) + figure(" y=", object.y()) + figure(" rotation=", object.rotation());
    if (const Sprite* parent = object.parent()) {
        const auto siblings = parent->children();
        // The depth is the object's index among its parent's children, found by address and not by
        // name. An object without a parent gets no depth.
        line += " depth=" + std::to_string(std::ranges::find(siblings, &object) - siblings.begin());
    }
    return line + "\n";
}

std::string describe(const Inventory& inventory) {
    std::string line = "inventory:";
    for (const InteractiveSprite* item : inventory.items()) {
        line += " " + item->name() + (item == inventory.selectedItem() ? "(selected)" : "");
    }
    return line + "\n";
}

std::string describe(const SceneStack& stack) {
    std::string line = "scenes:";
    for (std::size_t position = 0; position < stack.sceneRecordCount(); ++position) {
        line += " " + stack.sceneAt(position).name() + (stack.sceneAt(position).visible() ? "" : "(covered)");
    }
    return line + "\n";
}

} // namespace

std::string snapshotOf(const Room& room) {
    std::string text = describe(room.sceneStack()) + describe(room.inventory());
    text += room.backButton().visible() ? "back button\n" : "";
    // A hidden actor is treated like none at all, so the line it last spoke makes no difference.
    if (const Actor* actor = room.actor(); actor != nullptr && actor->visible()) {
        text += "actor: " + actor->line() + "\n";
    }
    // This covers all of the room's scenes, not just those on the stack, so changes in a scene
    // that was left still show.
    for (const auto& scene : room.scenes()) {
        for (const InteractiveSprite* object : scene->allObjects) {
            text += describe(*object);
        }
    }
    text += "quests:";
    for (const Quests::Quest& quest : Quests::list()) {
        text += " " + std::to_string(quest.id);
    }
    text += "\nrecord:";
    for (const int byte : room.replay()) {
        text += " " + std::to_string(byte);
    }
    return text + "\n";
}

} // namespace quorvane
