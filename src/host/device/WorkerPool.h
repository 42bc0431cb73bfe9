// Threads that take work in the order in which it came. They start when first needed and sleep when idle.
#pragma once

#include "host/device/CompletionQueue.h"
#include "runtime/device/IWorkers.h"

#include <condition_variable>
#include <deque>
#include <thread>

namespace quorvane {

/// Its destruction waits for the work in hand and drops the rest.
class WorkerPool : public IWorkers {
public:
    explicit WorkerPool(CompletionQueue& completions, unsigned threadLimit = std::thread::hardware_concurrency())
        : _completions(completions), _threadLimit(threadLimit) {}

    void run(std::function<void()> work, std::function<void()> done) override;

private:
    struct Task {
        std::function<void()> work;
        std::function<void()> done;
    };

    void serve(const std::stop_token& stop);

    CompletionQueue& _completions;
    unsigned _threadLimit;
    std::mutex _mutex;
    std::condition_variable_any _taskArrived;
    std::deque<Task> _tasks;
    std::vector<std::jthread> _threads;
};

} // namespace quorvane
