// Points, rectangles and affine transforms of the plane. The y axis points down.
#pragma once

namespace quorvane {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rectangle between(Point corner, Point opposite);

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return !(width > 0 && height > 0); }

    /// The left and top edges are inside, the right and bottom ones outside.
    bool contains(Point point) const;
    /// The smallest rectangle around both; an empty one adds nothing.
    Rectangle united(const Rectangle& other) const;
    Rectangle intersected(const Rectangle& other) const;

    bool operator==(const Rectangle&) const = default;
};

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Point apply(Point point) const;
    /// The upright rectangle around the transformed one.
    Rectangle apply(const Rectangle& rectangle) const;
    /// This transform followed by `outer`.
    Matrix then(const Matrix& outer) const;
    /// A flattened transform has no inverse: the result then gives points that lie in no rectangle.
    Matrix inverted() const;
};

} // namespace quorvane
