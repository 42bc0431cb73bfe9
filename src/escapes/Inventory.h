// The column of items that the player carries, of which one may be selected. It borrows them from the catalogue.
#pragma once

#include "escapes/Action.h"

#include <map>
#include <memory>
#include <vector>

namespace quorvane {

class InventoryView;

class Inventory : public Sprite {
public:
    enum class Arrival {
        /// The item waits unseen while its likeness flies in.
        FromScene,
        FadingIn
    };

    Inventory();
    ~Inventory() override;

    /// An item that is held already stays where it is.
    void addItem(InteractiveSprite& item, Arrival arrival = Arrival::FromScene);
    void removeItem(InteractiveSprite& item);
    bool hasItem(const InteractiveSprite& item) const;
    /// From the top down.
    const SpriteList& items() const { return _items; }

    /// Null for empty hands.
    InteractiveSprite* selectedItem() const { return _selectedItem; }
    /// Selecting the selected item deselects it. A combination or a trigger may follow.
    void setSelectedItem(InteractiveSprite* item);

    /// Without a second item, selecting the first is enough.
    void defineCombination(InteractiveSprite& itemA, Optional<InteractiveSprite> itemB, InteractiveSprite& resultItem,
                           Action callback = {});
    void defineTrigger(const InteractiveSprite& item, Action activate, Action deactivate);

private:
    struct Combination {
        InteractiveSprite* itemA;
        InteractiveSprite* itemB;
        InteractiveSprite* result;
        Action callback;

        bool checkCombination(const InteractiveSprite* first, const InteractiveSprite* second) const;
    };

    struct Trigger {
        Action activate;
        Action deactivate;
    };

    /// Made when an item first arrives, and kept for its return.
    struct Slot {
        Sprite sprite;
        Handle tapListener;
        Handle arrivalTimer;
    };

    void onTap(InteractiveSprite& item);
    void combine(const Combination& combination);
    void arrange();
    void announce(const std::string& change);

    std::unique_ptr<InventoryView> _view;
    SpriteList _items;
    InteractiveSprite* _selectedItem = nullptr;
    std::vector<Combination> _combinations;
    std::map<const InteractiveSprite*, Trigger> _triggers;
    std::map<const InteractiveSprite*, Slot> _slots;
};

} // namespace quorvane
