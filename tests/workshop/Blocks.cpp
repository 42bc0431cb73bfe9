/*
 * Gives a document without art something to see and tap. Each object gets a block whose colour is
 * computed from its name, so it looks the same in every run. drawAsBlocks also lays the top
 * objects out on a grid, while drawAsIcons leaves items where they are.
 */
#include "workshop/Blocks.h"

#include "core/Configuration.h"

namespace quorvane {
namespace {

constexpr int COLUMNS = 6;
constexpr Point FIRST_CELL{180, 170};
constexpr Size CELL{120, 90};

std::uint32_t colorOf(const std::string& name) {
    std::uint32_t hash = 0;
    for (const char letter : name) {
        // Unsigned arithmetic wraps around, and multiplying at each letter makes their order
        // count.
        hash = (hash + static_cast<std::uint32_t>(letter)) * 2654435761U;
    }
    // Keeps the upper 24 bits, one byte for each colour channel.
    return hash >> 8;
}

} // namespace

void drawAsBlocks(IDocument& document) {
    int cell = 0;
    for (InteractiveSprite* object : document.allObjects) {
        if (object->name() == "background") {
            const Rectangle whole{0, 0, static_cast<double>(Configuration::contentWidth),
                                  static_cast<double>(Configuration::contentHeight)};
            // Every channel of a background stays below 0x80, and those of the blocks lie at 0x80
            // or above, so blocks stand out.
            object->graphics().fillRectangle(whole, colorOf(document.name()) & 0x7F7F7F);
            continue;
        }
        object->graphics().fillRectangle({0, 0, BLOCK.width, BLOCK.height}, colorOf(object->name()) | 0x808080);
        if (object->parent() == &document && !object->name().ends_with("_area")) {
            // The row is taken before the counter moves on. Cell 7 lies in row 1 and column 1, at
            // 300, 260.
            const int row = cell / COLUMNS;
            object->setPosition({FIRST_CELL.x + CELL.width * (cell++ % COLUMNS), FIRST_CELL.y + CELL.height * row});
        }
        if (DisplayObject* area = object->hitArea()) {
            area->setPosition(object->position());
        }
    }
}

void drawAsIcons(IDocument& catalogue) {
    for (InteractiveSprite* item : catalogue.allObjects) {
        item->graphics().fillRectangle({12, 12, 76, 60}, colorOf(item->name()) | 0x808080);
    }
}

} // namespace quorvane
