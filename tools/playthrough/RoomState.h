// Finds a room's scenes and objects by name, and tells how they stand.
#pragma once

#include "escapes/Room.h"

#include <string>
#include <vector>

namespace quorvane::playthrough {

IDocument& topScene(const Room& room);
/// Both throw `std::runtime_error` for a name that is not there.
IDocument& sceneOf(const Room& room, const std::string& name);
InteractiveSprite& objectOf(const IDocument& scene, const std::string& name);

/// A document without a layout builds with every object empty.
bool hasArt(const IDocument& scene);

/// The 5 of `Room5Hallway`.
int roomNumberOf(const std::string& sceneName);
int levelOfRoom(int roomNumber);

/// Leaves out what is fading away.
SpriteList shownObjectsOf(const IDocument& scene);
/// The same as text, with their places and turns.
std::string appearanceOf(const IDocument& scene);

} // namespace quorvane::playthrough
