// The last few presses on a row of keys: as many as the longest code needs.
#pragma once

#include "escapes/Action.h"

#include <algorithm>
#include <cstddef>

namespace quorvane {

class LatestPresses {
public:
    void makeRoomFor(const Indices& code) { _capacity = std::max(_capacity, code.size()); }

    void add(std::size_t key) {
        _presses.push_back(key);
        if (_presses.size() > _capacity) {
            _presses.erase(_presses.begin());
        }
    }

    bool endWith(const Indices& code) const {
        return code.size() <= _presses.size() && std::equal(code.rbegin(), code.rend(), _presses.rbegin());
    }

    void clear() { _presses.clear(); }

private:
    std::size_t _capacity = 0;
    Indices _presses;
};

} // namespace quorvane
