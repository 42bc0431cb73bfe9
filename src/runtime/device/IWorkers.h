// Does slow work away from the game thread.
#pragma once

#include <functional>

namespace quorvane {

class IWorkers {
public:
    virtual ~IWorkers() = default;

    /// `work` runs on any thread, so it must not throw or touch the game. `done` then runs on the game thread, never
    /// before this call has returned.
    virtual void run(std::function<void()> work, std::function<void()> done) = 0;
};

} // namespace quorvane
