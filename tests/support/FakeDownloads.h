// A web in memory. An address that nobody serves fails to download.
#pragma once

#include "runtime/device/IDownloads.h"
#include "runtime/device/IWorkers.h"

#include <map>

namespace quorvane {

class FakeDownloads : public IDownloads {
public:
    explicit FakeDownloads(IWorkers& workers) : _workers(workers) {}

    void serve(const std::string& url, std::string_view text) { serve(url, toBytes(text)); }
    void serve(const std::string& url, Bytes content) { _served[url] = std::move(content); }

    std::vector<std::string> requested;

    Handle fetch(const std::string& url, Callbacks callbacks) override;

private:
    IWorkers& _workers;
    std::map<std::string, Bytes> _served;
};

} // namespace quorvane
