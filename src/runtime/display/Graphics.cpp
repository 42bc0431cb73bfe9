/*
 * Keeps a list of filled outlines and answers where they lie. crossings() finds where a horizontal
 * line cuts one outline, and covers() counts the cuts up to a point to tell inside from outside.
 * Changes to the list invalidate the owner.
 */
#include "runtime/display/Graphics.h"

#include "runtime/display/DisplayObject.h"

#include <algorithm>

namespace quorvane {

Rectangle Graphics::Fill::bounds() const {
    if (outline.empty()) {
        return {};
    }
    Point least = outline.front();
    Point greatest = least;
    for (const Point point : outline) {
        least = {std::min(least.x, point.x), std::min(least.y, point.y)};
        greatest = {std::max(greatest.x, point.x), std::max(greatest.y, point.y)};
    }
    return Rectangle::between(least, greatest);
}

std::vector<double> Graphics::Fill::crossings(double y) const {
    std::vector<double> found;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Point from = outline[index];
        const Point to = outline[(index + 1) % outline.size()];
        // One end of an edge is inclusive and the other exclusive, so an outline that passes
        // through a corner on the line is counted once there. Level edges never qualify, which
        // keeps the division below from meeting zero.
        if ((from.y <= y && to.y > y) || (to.y <= y && from.y > y)) {
            found.push_back(from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y));
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

void Graphics::fillRectangle(const Rectangle& rectangle, std::uint32_t color, double alpha) {
    fillPolygon({{rectangle.x, rectangle.y},
                 {rectangle.right(), rectangle.y},
                 {rectangle.right(), rectangle.bottom()},
                 {rectangle.x, rectangle.bottom()}},
                color, alpha);
}

void Graphics::fillPolygon(std::vector<Point> outline, std::uint32_t color, double alpha) {
    _fills.push_back({std::move(outline), color, alpha});
    _owner.invalidate();
}

void Graphics::clear() {
    if (!_fills.empty()) {
        _fills.clear();
        _owner.invalidate();
    }
}

Rectangle Graphics::bounds() const {
    Rectangle bounds;
    for (const Fill& fill : _fills) {
        bounds = bounds.united(fill.bounds());
    }
    return bounds;
}

bool Graphics::covers(Point point) const {
    return std::any_of(_fills.begin(), _fills.end(), [point](const Fill& fill) {
        const std::vector<double> crossings = fill.crossings(point.y);
        // An odd count is inside. The triangle (0,0), (10,0), (0,10) crosses y 5 at 0 and 5: x 3
        // counts one, x 7 counts two. Each fill is tested alone, so overlapping fills do not
        // cancel out.
        return std::count_if(crossings.begin(), crossings.end(), [point](double x) { return x <= point.x; }) % 2 == 1;
    });
}

} // namespace quorvane
