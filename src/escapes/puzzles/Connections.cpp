// Sources that are linked to destinations, one to one. The document holds a picture for every possible link, a row to
// a source, and marks the right ones as correct.
#include "escapes/Room.h"
#include "escapes/puzzles/Selection.h"

#include <algorithm>
#include <utility>

namespace quorvane {
namespace {

// Numbers the parts in one sequence, sources first: with 3 sources, part 1 is a source and part 4
// is destination 4 - 3 = 1. This needs exactly one row of links to a source. A first tap picks a
// part; a second one links it to another part or drops the pick.
class Connections final : public Puzzle {
public:
    Connections(Room& room, const Objects& sources, const Objects& destinations, SpriteLists links,
                InteractiveSprite& marker, const UseOptions& options)
        : Puzzle(room, options.predicate), _parts(sources.begin(), sources.end()), _links(std::move(links)),
          _selection(room, marker), _onComplete(options.onComplete) {
        _parts.insert(_parts.end(), destinations.begin(), destinations.end());
        wireEach(_parts, [this](std::size_t part) { tap(part); });
        offerSolver(_parts, [] { debugLog("NOTE(Zelmar): debug solve connection puzzle not implemented yet."); });
    }

private:
    bool isSource(std::size_t part) const { return part < _links.size(); }

    void tap(std::size_t part) {
        if (_selection.is(part)) {
            _selection.clear();
        } else if (_selection) {
            connect(part, _selection.piece());
        } else if (!unlink(part)) {
            // Reached by a part without a link. A linked one loses its link in unlink above and
            // needs another tap to be picked.
            _selection.pick(part, hitShapeOf(*_parts[part]));
        }
    }

    void connect(std::size_t tapped, std::size_t selected) {
        // Both old links go first, which keeps the links one to one. Two sources or two
        // destinations come through here too, and are left without links.
        unlink(tapped);
        unlink(selected);
        if (isSource(tapped) != isSource(selected)) {
            // Sources have the lower numbers, so min is the row: for parts 4 and 1 with 3 sources,
            // this shows _links[1][4 - 3].
            show(*_links[std::min(tapped, selected)][std::max(tapped, selected) - _links.size()]);
        }
        _selection.clear();
        if (showsSolution(_links)) {
            finish(_parts);
            Utility::execute(_onComplete);
        }
    }

    /// Tells whether the part had a link.
    bool unlink(std::size_t part) {
        bool wasLinked = false;
        for (std::size_t source = 0; source < _links.size(); ++source) {
            const SpriteList& row = _links[source];
            // A source looks for a shown picture in its own row, a destination at its column in
            // every row. Hiding the whole row is enough, as connect gives a source one link at
            // most.
            if (isSource(part) ? source == part && std::any_of(row.begin(), row.end(), isShown)
                               : row[part - _links.size()]->enabled()) {
                hideAll(row);
                wasLinked = true;
            }
        }
        return wasLinked;
    }

    /// The sources, then the destinations.
    SpriteList _parts;
    SpriteLists _links;
    Selection _selection;
    Action _onComplete;
};

} // namespace

void Room::actionConnectionInteraction(const Objects& sources, const Objects& destinations,
                                       const SpriteLists& connections, InteractiveSprite& marker,
                                       const UseOptions& options) {
    addPuzzle<Connections>(sources, destinations, connections, marker, options);
}

} // namespace quorvane
