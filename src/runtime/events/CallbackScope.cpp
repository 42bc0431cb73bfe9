#include "runtime/events/CallbackScope.h"

#include <deque>

namespace quorvane {

namespace {

int depth = 0;
std::deque<std::shared_ptr<void>> doomed;

} // namespace

CallbackScope::CallbackScope() {
    ++depth;
}

CallbackScope::~CallbackScope() {
    // The scope stays open meanwhile, because a destructor may give up further objects.
    while (depth == 1 && !doomed.empty()) {
        const std::shared_ptr<void> object = std::move(doomed.front());
        doomed.pop_front();
    }
    --depth;
}

void destroyLater(std::shared_ptr<void> object) {
    const CallbackScope scope;
    doomed.push_back(std::move(object));
}

} // namespace quorvane
