// Downloads through libcurl on a thread of their own, so that a slow server holds up neither frames nor decoding.
#pragma once

#include "host/device/WorkerPool.h"
#include "runtime/device/IDownloads.h"

namespace quorvane {

class CurlDownloads : public IDownloads {
public:
    explicit CurlDownloads(CompletionQueue& completions) : _thread(completions, 1) {}
    /// Breaks off the running download.
    ~CurlDownloads() override { _isClosing = true; }

    Handle fetch(const std::string& url, Callbacks callbacks) override;

private:
    std::atomic<bool> _isClosing = false;
    WorkerPool _thread;
};

} // namespace quorvane
