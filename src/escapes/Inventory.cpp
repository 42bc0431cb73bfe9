/*
 * Keeps the items that the player holds in a column of slots, one of them selected at most. A tap
 * on an item goes through the selection, which may combine it with the item selected before, or
 * run a trigger. Adding, removing and selecting all end in laying out the column anew, and changes
 * are announced as gameplay events once the state is settled. `_items` holds the order on screen,
 * while `_slots` also keeps the slots of removed items for their return.
 */
#include "escapes/Inventory.h"

#include "core/Configuration.h"
#include "escapes/events/GameplayEvent.h"
#include "escapes/events/InventoryEvent.h"
#include "generated/screens/engine.h"
#include "runtime/Log.h"
#include "runtime/display/Snapshot.h"
#include "util/Utility.h"
#include "util/animation/Duration.h"
#include "util/animation/Transition.h"

#include <algorithm>
#include <utility>

namespace quorvane {
namespace {

constexpr double FLASH_BRIGHTNESS = 1.5;

void flash(InteractiveSprite& item) {
    // An item from the scene has been invisible until now.
    item.setAlpha(1);
    Sprite& glow = item.addChild(snapshot(item));
    glow.setFilters({ColorMatrixFilter::brightness(FLASH_BRIGHTNESS)});
    glow.setBlendMode(BlendMode::Add);
    glow.setAlpha(0);
    Transition::blink(glow, Duration::itemPickupBlink(), {.alpha = 1}, 1, [&glow] { glow.removeFromParent(); });
}

void logMissingItem() {
    debugLog("removeItem(item). Item doesn't exist.");
}

} // namespace

bool Inventory::Combination::checkCombination(const InteractiveSprite* first, const InteractiveSprite* second) const {
    // A recipe of one item is met as soon as that item is selected, whatever was selected before.
    if (itemB == nullptr) {
        return first == itemA;
    }
    return (first == itemA && second == itemB) || (first == itemB && second == itemA);
}

Inventory::Inventory() : _view(std::make_unique<InventoryView>()) {
    setName("#inventory");
    // The container itself takes no taps, but the items in it do.
    _view->container.setMouseEnabled(false);
    _view->container.setMouseChildren(true);
    addChild(*_view);
}

Inventory::~Inventory() = default;

void Inventory::addItem(InteractiveSprite& item, Arrival arrival) {
    if (hasItem(item)) {
        debugLog("addItem(item). Item is already there:", item.name());
        return;
    }
    Slot& slot = _slots[&item];
    slot.sprite.setName("#item");
    slot.sprite.addChild(item);
    _view->container.addChild(slot.sprite);
    item.setMouseChildren(false);
    item.setHitArea(&slot.sprite);
    slot.tapListener = item.addEventListener(MouseEvent::MOUSE_UP, [this, &item] { onTap(item); });

    Transition::apply(item, {.alpha = 0});
    // A slot outlives the removal of its item. Without this, an item that comes back quickly could
    // still be flashed by the timer of its earlier arrival.
    slot.arrivalTimer.cancel();
    // From the scene, the item stays hidden for the pickup time and then appears with the flash;
    // otherwise it fades in over that time.
    if (arrival == Arrival::FromScene) {
        slot.arrivalTimer = Transition::delay(Duration::itemPickup(), [&item] { flash(item); });
    } else {
        Transition::to(item, Duration::itemPickup(), {.alpha = 1}, [&item] { flash(item); });
    }

    _items.push_back(&item);
    arrange();
    announce("add." + item.name());
}

void Inventory::removeItem(InteractiveSprite& item) {
    if (!hasItem(item)) {
        logMissingItem();
        return;
    }
    // Deselecting comes first, so that a trigger is deactivated while its item is still held.
    if (&item == _selectedItem) {
        setSelectedItem(nullptr);
    }
    Slot& slot = _slots.at(&item);
    slot.tapListener.cancel();
    slot.sprite.removeFromParent();
    std::erase(_items, &item);
    arrange();
    announce("remove." + item.name());
}

bool Inventory::hasItem(const InteractiveSprite& item) const {
    return std::ranges::find(_items, &item) != _items.end();
}

void Inventory::setSelectedItem(InteractiveSprite* item) {
    // Selecting the selected item again deselects it.
    const InteractiveSprite* before = std::exchange(_selectedItem, item == _selectedItem ? nullptr : item);
    // The first recipe defined that fits wins, and a recipe goes before any trigger. With nothing
    // selected none fits, so the call from `removeItem` can't start another combination.
    const auto combination = std::ranges::find_if(
        _combinations, [&](const Combination& candidate) { return candidate.checkCombination(_selectedItem, before); });
    if (combination != _combinations.end()) {
        combine(*combination);
        _selectedItem = nullptr;
    } else if (_triggers.contains(_selectedItem)) {
        Utility::execute(_triggers.at(_selectedItem).activate);
    } else if (_triggers.contains(before)) {
        Utility::execute(_triggers.at(before).deactivate);
    }
    arrange();
}

void Inventory::defineCombination(InteractiveSprite& itemA, Optional<InteractiveSprite> itemB,
                                  InteractiveSprite& resultItem, Action callback) {
    _combinations.push_back({&itemA, itemB.get(), &resultItem, std::move(callback)});
}

void Inventory::defineTrigger(const InteractiveSprite& item, Action activate, Action deactivate) {
    // The first trigger defined for an item stands; later ones are ignored.
    _triggers.try_emplace(&item, Trigger{std::move(activate), std::move(deactivate)});
}

void Inventory::onTap(InteractiveSprite& item) {
    dispatchEvent(InventoryEvent(item));
    const InteractiveSprite* before = _selectedItem;
    setSelectedItem(&item);
    // After a combination nothing is selected, so if the key was selected and the rod tapped,
    // `deselect.key` follows the announcements of the removals and the result.
    if (before != nullptr && _selectedItem != nullptr) {
        announce("swap." + before->name() + "." + _selectedItem->name());
    } else if (before != nullptr) {
        announce("deselect." + before->name());
    } else if (_selectedItem != nullptr) {
        announce("select." + _selectedItem->name());
    }
}

void Inventory::combine(const Combination& combination) {
    removeItem(*combination.itemA);
    if (combination.itemB != nullptr) {
        removeItem(*combination.itemB);
    } else {
        logMissingItem();
    }
    // If the result is already held, nothing is added, but the callback still runs.
    addItem(*combination.result, Arrival::FadingIn);
    Utility::execute(combination.callback);
}

void Inventory::arrange() {
    for (std::size_t position = 0; position < _items.size(); ++position) {
        // With the default sizes the tops are 119, 203, 287 and so on, and a removal closes the
        // gap.
        const int top = Configuration::itemStartOffset + static_cast<int>(position) * Configuration::itemHeight;
        _slots.at(_items[position]).sprite.setY(top);
    }
    for (std::size_t position = 0; position < _view->selectedItemBackgroundCollection.size(); ++position) {
        // Markers beyond the last item go dark. The foregrounds are indexed by the same position,
        // so there must be at least as many of them as backgrounds.
        const bool isLit = position < _items.size() && _items[position] == _selectedItem;
        _view->selectedItemBackgroundCollection[position]->setEnabled(isLit);
        _view->selectedItemForegroundCollection[position]->setEnabled(isLit);
    }
}

void Inventory::announce(const std::string& change) {
    dispatchEvent(GameplayEvent("Inventory." + change));
}

} // namespace quorvane
