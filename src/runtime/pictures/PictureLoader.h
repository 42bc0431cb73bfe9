// Decodes pictures on all cores while the game goes on.
#pragma once

#include "runtime/Handle.h"
#include "runtime/pictures/BitmapData.h"

#include <functional>

namespace quorvane {

/// Runs on a worker and usually ends in `decodePicture`. It reports a failure by throwing.
using PictureJob = std::function<SharedBitmapData()>;

struct LoadedPicture {
    /// Null when the job failed.
    SharedBitmapData pixels;
    std::string error;
};

/// Calls back once, on the game thread, with a result for each job in the jobs' order. It does so after this call
/// has returned, even for no jobs.
Handle loadPictures(std::vector<PictureJob> jobs, std::function<void(std::vector<LoadedPicture>)> onComplete);

} // namespace quorvane
