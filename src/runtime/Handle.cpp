/*
 * Reaches the service's registration through a weak pointer, so cancelling after the service has
 * dropped it does nothing.
 */
#include "runtime/Handle.h"

namespace quorvane {

Handle::Handle(std::weak_ptr<Registration> registration) : _registration(std::move(registration)) {}

Handle& Handle::operator=(Handle&& other) noexcept {
    if (this != &other) {
        // Overwriting the pointer alone would leave the old registration active with no owner to
        // cancel it.
        cancel();
        _registration = std::move(other._registration);
    }
    return *this;
}

Handle::~Handle() {
    cancel();
}

bool Handle::isActive() const {
    const auto registration = _registration.lock();
    return registration && registration->active;
}

void Handle::cancel() {
    if (const auto registration = _registration.lock()) {
        registration->active = false;
    }
    _registration.reset();
}

// Leaves the active flag set, so the destructor finds nothing to cancel.
void Handle::detach() {
    _registration.reset();
}

Handles& Handles::operator+=(Handle handle) {
    // Sweeping only when the list is full keeps a long run of additions linear.
    if (_handles.size() == _handles.capacity()) {
        std::erase_if(_handles, [](const Handle& held) { return !held.isActive(); });
    }
    _handles.push_back(std::move(handle));
    return *this;
}

} // namespace quorvane
