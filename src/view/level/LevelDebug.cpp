/*
 * Puts two buttons along the bottom of the screen: one finishes the room, the other deletes the
 * save. The first borrows the room, which must therefore outlive the button's listener.
 */
#include "view/level/LevelDebug.h"

#include "core/Configuration.h"
#include "escapes/Room.h"
#include "runtime/display/TextField.h"
#include "save/Save.h"

#include <memory>
#include <utility>

namespace quorvane {

namespace {

constexpr Size BUTTON_SIZE = {100, 50};

} // namespace

LevelDebug::LevelDebug(Room& room) {
    addButton("Skip level", 100, [&room] { room.finishRoom(); });
    addButton("Delete save", 250, [] { Save::remove(); });
}

void LevelDebug::addButton(const std::string& caption, double distanceFromRightEdge, Action onClick) {
    Sprite& button = addChild(std::make_unique<Sprite>());
    button.graphics().fillRectangle({0, 0, BUTTON_SIZE.width, BUTTON_SIZE.height}, 0x333333);
    // The distance runs to the button's left edge: 100 puts a button 100 wide flush with the
    // screen's right edge, and 250 leaves a gap of 50 between the two.
    button.setPosition(
        {Configuration::screenWidth - distanceFromRightEdge, Configuration::screenHeight - BUTTON_SIZE.height});
    // Keeps the label from becoming the mouse's target in place of the button.
    button.setMouseChildren(false);
    button.setButtonMode(true);

    TextField& label = button.addChild(std::make_unique<TextField>());
    label.setSize(BUTTON_SIZE);
    label.setFormat({.color = 0xFFFFFF});
    label.setText(caption);

    _listeners += button.addEventListener(MouseEvent::MOUSE_UP, std::move(onClick));
}

} // namespace quorvane
