/*
 * Finds a point where a tap reaches a given object and not something lying over it. findPatch()
 * looks for a square of the wanted side in which every sampled point hits the target, first in the
 * middle of its bounds and then everywhere, and returns the square's centre. findFrontmost()
 * searches the display tree for an object by name.
 */
#include "playthrough/Aim.h"

#include "runtime/display/HitTest.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace quorvane::playthrough {
namespace {

/// How many points along a patch's side are tried.
constexpr int SAMPLES = 15;

/// Tries a grid of points row by row, keeping for each the largest square of hits that ends at it.
std::optional<Point> firstPatch(DisplayObject& root, const InteractiveObject& target, const Rectangle& region,
                                double side) {
    constexpr double ROUNDING = 1e-6;
    const double pitch = side / SAMPLES;
    // Without the allowance, a region exactly one side wide could divide to 14.999… and be cut to
    // 14 columns, too few for any patch.
    const auto columns = static_cast<std::size_t>(region.width / pitch + ROUNDING);
    const auto rows = static_cast<std::size_t>(region.height / pitch + ROUNDING);

    // Column 0 is never written and stays 0, as does the row above the first, so squares at the
    // edge need no special case.
    std::vector<int> above(columns + 1);
    std::vector<int> current(columns + 1);
    for (std::size_t row = 1; row <= rows; ++row) {
        for (std::size_t column = 1; column <= columns; ++column) {
            const Point corner{region.x + column * pitch, region.y + row * pitch};
            // The sample is the middle of the cell that ends at the corner.
            const bool isHit = findTapTarget(root, {corner.x - pitch / 2, corner.y - pitch / 2}) == &target;
            // A square can be one larger than the smallest of those ending to the left, above and
            // diagonally: neighbours of 2, 3 and 2 give 3. A miss resets it to 0.
            current[column] = isHit ? 1 + std::min({current[column - 1], above[column - 1], above[column]}) : 0;
            if (current[column] == SAMPLES) {
                // The square ends at the corner, so its centre lies half a side back in both
                // directions.
                return Point{corner.x - side / 2, corner.y - side / 2};
            }
        }
        above.swap(current);
    }
    return std::nullopt;
}

} // namespace

Rectangle hitBounds(const InteractiveObject& object) {
    return object.hitArea() ? object.hitArea()->globalBounds() : object.globalBounds();
}

std::optional<Point> findPatch(DisplayObject& root, const InteractiveObject& target, const Rectangle& within,
                               double side) {
    const Rectangle region = hitBounds(target).intersected(within);
    if (region.isEmpty()) {
        return std::nullopt;
    }

    // A player aims at the middle, and it is nearly always free.
    const Rectangle middle{region.center().x - side / 2, region.center().y - side / 2, side, side};
    // If the region cuts the middle square short, fewer than 15 rows or columns remain and this
    // search finds nothing.
    if (const auto patch = firstPatch(root, target, middle.intersected(region), side)) {
        return patch;
    }
    return firstPatch(root, target, region, side);
}

DisplayObject* findFrontmost(DisplayObject& root, const std::string& name) {
    if (!root.visible()) {
        return nullptr;
    }
    const auto children = root.children();
    // Children are searched from last to first and before the object itself, so the match nearest
    // the front wins. Counting down inside the condition ends the loop at 0 without wrapping the
    // unsigned index into the body.
    for (std::size_t index = children.size(); index-- > 0;) {
        if (DisplayObject* found = findFrontmost(*children[index], name)) {
            return found;
        }
    }
    return root.name() == name ? &root : nullptr;
}

} // namespace quorvane::playthrough
