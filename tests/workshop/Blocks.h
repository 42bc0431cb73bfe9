// Stands in for art: draws a document's objects as coloured blocks on a grid, so that they have places and can be hit.
#pragma once

#include "escapes/Room.h"

namespace quorvane {

inline constexpr Size BLOCK{100, 64};

/// Hit areas and the children of containers lie on the block of the object that they belong to.
void drawAsBlocks(IDocument& document);
/// Every object at the origin, as an item lies in its slot.
void drawAsIcons(IDocument& catalogue);

template <typename Document>
Document& createBlockScene(Room& room) {
    Document& scene = room.createScene<Document>();
    drawAsBlocks(scene);
    return scene;
}

} // namespace quorvane
