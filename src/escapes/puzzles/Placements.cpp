// Puzzles in which things are put in their places: inventory items on spots, parts on a pile, pieces on a board.
#include "escapes/Room.h"
#include "escapes/puzzles/Selection.h"
#include "util/animation/Transition.h"

#include <algorithm>
#include <utility>

namespace quorvane {
namespace {

/// Spots that each take any one of the items, and give it back when tapped again.
class Exchange final : public Puzzle {
public:
    // `pictures` has a row for each spot and, within it, a picture for each item in the order of
    // `items`. The pictures on show are the only record of what lies where.
    Exchange(Room& room, const Objects& spots, SpriteLists pictures, Objects items, Action onComplete,
             Predicate predicate)
        : Puzzle(room, std::move(predicate)), _pictures(std::move(pictures)), _items(std::move(items)),
          _onComplete(std::move(onComplete)) {
        wireEach(spots, [this](std::size_t spot) { tap(_pictures[spot]); });
    }

private:
    void tap(const SpriteList& spot) {
        Inventory& inventory = room().inventory();
        // Settled before the loop, so that one tap either takes back or puts down. If item 0 lies
        // here while item 1 is selected, the tap returns item 0 and leaves the spot empty; item 1
        // needs a second tap.
        const bool isEmpty = std::none_of(spot.begin(), spot.end(), isShown);
        for (std::size_t item = 0; item < _items.size(); ++item) {
            if (spot[item]->enabled()) {
                hide(*spot[item]);
                inventory.addItem(_items[item]);
            } else if (isEmpty && inventory.selectedItem() == &_items[item]) {
                inventory.removeItem(_items[item]);
                show(*spot[item]);
            }
        }
        // Tested after taking back as well as after putting down, because the solution may want a
        // spot left empty.
        if (showsSolution(_pictures)) {
            finish();
            Utility::execute(_onComplete);
        }
    }

    SpriteLists _pictures;
    Objects _items;
    Action _onComplete;
};

/// Parts that are stacked one by one. The first of the list belongs on top, the last at the bottom.
class Pile final : public Puzzle {
public:
    // A part and its picture on the pile share an index.
    Pile(Room& room, const Objects& parts, Objects pictures, InteractiveSprite& area, InteractiveSprite& marker,
         const UseOptions& options)
        : Puzzle(room, options.predicate), _parts(parts), _pictures(std::move(pictures)), _area(area),
          _selection(room, marker), _onComplete(options.onComplete) {
        wireEach(parts, [this](std::size_t part) { _selection.toggle(part, _parts[part]); });
        // The area has two meanings: with a part picked it receives that part, otherwise it gives
        // back the topmost one.
        wire(area, [this] { _selection ? putOn(_selection.piece()) : takeTopOff(); });
        offerSolver(parts, [this] { solve(); });
        offerSolver({area}, [this] { solve(); });
    }

private:
    void putOn(std::size_t part) {
        // The size before the push is the new part's height: the first part goes to child index 0,
        // the second to 1.
        drawAt(part, _stacked.size());
        _stacked.push_back(part);
        show(_pictures[part]);
        hide(_parts[part]);
        _selection.clear();
        // Read from the top down, the indices must rise. Three parts are right when `_stacked` is
        // 2, 1, 0. A pile that is full but in the wrong order stays open, and the player can take
        // it apart again.
        if (_stacked.size() == _parts.size() && std::is_sorted(_stacked.rbegin(), _stacked.rend())) {
            finish();
            complete();
        }
    }

    // The part taken off returns to its place beside the pile without being picked. On an empty
    // pile the tap does nothing.
    void takeTopOff() {
        if (_stacked.empty()) {
            return;
        }
        const std::size_t part = _stacked.back();
        _stacked.pop_back();
        show(_parts[part]);
        hide(_pictures[part]);
    }

    // Child order within the parent decides which picture covers which, so it has to follow the
    // order of stacking.
    void drawAt(std::size_t part, std::size_t height) const {
        _pictures[part].parent()->addChildAt(_pictures[part], height);
    }

    void complete() const {
        setPointer(_parts, false);
        setPointer(_pictures, false);
        setPointer({_area}, false);
        Utility::execute(_onComplete);
    }

    void solve() {
        _selection.clear();
        hideAll(_parts);
        showAll(_pictures);
        for (std::size_t height = 0; height < _parts.size(); ++height) {
            // With three parts, height 0 gets part 2, height 1 part 1 and height 2 part 0, the
            // same order that `putOn` accepts.
            drawAt(_parts.size() - 1 - height, height);
        }
        complete();
    }

    Objects _parts;
    Objects _pictures;
    InteractiveSprite& _area;
    Selection _selection;
    Action _onComplete;
    /// From the bottom up.
    Indices _stacked;
};

/// Pieces that are judged only once all are placed; one wrong piece sends them all back. Each row of pictures shows
/// what may lie in one place: on one of several spots, or at one step on a single spot.
class Placement final : public Puzzle {
public:
    // Decides what the first index into the pictures means: the spot that was tapped, or the
    // number of pieces placed so far.
    enum class Rows { OneToASpot, OneToAStep };

    Placement(Room& room, const Objects& pieces, const Objects& spots, SpriteLists pictures, Rows rows,
              InteractiveSprite& marker, const PlacementOptions& options)
        : Puzzle(room, options.predicate), _pieces(pieces), _spots(spots), _pictures(std::move(pictures)), _rows(rows),
          _selection(room, marker), _options(options) {
        wireEach(pieces, [this](std::size_t piece) { _selection.toggle(piece, _pieces[piece]); });
        wireEach(spots, [this](std::size_t spot) { placeOn(spot); });
    }

private:
    void placeOn(std::size_t spot) {
        if (!_selection) {
            return;
        }
        // Copied out first, because the selection is emptied below while the index is still
        // needed.
        const std::size_t piece = _selection.piece();
        // `_placed` must not have been raised yet. In a sequence the third piece finds it at 2 and
        // so shows its picture from row 2.
        show(*_pictures[_rows == Rows::OneToASpot ? spot : _placed][piece], _options.animate);
        // Announced for each piece put down, right or wrong, since the judgement comes later.
        room().announce(_pieces[piece].name() + ".placed");
        hide(_pieces[piece]);
        _selection.clear(_options.animate);
        // A taken spot disappears so that it can't receive a second piece. The single spot of a
        // sequence has to stay for the next step.
        if (_rows == Rows::OneToASpot) {
            hide(_spots[spot], AT_ONCE);
        }
        // With three pieces, the first two placements stop here at 1 and 2, and the third goes on
        // to be judged.
        if (++_placed < _pieces.size()) {
            return;
        }
        if (showsWrongPiece()) {
            startOver();
            return;
        }
        finish(_pieces);
        setPointer(_spots, false);
        Utility::execute(_options.onComplete);
    }

    // Looking for wrong pictures on show is enough here, as it runs only once all pieces are down.
    // Unlike `showsSolution`, it doesn't ask whether a correct picture is still hidden.
    bool showsWrongPiece() const {
        const auto isWrong = [](const InteractiveSprite* picture) { return picture->enabled() && !picture->isCorrect; };
        return std::any_of(_pictures.begin(), _pictures.end(),
                           [&](const SpriteList& row) { return std::any_of(row.begin(), row.end(), isWrong); });
    }

    void startOver() {
        for (InteractiveSprite* piece : _pieces) {
            // A piece shown at once while it still fades out would end up transparent.
            Transition::stop(*piece);
            show(*piece, _options.animate);
        }
        showAll(_spots, AT_ONCE);
        for (const SpriteList& row : _pictures) {
            hideAll(row, _options.animate);
        }
        // Begins the count again, which in a sequence also leads back to the first row of
        // pictures.
        _placed = 0;
    }

    Objects _pieces;
    Objects _spots;
    SpriteLists _pictures;
    Rows _rows;
    Selection _selection;
    PlacementOptions _options;
    std::size_t _placed = 0;
};

} // namespace

void Room::actionExchangePuzzle(const Objects& spots, const SpriteLists& individualElements,
                                const Objects& itemCollection, Action onComplete, Predicate predicate) {
    addPuzzle<Exchange>(spots, individualElements, itemCollection, std::move(onComplete), std::move(predicate));
}

void Room::actionPile(const Objects& surroundingParts, const Objects& partsOnPile, InteractiveSprite& pileArea,
                      InteractiveSprite& marker, const UseOptions& options) {
    addPuzzle<Pile>(surroundingParts, partsOnPile, pileArea, marker, options);
}

void Room::actionPutBackPieces(const Objects& pieces, const Objects& spots, const SpriteLists& placedPieces,
                               InteractiveSprite& marker, const PlacementOptions& options) {
    addPuzzle<Placement>(pieces, spots, placedPieces, Placement::Rows::OneToASpot, marker, options);
}

// The only spot is wrapped in a list of one, so the tapped index is 0 each time and the row has to
// come from the step.
void Room::actionPutSequence(const Objects& pieces, InteractiveSprite& spot, const SpriteLists& placedPieces,
                             InteractiveSprite& marker, const PlacementOptions& options) {
    addPuzzle<Placement>(pieces, Objects{spot}, placedPieces, Placement::Rows::OneToAStep, marker, options);
}

} // namespace quorvane
