// Walls in the scene with steel uprights where a very wide screen shows more than the scene holds, so that the level
// never stands beside bare black.
#pragma once

#include "runtime/display/Sprite.h"

#include <memory>

namespace quorvane {

class SceneSurround;

class SceneMargins : public Sprite {
public:
    SceneMargins();
    ~SceneMargins() override;

    /// Fills the margins of the current screen, and none when the scene reaches the edges.
    void syncLayout();

private:
    void addUpright(double x, double y, double scale, bool isMirrored);

    std::unique_ptr<SceneSurround> _pictures;
};

} // namespace quorvane
