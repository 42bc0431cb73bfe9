// Keeps what was costly to make for as long as each frame asks for it again.
#pragma once

#include <algorithm>
#include <list>
#include <utility>

namespace quorvane {

/// A frame shows a few dozen things at most, so the keys need only be comparable for equality.
template <typename Key, typename Value>
class FrameCache {
public:
    /// The value lasts at least until the end of the frame.
    template <typename Make>
    const Value& get(const Key& key, const Make& make) {
        auto entry = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& kept) { return kept.key == key; });
        if (entry == _entries.end()) {
            entry = _entries.insert(entry, {key, make()});
        }
        entry->wasUsed = true;
        return entry->value;
    }

    /// Drops what this frame has not asked for.
    void endFrame() {
        _entries.remove_if([](Entry& entry) { return !std::exchange(entry.wasUsed, false); });
    }

    void clear() { _entries.clear(); }

private:
    struct Entry {
        Key key;
        Value value;
        bool wasUsed = false;
    };

    std::list<Entry> _entries;
};

} // namespace quorvane
