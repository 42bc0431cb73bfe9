// The buttons over a running level, and its hidden diamond counter.
// Unlike any other view's, this root is a child of the room, whose skin places its parts.
#pragma once

#include "menu/ViewManager.h"

#include <vector>

namespace quorvane {

class OverlayView;

class InGameMenu : public ViewManager {
public:
    InGameMenu(Menu& menu, int level);

    /// Shows the number of diamonds in the save record.
    void syncDiamonds();

    /// Flies a diamond into the counter from a point of the stage.
    void diamondAnimation(double originX, double originY);

private:
    void centerShinePivots();
    void flyDiamond(Point origin);
    void spinShines();

    OverlayView& _overlay;
    std::vector<Point> _originalShinePositions;
    Handle _syncInterval;
};

} // namespace quorvane
