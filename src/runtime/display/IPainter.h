// The three things that a display object can show of its own. Whoever walks the tree to draw it implements this.
#pragma once

namespace quorvane {

class Bitmap;
class Graphics;
class TextField;

class IPainter {
public:
    virtual ~IPainter() = default;

    virtual void paint(const Bitmap& bitmap) = 0;
    virtual void paint(const Graphics& graphics) = 0;
    virtual void paint(const TextField& field) = 0;
};

} // namespace quorvane
