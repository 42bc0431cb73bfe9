/*
 * Computes bounds and overlaps of rectangles, and applies, chains and inverts affine transforms.
 */
#include "runtime/Geometry.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

Rectangle Rectangle::between(Point corner, Point opposite) {
    return {std::min(corner.x, opposite.x), std::min(corner.y, opposite.y), std::abs(opposite.x - corner.x),
            std::abs(opposite.y - corner.y)};
}

bool Rectangle::contains(Point point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

Rectangle Rectangle::united(const Rectangle& other) const {
    if (isEmpty() || other.isEmpty()) {
        // If both are empty, this rectangle is returned unchanged.
        return other.isEmpty() ? *this : other;
    }
    return between({std::min(x, other.x), std::min(y, other.y)},
                   {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
}

Rectangle Rectangle::intersected(const Rectangle& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rectangle overlap{left, top, std::min(right(), other.right()) - left,
                            std::min(bottom(), other.bottom()) - top};
    // Disjoint rectangles give a negative size: spans 0 to 10 and 20 to 30 yield a width of -10,
    // which becomes the zero rectangle.
    return overlap.isEmpty() ? Rectangle{} : overlap;
}

Point Matrix::apply(Point point) const {
    return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
}

Rectangle Matrix::apply(const Rectangle& rectangle) const {
    const Point center = apply(rectangle.center());
    // The center maps to the center, and absolute values add up the reach of both sides whatever
    // their direction. A quarter turn with b = 1 and c = -1 makes a 4 by 2 rectangle 2 by 4.
    const double width = std::abs(a * rectangle.width) + std::abs(c * rectangle.height);
    const double height = std::abs(b * rectangle.width) + std::abs(d * rectangle.height);
    return {center.x - width / 2, center.y - height / 2, width, height};
}

Matrix Matrix::then(const Matrix& outer) const {
    // This offset is itself scaled and turned by the outer transform before the outer offset is
    // added.
    const Point origin = outer.apply(Point{tx, ty});
    return {outer.a * a + outer.c * b,
            outer.b * a + outer.d * b,
            outer.a * c + outer.c * d,
            outer.b * c + outer.d * d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverted() const {
    const double determinant = a * d - b * c;
    if (determinant == 0) {
        // NaN spreads to both coordinates of every mapped point, and comparisons with NaN are
        // false, so contains answers false.
        return {.tx = NAN, .ty = NAN};
    }
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

} // namespace quorvane
