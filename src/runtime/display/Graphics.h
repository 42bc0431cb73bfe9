// The filled rectangles and polygons that a sprite or a shape draws. A fully transparent fill still takes taps.
#pragma once

#include "runtime/Geometry.h"

#include <cstdint>
#include <vector>

namespace quorvane {

class DisplayObject;

class Graphics {
public:
    struct Fill {
        std::vector<Point> outline;
        std::uint32_t color = 0;
        double alpha = 1;

        Rectangle bounds() const;
        /// Where the outline crosses the horizontal line at `y`, from the left. The fill lies between each pair.
        std::vector<double> crossings(double y) const;
    };

    explicit Graphics(DisplayObject& owner) : _owner(owner) {}

    void fillRectangle(const Rectangle& rectangle, std::uint32_t color, double alpha = 1);
    /// The outline closes by itself.
    void fillPolygon(std::vector<Point> outline, std::uint32_t color, double alpha = 1);
    void clear();

    const std::vector<Fill>& fills() const { return _fills; }
    Rectangle bounds() const;
    bool covers(Point point) const;

private:
    DisplayObject& _owner;
    std::vector<Fill> _fills;
};

} // namespace quorvane
