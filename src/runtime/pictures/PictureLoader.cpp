/*
 * Spreads jobs over the workers and gathers their results in one shared `Batch`. Each worker
 * writes only the slot of its own index, so the vectors need no lock as long as they keep their
 * size. `unfinished` is a plain counter because completions run on the game thread alone.
 */
#include "runtime/pictures/PictureLoader.h"

#include "runtime/Runtime.h"
#include "runtime/events/CallbackScope.h"

namespace quorvane {

namespace {

struct Batch : Registration {
    std::vector<PictureJob> jobs;
    std::vector<LoadedPicture> results;
    std::size_t unfinished = 0;
    std::function<void(std::vector<LoadedPicture>)> onComplete;

    void decode(std::size_t index) {
        // Moving the job out frees its encoded bytes as soon as they have served.
        const PictureJob job = std::move(jobs[index]);
        try {
            // Once the batch is cancelled, the remaining jobs are skipped but still counted.
            results[index].pixels = active ? job() : nullptr;
        } catch (const std::exception& error) {
            results[index].error = error.what();
        }
    }

    void countOneFinished() {
        // `active` is touched only by the last completion, and a cancelled batch ends without a
        // callback.
        if (--unfinished == 0 && active.exchange(false)) {
            const CallbackScope scope;
            onComplete(std::move(results));
        }
    }
};

} // namespace

Handle loadPictures(std::vector<PictureJob> jobs, std::function<void(std::vector<LoadedPicture>)> onComplete) {
    if (jobs.empty()) {
        // Without jobs no completion would ever come, so a timer makes the callback after this
        // call has returned.
        return Runtime::timers().once(0, [onComplete = std::move(onComplete)] { onComplete({}); });
    }
    auto batch = std::make_shared<Batch>();
    // The count and the slots must be complete before the first job is handed out.
    batch->unfinished = jobs.size();
    batch->results.resize(jobs.size());
    batch->jobs = std::move(jobs);
    batch->onComplete = std::move(onComplete);
    for (std::size_t index = 0; index < batch->results.size(); ++index) {
        Runtime::workers().run([batch, index] { batch->decode(index); }, [batch] { batch->countOneFinished(); });
    }
    return Handle(batch);
}

} // namespace quorvane
