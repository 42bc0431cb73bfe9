// A borrowed pointer that turns null when its object is destroyed.
#pragma once

#include <memory>

namespace quorvane {

/// The base of whatever a `Weak` can point to. Such an object keeps its address, so it cannot be copied or moved.
class Watchable {
public:
    Watchable(const Watchable&) = delete;
    Watchable& operator=(const Watchable&) = delete;

protected:
    Watchable() = default;
    ~Watchable() = default;

private:
    template <typename Object>
    friend class Weak;

    std::shared_ptr<void> _alive = std::make_shared<bool>();
};

template <typename Object>
class Weak {
public:
    Weak() = default;
    Weak(Object* object) : _object(object) {
        if (object) {
            _alive = static_cast<const Watchable*>(object)->_alive;
        }
    }

    Object* get() const { return _alive.expired() ? nullptr : _object; }
    Object* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    Object* _object = nullptr;
    std::weak_ptr<void> _alive;
};

} // namespace quorvane
