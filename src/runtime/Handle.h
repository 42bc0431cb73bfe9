// The owner's end of a listener, timer, tween or load: destroying the handle cancels what it stands for.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

namespace quorvane {

/// The service's end. The service owns it and calls back only while it is active.
struct Registration {
    std::atomic<bool> active = true;
};

class [[nodiscard]] Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Registration> registration);
    Handle(Handle&& other) noexcept = default;
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    bool isActive() const;
    void cancel();

    /// Lets it run on without an owner: a listener or a tween as long as its object lives, a timer until it fires.
    /// The callback must then borrow nothing that could die sooner.
    void detach();

private:
    std::weak_ptr<Registration> _registration;
};

/// Handles that end together.
class Handles {
public:
    Handles& operator+=(Handle handle);
    void clear() { _handles.clear(); }

private:
    std::vector<Handle> _handles;
};

} // namespace quorvane
