// A plain drawing without children. A tap on it is a tap on its parent.
#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/IPainter.h"

namespace quorvane {

class Shape : public DisplayObject {
public:
    Graphics& graphics() { return _graphics; }

    bool drawingCovers(Point local) const override { return _graphics.covers(local); }
    Rectangle drawingBounds() const override { return _graphics.bounds(); }
    void paintWith(IPainter& painter) const override { painter.paint(_graphics); }

private:
    Graphics _graphics{*this};
};

} // namespace quorvane
