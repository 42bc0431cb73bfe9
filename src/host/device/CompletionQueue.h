// Carries completions from other threads to the game thread.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace quorvane {

class CompletionQueue {
public:
    /// `wake` is called, on the posting thread, when the queue ceases to be empty.
    explicit CompletionQueue(std::function<void()> wake) : _wake(std::move(wake)) {}

    /// For any thread.
    void post(std::function<void()> completion);
    /// For the game thread: runs what has been posted so far.
    void deliver();

private:
    std::function<void()> _wake;
    std::mutex _mutex;
    std::vector<std::function<void()>> _completions;
};

} // namespace quorvane
