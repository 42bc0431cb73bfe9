// An opaque rectangle of one colour. A tap on it is a tap on its parent.
#pragma once

#include "runtime/display/Shape.h"

namespace quorvane {

class Quad : public Shape {
public:
    Quad(double width, double height, std::uint32_t color) : _color(color) { resize(0, 0, width, height); }

    void resize(double x, double y, double width, double height) {
        graphics().clear();
        graphics().fillRectangle({x, y, width, height}, _color);
    }

private:
    std::uint32_t _color;
};

} // namespace quorvane
