// Anything that a level script can switch on and off: a scene object, or a mere flag.
#pragma once

namespace quorvane {

class IFlippable {
public:
    IFlippable() = default;
    IFlippable(const IFlippable&) = delete;
    IFlippable& operator=(const IFlippable&) = delete;
    virtual ~IFlippable() = default;

    virtual bool enabled() const = 0;
    virtual void setEnabled(bool value) = 0;
};

} // namespace quorvane
