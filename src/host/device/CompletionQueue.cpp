/*
 * Gathers completions under a mutex until the game thread takes them all and runs them in the
 * order posted.
 */
#include "host/device/CompletionQueue.h"

#include "runtime/events/CallbackScope.h"

namespace quorvane {

void CompletionQueue::post(std::function<void()> completion) {
    std::unique_lock lock(_mutex);
    const bool wasEmpty = _completions.empty();
    _completions.push_back(std::move(completion));
    lock.unlock();
    if (wasEmpty) {
        _wake();
    }
}

void CompletionQueue::deliver() {
    std::vector<std::function<void()>> completions;
    {
        const std::lock_guard lock(_mutex);
        // Running them after the lock is released lets a completion post another, which waits for
        // the next delivery.
        completions.swap(_completions);
    }
    for (const auto& completion : completions) {
        const CallbackScope scope;
        completion();
    }
}

} // namespace quorvane
