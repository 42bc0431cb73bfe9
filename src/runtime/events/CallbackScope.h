// Lets an object give itself up from inside one of its own callbacks.
#pragma once

#include <memory>

namespace quorvane {

/// Stands around every call of a listener, timer or completion.
class CallbackScope {
public:
    CallbackScope();
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;
    ~CallbackScope();
};

/// Destroys the object once the outermost running callback has returned, or at once when none is running.
/// It takes a `unique_ptr` of any type as well.
void destroyLater(std::shared_ptr<void> object);

} // namespace quorvane
