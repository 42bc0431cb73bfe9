// Fetches web addresses in the background.
#pragma once

#include "runtime/Bytes.h"
#include "runtime/Handle.h"

#include <functional>

namespace quorvane {

class IDownloads {
public:
    struct Callbacks {
        std::function<void(const Bytes& content)> onComplete;
        /// The text names the address and the reason.
        std::function<void(const std::string& error)> onError;
    };

    virtual ~IDownloads() = default;

    /// One of the callbacks runs later, on the game thread. Anything but http and https is an error.
    virtual Handle fetch(const std::string& url, Callbacks callbacks) = 0;
};

} // namespace quorvane
