// The device hook: what one kind of device needs at start-up and on every activation.
#pragma once

namespace quorvane {

class Specifics {
public:
    Specifics() = default;
    Specifics(const Specifics&) = delete;
    Specifics& operator=(const Specifics&) = delete;
    virtual ~Specifics() = default;

    virtual void goToFullscreen() {}
};

} // namespace quorvane
