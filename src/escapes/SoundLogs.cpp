/*
 * Shows the latest messages as a column of lines, the newest on top, and keeps the full history
 * for the clipboard. add builds a line with its own copy button, drops the oldest line past the
 * limit and stacks the rest anew. copySoundLog reads the history, not the lines, so it includes
 * messages that have left the screen.
 */
#include "escapes/SoundLogs.h"

#include "runtime/Runtime.h"
#include "runtime/display/TextField.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

namespace quorvane {
namespace {

constexpr double DIMMED = 0.5;
constexpr std::uint32_t WHITE = 0xFFFFFF;

/// The round button that copies one line.
class CopyTag : public Sprite {
public:
    explicit CopyTag(const std::string& text) {
        draw(DOT_RADIUS);
        _listeners += addEventListener(MouseEvent::MOUSE_OVER, [this] { draw(HOVERED_DOT_RADIUS); });
        _listeners += addEventListener(MouseEvent::MOUSE_OUT, [this] { draw(DOT_RADIUS); });
        _listeners += addEventListener(MouseEvent::MOUSE_UP, [this, text] {
            Runtime::system().setClipboardText(text);
            setAlpha(DIMMED);
            _undim = Runtime::timers().once(DIMMED_SECONDS, [this] { setAlpha(1); });
        });
    }

private:
    static constexpr Point CENTER{15, 15};
    static constexpr double RADIUS = 8;
    static constexpr double DOT_RADIUS = 4;
    static constexpr double HOVERED_DOT_RADIUS = 6;
    static constexpr std::uint32_t DOT_COLOR = 0x333333;
    static constexpr double DIMMED_SECONDS = 0.2;

    // Starts from a cleared picture, or the dot of radius 6 would stay visible around the one of
    // radius 4. The white disc goes first, as the dot lies on it.
    void draw(double dotRadius) {
        graphics().clear();
        fillDisc(RADIUS, WHITE);
        fillDisc(dotRadius, DOT_COLOR);
    }

    void fillDisc(double radius, std::uint32_t color) {
        constexpr int CORNERS = 24;
        std::vector<Point> outline;
        for (int corner = 0; corner < CORNERS; ++corner) {
            // A step is 360 / 24 = 15 degrees. With radius 8, corner 0 lies at (23, 15) and corner
            // 6 at (15, 23).
            const double angle = 2 * std::numbers::pi * corner / CORNERS;
            outline.push_back({CENTER.x + radius * std::cos(angle), CENTER.y + radius * std::sin(angle)});
        }
        graphics().fillPolygon(std::move(outline), color);
    }

    Handles _listeners;
    Handle _undim;
};

class SoundLogLine : public Sprite {
public:
    SoundLogLine(const std::string& text, bool matched) {
        setMouseEnabled(false);
        setAlpha(DIMMED);
        graphics().fillRectangle({0, 0, 300, 30}, 0x000000, DIMMED);

        TextField& field = addChild(std::make_unique<TextField>());
        field.setMouseEnabled(false);
        field.setPosition({44, 4});
        field.setAutoSize(true);
        field.setFormat({.font = "Verdana", .size = 12, .color = matched ? MATCHED_COLOR : WHITE});
        field.setText(text);

        addChild(std::make_unique<CopyTag>(text));
        _listeners += addEventListener(MouseEvent::MOUSE_OVER, [this] { setAlpha(1); });
        _listeners += addEventListener(MouseEvent::MOUSE_OUT, [this] { setAlpha(DIMMED); });
    }

private:
    static constexpr std::uint32_t MATCHED_COLOR = 0x44FF44;

    Handles _listeners;
};

} // namespace

void SoundLogs::add(const std::string& text, bool matched) {
    _history.push_back(text);
    addChildAt(std::make_unique<SoundLogLine>(text, matched), 0);
    // The new line is at index 0, so the back is the oldest: the 15th message pushes out the
    // first.
    if (children().size() > SOUND_LINES) {
        removeChild(*children().back());
    }
    double top = 0;
    for (DisplayObject* line : children()) {
        line->setY(top);
        top += line->height();
    }
}

void SoundLogs::copySoundLog() const {
    std::string text;
    for (const std::string& message : _history) {
        // Compares addresses, not texts, so a later message equal to the first still gets its line
        // break.
        text += (&message == &_history.front() ? "" : "\n") + message;
    }
    Runtime::system().setClipboardText(text);
}

} // namespace quorvane
