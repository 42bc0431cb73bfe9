/*
 * Answers downloads from the map of served content, as the `done` step of an empty piece of work.
 */
#include "support/FakeDownloads.h"

namespace quorvane {

Handle FakeDownloads::fetch(const std::string& url, Callbacks callbacks) {
    requested.push_back(url);
    auto download = std::make_shared<Registration>();
    _workers.run([] {},
                 [this, url, download, callbacks = std::move(callbacks)] {
                     // `exchange` lets a download end only once; if it is no longer active,
                     // neither callback is called.
                     if (!download->active.exchange(false)) {
                         return;
                     }
                     // Looked up when the step runs, so content served after the request still
                     // counts.
                     if (const auto found = _served.find(url); found != _served.end()) {
                         callbacks.onComplete(found->second);
                     } else {
                         callbacks.onError(url + ": The requested URL returned error: 404");
                     }
                 });
    return Handle(download);
}

} // namespace quorvane
