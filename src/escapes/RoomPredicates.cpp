// The conditions that a level script can put on a wiring or an action.
#include "escapes/Room.h"

namespace quorvane {

// This spends the item: when the predicate holds, the item has left the inventory. Use
// `predicateItemMultiUse` for an item that should stay.
Predicate Room::predicateItem(InteractiveSprite& item) {
    return predicateAnyOfItems({item});
}

Predicate Room::predicateItemMultiUse(InteractiveSprite& item) {
    return [this, &item] { return _inventory->selectedItem() == &item; };
}

// Asking has an effect, since a matching selected item is removed on the spot. In `predicateAnd`,
// put this last: placed earlier, it would use up the item even if a later condition then failed.
Predicate Room::predicateAnyOfItems(Objects items) {
    return [this, items = std::move(items)] {
        InteractiveSprite* selected = _inventory->selectedItem();
        if (!items.contains(selected)) {
            return false;
        }
        _inventory->removeItem(*selected);
        return true;
    };
}

// This holds with empty hands too, as long as the set has no null entry, and it leaves the
// inventory alone.
Predicate Room::predicateNoneOfItems(Objects items) {
    return [this, items = std::move(items)] { return !items.contains(_inventory->selectedItem()); };
}

Predicate Room::predicateNotItem(InteractiveSprite& item) {
    return predicateNoneOfItems({item});
}

Predicate Room::predicateInInventory(InteractiveSprite& item) {
    return [this, &item] { return _inventory->hasItem(item); };
}

Predicate Room::predicateNotInInventory(InteractiveSprite& item) {
    return std::not_fn(predicateInInventory(item));
}

Predicate Room::predicateEnabled(const IFlippable& target) {
    return [&target] { return target.enabled(); };
}

Predicate Room::predicateDisabled(const IFlippable& target) {
    return std::not_fn(predicateEnabled(target));
}

Predicate Room::predicateCorrect(const InteractiveSprite& element) {
    return [&element] { return element.isCorrect; };
}

Predicate Room::predicateSeriesSelection(const Series& series, const InteractiveSprite& selection) {
    return [&series, &selection] { return series.selected() == &selection; };
}

// The factory is called once per element while the wiring is built; the predicates it returns are
// asked later, in the order of the elements.
Predicate Room::predicateMultiple(const Objects& elements,
                                  const std::function<Predicate(InteractiveSprite&)>& predicate) {
    std::vector<Predicate> predicates;
    for (InteractiveSprite* element : elements) {
        predicates.push_back(predicate(*element));
    }
    return predicateAnd(std::move(predicates));
}

// Asking stops at the first predicate that fails, so the order decides which side effects happen.
// An empty list holds.
Predicate Room::predicateAnd(std::vector<Predicate> predicates) {
    return [predicates = std::move(predicates)] { return std::ranges::all_of(predicates, evaluatePredicate); };
}

} // namespace quorvane
