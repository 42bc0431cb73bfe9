// Diamonds: things to collect that a level may hide beside its way.
#include "escapes/Room.h"
#include "escapes/events/DiamondFoundEvent.h"

namespace quorvane {

// The listener hides the target when the diamond is remembered by another way than a tap, as in
// `markDiamondAsFound`. A tap hides the target first, then reports the diamond, then runs
// `onComplete`. The predicate guards only the tap.
void Room::actionDiamond(int id, InteractiveSprite& target, const UseOptions& options) {
    actionDiamondWasFoundBefore(id, actionDisable({target}));
    actionRemove(target, actionMultiple({actionDiamondFound(id, target), options.onComplete}), options.predicate);
}

void Room::actionDiamondWasFoundBefore(int id, Action onFound) {
    _foundListeners.emplace(id, std::move(onFound));
}

Action Room::actionDiamondFound(int id, Optional<InteractiveSprite> target) {
    return [this, id, target] {
        if (!wasDiamondFound(id)) {
            dispatchEvent(DiamondFoundEvent(id, target ? std::optional(globalMiddleOf(*target)) : std::nullopt));
            rememberDiamond(id);
        }
    };
}

// Unlike `actionDiamondFound`, this dispatches no event, and the listeners run with sounds
// disabled.
void Room::markDiamondAsFound(int id) {
    if (!wasDiamondFound(id)) {
        _soundsDisabled = true;
        rememberDiamond(id);
        _soundsDisabled = false;
    }
}

void Room::rememberDiamond(int id) {
    const auto [first, last] = _foundListeners.equal_range(id);
    std::for_each(first, last, [](const auto& listener) { Utility::execute(listener.second); });
    _found.insert(id);
}

} // namespace quorvane
