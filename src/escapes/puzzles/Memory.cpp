// Cards that are turned up two at a time. The cards at the same position of the two halves form a pair.
#include "escapes/Room.h"
#include "util/animation/Duration.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

// The pointer setting doubles as the state of a card: one that takes input is face down, one that
// doesn't is open or found.
class Memory final : public Puzzle {
public:
    Memory(Room& room, const MemoryCards& halfX, const MemoryCards& halfY, Action onSolved,
           const MemoryOptions& options)
        : Puzzle(room, options.predicate), _onSolved(std::move(onSolved)), _hard(options.hard) {
        // Cards go in as X0, Y0, X1, Y1, so partners are neighbours. `solve` relies on that order:
        // each two taps it sends in a row make a pair.
        for (std::size_t pair = 0; pair < halfX.cards.size(); ++pair) {
            for (const MemoryCards* half : {&halfX, &halfY}) {
                addCard({half->cards[pair], Series(options.name, half->pictures[pair]), pair});
            }
        }
    }

private:
    struct Card {
        InteractiveSprite& object;
        Series sides;
        std::size_t pair;
    };

    void addCard(Card newCard) {
        // A deque keeps its elements in place when it grows at the end, so the reference captured
        // by the wirings below stays valid. A vector could move the cards.
        Card& card = _cards.emplace_back(std::move(newCard));
        wire(card.object, [this, &card] { turnUp(card); });
        turnAwayTaps({card.object}, [this] { return _blocked; });
        offerSolver({card.object}, [this] { solve(); });
    }

    void turnUp(Card& card) {
        card.sides.next(room());
        if (_opened == nullptr) {
            _opened = &card;
            // Without this, a second tap on the same card would meet its own pair number and count
            // as a match.
            setPointer({card.object}, false);
        } else if (_opened->pair == card.pair) {
            keepPair(card);
        } else {
            // Only the first card lost its pointer, so only it gets it back. Both then count as
            // face down during the pause, and `_blocked` keeps their taps away.
            setPointer({_opened->object}, true);
            _blocked = true;
            room().delay(Duration::memoryFlip(), [this, &card] { turnBack(card); });
        }
    }

    void keepPair(Card& second) {
        _found.insert(_found.end(), {std::exchange(_opened, nullptr), &second});
        setPointer({second.object}, false);
        if (std::none_of(_cards.begin(), _cards.end(), isFaceDown)) {
            Utility::execute(_onSolved);
        }
    }

    void turnBack(Card& second) {
        std::exchange(_opened, nullptr)->sides.previous(room());
        second.sides.previous(room());
        if (_hard) {
            for (Card* card : std::exchange(_found, {})) {
                setPointer({card->object}, true);
                card->sides.previous(room());
            }
        }
        _blocked = false;
    }

    void solve() {
        // This also covers the pause after a mismatch, since `_opened` is emptied only in
        // `turnBack`.
        if (_opened != nullptr) {
            debugLog("Memory: one card is opened.");
            return;
        }
        for (const Card& card : _cards) {
            if (isFaceDown(card)) {
                sendTap(card.object);
            }
        }
    }

    static bool isFaceDown(const Card& card) { return card.object.mouseEnabled(); }

    Action _onSolved;
    bool _hard;
    /// Pair by pair. The wirings point into it.
    std::deque<Card> _cards;
    // Cards of the matched pairs, kept so that a mismatch in hard mode can turn them back.
    std::vector<Card*> _found;
    Card* _opened = nullptr;
    /// True while two cards that do not match are on show.
    bool _blocked = false;
};

} // namespace

void Room::actionMemory(const MemoryCards& cardsX, const MemoryCards& cardsY, Action onSolved,
                        const MemoryOptions& options) {
    addPuzzle<Memory>(cardsX, cardsY, std::move(onSolved), options);
}

} // namespace quorvane
