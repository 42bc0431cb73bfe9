// Lays a room out on the screen, and gives its back button and its actor their pictures.
//
// The scene fills what the inventory column leaves of the screen. Everything else keeps to a corner or an edge, at a
// scale that follows the size of the screen.
#pragma once

#include "escapes/Skin.h"
#include "runtime/Geometry.h"

#include <map>
#include <memory>

namespace quorvane {

class SkinPictures;

class GameSkin : public Skin {
public:
    GameSkin();
    ~GameSkin() override;

    /// Pixels to the unit, for everything but the scene.
    static double calculateGeneralScale();
    /// Where a whole scene, beyond the part that the scene view shows, would lie on the screen. A very wide screen
    /// shows all of its width and more.
    static Rectangle sceneContentBounds();

private:
    void registerActorHooks();
    void pulse(DisplayObject& object);

    std::unique_ptr<SkinPictures> _pictures;
    std::map<const DisplayObject*, Handle> _pulses;
};

} // namespace quorvane
