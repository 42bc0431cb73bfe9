// Puzzles in which each tap uncovers one more thing.
#include "escapes/Room.h"
#include "util/Assert.h"

#include <algorithm>
#include <utility>

namespace quorvane {
namespace {

/// Each tap on the target shows the next piece.
class Expand final : public Puzzle {
public:
    // Pieces appear in list order, and `_shown` is both their count and the index of the next one.
    Expand(Room& room, InteractiveSprite& target, Objects pieces, const UseOptions& options)
        : Puzzle(room, options.predicate), _target(target), _pieces(std::move(pieces)),
          _onComplete(options.onComplete) {
        wire(target, [this] { grow(); });
        offerSolver({target}, [this] { solve(); });
    }

private:
    bool isGrown() const { return _shown == _pieces.size(); }

    void grow() {
        // Keeps the index below within the list and the completion from running twice. With no
        // pieces at all, the puzzle counts as grown from the start and a tap does nothing.
        if (isGrown()) {
            return;
        }
        show(_pieces[_shown++]);
        if (isGrown()) {
            hide(_target);
            Utility::execute(_onComplete);
        }
    }

    // Ends because each call raises `_shown` by one; the last call also hides the target and
    // completes the puzzle.
    void solve() {
        while (!isGrown()) {
            grow();
        }
    }

    InteractiveSprite& _target;
    Objects _pieces;
    Action _onComplete;
    std::size_t _shown = 0;
};

/// Each spot gives way to its marker.
class SpotDifference final : public Puzzle {
public:
    // A spot and its marker share an index.
    SpotDifference(Room& room, const Objects& spots, Objects markers, const UseOptions& options)
        : Puzzle(room, options.predicate), _spots(spots), _markers(std::move(markers)),
          _onComplete(options.onComplete) {
        wireEach(spots, [this](std::size_t spot) { mark(spot); });
        offerSolver(spots, [this] { solve(); });
    }

private:
    void mark(std::size_t spot) {
        hide(_spots[spot]);
        show(_markers[spot]);
        // The spots themselves are the record of progress, so they can be found in any order, and
        // one that is hidden already counts as found.
        if (std::none_of(_spots.begin(), _spots.end(), isShown)) {
            Utility::execute(_onComplete);
        }
    }

    void solve() const {
        for (InteractiveSprite* spot : _spots) {
            sendTap(*spot);
        }
    }

    Objects _spots;
    Objects _markers;
    Action _onComplete;
};

/// Each tap takes a layer off, and the tap on the last brings them all back.
class Layers final : public Puzzle {
public:
    // Has no solved state: it never calls `finish`, so the layers can be peeled again and again.
    Layers(Room& room, Objects layers, InteractiveSprite& area, Predicate predicate)
        : Puzzle(room, std::move(predicate)), _layers(std::move(layers)) {
        wire(area, [this] { peel(); });
    }

private:
    void peel() {
        // The first layer still on show is the top one, so the list must run from the top down.
        const auto top = std::find_if(_layers.begin(), _layers.end(), isShown);
        if (top != _layers.end()) {
            hide(**top);
        }
        // Checked in the same tap that hides the last layer. With three layers, taps one and two
        // remove the first two, and tap three removes the last and shows all three again. The list
        // must not be empty, as `size() - 1` would wrap around.
        if (!_layers[_layers.size() - 1].enabled()) {
            showAll(_layers);
        }
    }

    Objects _layers;
};

} // namespace

void Room::actionExpand(InteractiveSprite& target, const Objects& pieces, const UseOptions& options) {
    addPuzzle<Expand>(target, pieces, options);
}

void Room::actionSpotDifference(const Objects& spots, const Objects& markers, const UseOptions& options) {
    Assert(spots.size() == markers.size(), "spots.length != markers.length");
    addPuzzle<SpotDifference>(spots, markers, options);
}

void Room::actionListLayers(const Objects& layers, InteractiveSprite& area, Predicate predicate) {
    addPuzzle<Layers>(layers, area, std::move(predicate));
}

} // namespace quorvane
