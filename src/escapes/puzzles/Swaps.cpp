// Puzzles whose pieces change places.
#include "escapes/Room.h"
#include "escapes/puzzles/Selection.h"
#include "util/Xorshift.h"
#include "util/animation/Duration.h"
#include "util/animation/Transition.h"

#include <cstdlib>
#include <numeric>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

// The selected piece is named before the tapped one, so the same pair tapped in the other order
// gives a different message.
void announceSwap(Room& room, const InteractiveSprite& selected, const InteractiveSprite& tapped) {
    room.announce(selected.documentName + ".swap." + selected.name() + "." + tapped.name());
}

/// Which piece stands where. Place n is where piece n stood when the board was made.
class Board {
public:
    // Must run while the pieces stand where they belong if placeOf() is to tell right from wrong,
    // since the present positions become the places.
    explicit Board(const Objects& pieces) : _pieces(pieces), _placeOf(pieces.size()) {
        std::iota(_placeOf.begin(), _placeOf.end(), 0);
        for (const InteractiveSprite* piece : pieces) {
            // The hit shape's position is kept apart from the piece's, because put() has to move
            // both.
            _places.push_back({piece->position(), hitShapeOf(*piece).position()});
        }
    }

    std::size_t placeOf(std::size_t piece) const { return _placeOf[piece]; }

    // Entry n of the shuffled list is the piece that goes onto place n, the reverse of _placeOf. A
    // list of {2, 0, 1} puts piece 2 on place 0, piece 0 on place 1 and piece 1 on place 2, which
    // leaves _placeOf as {1, 2, 0}.
    void shuffle(int seed) {
        Xorshift generator(seed);
        const Indices shuffled = Utility::shuffle(_placeOf, [&] { return generator.generatePercent(); });
        for (std::size_t place = 0; place < shuffled.size(); ++place) {
            put(shuffled[place], place);
        }
    }

    void exchange(std::size_t piece, std::size_t other) {
        // Saved first, because the next line overwrites this entry.
        const std::size_t place = _placeOf[piece];
        put(piece, _placeOf[other]);
        put(other, place);
    }

private:
    struct Place {
        Point piece;
        Point hitArea;
    };

    // Takes the position from _places, not from another sprite, so repeated exchanges add up no
    // error. A single call can leave two pieces on one place; callers go on until each place is
    // filled again.
    void put(std::size_t piece, std::size_t place) {
        _placeOf[piece] = place;
        _pieces[piece].setPosition(_places[place].piece);
        if (auto* hitArea = _pieces[piece].hitArea()) {
            hitArea->setPosition(_places[place].hitArea);
        }
    }

    Objects _pieces;
    std::vector<Place> _places;
    Indices _placeOf;
};

/// Shuffled pieces, of which any two can be exchanged. Pieces of one kind may stand on each other's places.
class SwapPuzzle final : public Puzzle {
public:
    // `kinds` needs an entry for each piece, as isInOrder() reads it without a bounds check.
    SwapPuzzle(Room& room, const Objects& pieces, InteractiveSprite& marker, std::vector<int> kinds,
               const SwapOptions& options)
        : Puzzle(room, options.predicate), _pieces(pieces), _kinds(std::move(kinds)), _board(pieces),
          _selection(room, marker), _onComplete(options.onComplete) {
        wireEach(pieces, [this](std::size_t piece) { tap(piece); });
        offerSolver(pieces, [this] { solve(); });
        // Comes after _board has recorded the places, so the solved arrangement is the one the
        // pieces had on entry.
        _board.shuffle(options.seed + room.seed());
    }

private:
    void tap(std::size_t piece) {
        if (!_selection) {
            _selection.pick(piece, _pieces[piece]);
        } else if (_selection.is(piece)) {
            _selection.clear();
        } else {
            exchange(_selection.piece(), piece);
        }
    }

    // The swap is announced before the check for completion, so its message precedes whatever
    // _onComplete does.
    void exchange(std::size_t selected, std::size_t tapped) {
        _board.exchange(selected, tapped);
        announceSwap(room(), _pieces[selected], _pieces[tapped]);
        _selection.clear();
        if (isInOrder()) {
            finish(_pieces);
            Utility::execute(_onComplete);
        }
    }

    bool isInOrder() const {
        for (std::size_t piece = 0; piece < _pieces.size(); ++piece) {
            // Compares the piece's kind with that of the piece whose place it occupies. With kinds
            // {0, 0, 1}, pieces 0 and 1 may trade places and still count as solved, but piece 2 on
            // place 0 does not.
            if (_kinds[piece] != _kinds[_board.placeOf(piece)]) {
                return false;
            }
        }
        return true;
    }

    /// One pass, which may leave a few pieces for the next right click.
    void solve() {
        // A piece still selected would be exchanged by the first tap below, so a second tap on it
        // drops the selection.
        if (_selection) {
            sendTap(_pieces[_selection.piece()]);
        }
        for (std::size_t piece = 0; piece < _pieces.size(); ++piece) {
            // `owner` is the piece whose own place `piece` occupies, and the exchange sends it
            // home. From _placeOf {1, 2, 0}, exchanging 1 and 0 gives {2, 1, 0}; pieces 1 and 2
            // then fail the test, and the next pass exchanges 2 and 0.
            if (const std::size_t owner = _board.placeOf(piece); owner > piece) {
                tapInOrder(_pieces, {owner, piece});
            }
        }
    }

    Objects _pieces;
    // Entry n is both the kind of piece n and the kind wanted on place n.
    std::vector<int> _kinds;
    Board _board;
    Selection _selection;
    Action _onComplete;
};

/// A grid of tiles, of which the selected one slides into an empty cell beside it.
class SlidingPuzzle final : public Puzzle {
public:
    SlidingPuzzle(Room& room, const Objects& pieces, SlidingGrid grid, InteractiveSprite& marker,
                  const UseOptions& options)
        : Puzzle(room, options.predicate), _pieces(pieces), _grid(std::move(grid)), _cellOf(pieces.size()),
          _marker(marker), _selection(room, marker), _onComplete(options.onComplete) {
        // Piece n starts in cell n, so the pieces must be listed row by row. Empty cells count as
        // pieces too.
        std::iota(_cellOf.begin(), _cellOf.end(), 0);
        wireEach(pieces, [this](std::size_t piece) { tap(piece); });
    }

private:
    void tap(std::size_t piece) {
        if (_selection.is(piece)) {
            _selection.clear();
        } else if (_grid.startTable[piece] != SlidingGrid::EMPTY) {
            // The marker belongs where the tile comes to rest, also when the tile is still on its way.
            Transition::stop(_pieces[piece]);
            Transition::stop(_marker);
            _selection.pick(piece, _pieces[piece]);
        } else if (_selection && areNeighbours(_cellOf[_selection.piece()], _cellOf[piece])) {
            // The selection is a real tile here, since empty cells are never picked. It stays
            // selected after the slide, so it can be moved on with one more tap.
            slide(_selection.piece(), piece);
        }
    }

    bool areNeighbours(std::size_t cell, std::size_t other) const {
        const auto apart = [](std::size_t one, std::size_t two) { return one > two ? one - two : two - one; };
        const std::size_t width = _grid.lineElementCount;
        // Rows and columns are compared apart, because consecutive numbers can lie on different
        // rows. With a width of 3, cells 2 and 3 differ by 2 columns and 1 row, so they are no
        // neighbours; cells 1 and 4 differ by one row and are.
        return apart(cell % width, other % width) + apart(cell / width, other / width) == 1;
    }

    void slide(std::size_t tile, std::size_t gap) {
        // The cells change at once, while the sprites are still moving, so later taps and
        // isInOrder() go by the new arrangement.
        std::swap(_cellOf[tile], _cellOf[gap]);
        animateSlide(_pieces[tile], _pieces[gap]);
        announceSwap(room(), _pieces[tile], _pieces[gap]);
        if (isInOrder()) {
            _selection.clear();
            finish(_pieces);
            Utility::execute(_onComplete);
        }
    }

    void animateSlide(InteractiveSprite& tile, InteractiveSprite& gap) {
        // Earlier moves are stopped before the positions are read, so that none goes on shifting a
        // sprite once `from` and `to` are taken.
        Transition::stop(tile);
        Transition::stop(gap);
        Transition::stop(_marker);
        const Point from = tile.position();
        const Point to = gap.position();
        moveTo(tile, to);
        moveTo(gap, from);
        // The marker may have another parent than the pieces, so the target is converted to its
        // coordinates.
        moveTo(_marker, convert(to, *gap.parent(), *_marker.parent()));
        // Hit areas trade places without animation. If either piece lacks one, both stay as they
        // are.
        if (tile.hitArea() != nullptr && gap.hitArea() != nullptr) {
            const Point tileArea = tile.hitArea()->position();
            tile.hitArea()->setPosition(gap.hitArea()->position());
            gap.hitArea()->setPosition(tileArea);
        }
    }

    static void moveTo(InteractiveSprite& object, Point position) {
        Transition::to(object, Duration::puzzleSwap(), {.x = position.x, .y = position.y});
    }

    bool isInOrder() const {
        for (std::size_t piece = 0; piece < _pieces.size(); ++piece) {
            // The wanted value belongs to the cell, the actual one travels with the piece. After
            // one slide from start {5, EMPTY}, _cellOf is {1, 0}, which satisfies a solution of
            // {EMPTY, 5}.
            const int wanted = _grid.solutionTable[_cellOf[piece]];
            if (wanted != SlidingGrid::ANYTHING && wanted != _grid.startTable[piece]) {
                return false;
            }
        }
        return true;
    }

    Objects _pieces;
    SlidingGrid _grid;
    Indices _cellOf;
    InteractiveSprite& _marker;
    Selection _selection;
    Action _onComplete;
};

} // namespace

void Room::actionSwapInteraction(const Objects& elements, InteractiveSprite& marker, const SwapOptions& options) {
    // A kind of its own for each piece means that it fits only its own place.
    std::vector<int> allDifferent(elements.size());
    std::iota(allDifferent.begin(), allDifferent.end(), 0);
    actionSwapInteractionPattern(elements, marker, allDifferent, options);
}

void Room::actionSwapInteractionPattern(const Objects& elements, InteractiveSprite& marker,
                                        const std::vector<int>& correctTable, const SwapOptions& options) {
    addPuzzle<SwapPuzzle>(elements, marker, correctTable, options);
}

Action Room::actionShuffle(const Objects& elements, const ShuffleOptions& options) const {
    // The seed is fixed now, but the board is made when the action runs, so the pieces are
    // shuffled among the positions they have at that moment.
    return when(options.predicate, [elements, seed = options.seed + _roomSeed] { Board(elements).shuffle(seed); });
}

void Room::actionSwapInteractionAdjecent(const Objects& elements, const SlidingGrid& grid, InteractiveSprite& marker,
                                         const UseOptions& options) {
    addPuzzle<SlidingPuzzle>(elements, grid, marker, options);
}

} // namespace quorvane
