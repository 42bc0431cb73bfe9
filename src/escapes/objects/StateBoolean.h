// A flag that actions and predicates treat like a scene object, but that shows and announces nothing.
#pragma once

#include "export/IFlippable.h"

namespace quorvane {

class StateBoolean final : public IFlippable {
public:
    explicit StateBoolean(bool value = false) : _enabled(value) {}

    bool enabled() const override { return _enabled; }
    void setEnabled(bool value) override { _enabled = value; }

private:
    bool _enabled;
};

} // namespace quorvane
