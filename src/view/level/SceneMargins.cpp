#include "view/level/SceneMargins.h"

#include "core/Configuration.h"
#include "game/GameSkin.h"
#include "generated/screens/engine.h"
#include "runtime/display/Snapshot.h"

namespace quorvane {

SceneMargins::SceneMargins() : _pictures(std::make_unique<SceneSurround>()) {
    setMouseEnabled(false);
    setMouseChildren(false);
}

SceneMargins::~SceneMargins() = default;

void SceneMargins::syncLayout() {
    removeAllChildren();
    const Rectangle scene = GameSkin::sceneContentBounds();
    const double scale = scene.height / Configuration::contentHeight;
    const double width = _pictures->upright.width() * scale;
    // An upright of less than a pixel shows nothing, and a margin of millions of them would fill the memory.
    if (scene.x <= 0 || !(width >= 1)) {
        return;
    }
    // Outwards from the scene's edges; the inventory column covers what lies under it.
    bool isMirrored = false;
    for (double left = scene.x - width, right = scene.x + scene.width; right < Configuration::screenWidth;
         left -= width, right += width, isMirrored = !isMirrored) {
        addUpright(left, scene.y, scale, isMirrored);
        addUpright(right, scene.y, scale, !isMirrored);
    }
}

void SceneMargins::addUpright(double x, double y, double scale, bool isMirrored) {
    DisplayObject& upright = addChild(snapshot(_pictures->upright));
    upright.setScale(scale);
    if (isMirrored) {
        // Alike rust stains side by side would give the repetition away.
        upright.setScaleX(-scale);
        x += _pictures->upright.width() * scale;
    }
    upright.setPosition({x, y});
}

} // namespace quorvane
