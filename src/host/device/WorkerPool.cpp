#include "host/device/WorkerPool.h"

namespace quorvane {

void WorkerPool::run(std::function<void()> work, std::function<void()> done) {
    {
        const std::lock_guard lock(_mutex);
        _tasks.push_back({std::move(work), std::move(done)});
    }
    _taskArrived.notify_one();
    if (_threads.empty() || _threads.size() < _threadLimit) {
        _threads.emplace_back([this](const std::stop_token& stop) { serve(stop); });
    }
}

void WorkerPool::serve(const std::stop_token& stop) {
    for (;;) {
        std::unique_lock lock(_mutex);
        _taskArrived.wait(lock, stop, [this] { return !_tasks.empty(); });
        if (stop.stop_requested()) {
            return;
        }
        Task task = std::move(_tasks.front());
        _tasks.pop_front();
        lock.unlock();

        task.work();
        // The work goes back too, so that whatever it has captured dies on the game thread.
        _completions.post([task = std::move(task)] { task.done(); });
    }
}

} // namespace quorvane
