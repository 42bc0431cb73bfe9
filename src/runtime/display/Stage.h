// The root of the display tree. Its units are the screen's pixels, unscaled, from the top left corner.
// The host feeds it the player's input, and it raises the mouse, key and resize events.
#pragma once

#include "runtime/display/Sprite.h"

namespace quorvane {

class Stage final : public Sprite {
public:
    int stageWidth() const { return _stageWidth; }
    int stageHeight() const { return _stageHeight; }
    void resize(int width, int height);

    /// The object that would take a tap at the point; the stage itself where no other does.
    InteractiveObject& tapTargetAt(Point point);

    void movePointer(Point point);
    void pressPointer(Point point) { raiseAt(point, MouseEvent::MOUSE_DOWN); }
    void releasePointer(Point point) { raiseAt(point, MouseEvent::MOUSE_UP); }
    void rightClick(Point point) { raiseAt(point, MouseEvent::RIGHT_CLICK); }
    /// The mouse has left the window, or the finger the screen.
    void removePointer();
    /// Catches up with objects that came or went under a resting pointer.
    void refreshHover();
    bool wantsHandCursor() const;

    /// True when a listener has claimed the key, so that the platform must not act on it.
    bool pressKey(int keyCode);

    /// Grows with every change that can be seen.
    std::uint64_t revision() const { return _revision; }
    void noteChange() { ++_revision; }

private:
    Stage* asStage() override { return this; }
    void raiseAt(Point point, std::string_view type);

    int _stageWidth = 1280;
    int _stageHeight = 720;
    std::optional<Point> _pointer;
    Weak<InteractiveObject> _hovered;
    std::uint64_t _revision = 1;
};

} // namespace quorvane
