/*
 * Fetches a URL with libcurl away from the game thread and reports the content or a reason for
 * failure. `fetch` shares one `Download` between the transfer, the report and the returned handle,
 * so it lives until the last of them lets go. `transfer` sets up the request and `perform` drives
 * it, giving up early once the download is cancelled or the owner is closing.
 */
#include "host/device/CurlDownloads.h"

#include <curl/curl.h>

namespace quorvane {

namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr std::size_t MAXIMUM_SIZE = 16 << 20;
constexpr long MAXIMUM_REDIRECTS = 5;
constexpr long PATIENCE_IN_SECONDS = 30;
constexpr int POLL_IN_MILLISECONDS = 50;

struct Download : Registration {
    std::string url;
    const std::atomic<bool>* isClosing = nullptr;
    Bytes content;
    // Starts as a failure, so that a transfer that returns before it has begun is not reported as
    // an empty success.
    CURLcode result = CURLE_FAILED_INIT;
    char reason[CURL_ERROR_SIZE] = "";

    bool isWanted() const { return active && !*isClosing; }
};

std::size_t receive(const char* data, std::size_t /*itemSize*/, std::size_t size, void* context) {
    Bytes& content = static_cast<Download*>(context)->content;
    // The limit of 16 << 20, or 16,777,216 bytes, holds for the sum of all chunks; exactly that
    // many still pass. Returning fewer bytes than were offered makes libcurl stop with
    // CURLE_WRITE_ERROR, which `reasonForFailure` words as a file too large.
    if (content.size() + size > MAXIMUM_SIZE) {
        return 0;
    }
    content.insert(content.end(), data, data + size);
    return size;
}

/// Like `curl_easy_perform`, but it can be broken off at once even while the server is silent.
CURLcode perform(CURL* curl, const Download& download) {
    const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> transfers(curl_multi_init(), curl_multi_cleanup);
    curl_multi_add_handle(transfers.get(), curl);
    int running = 0;
    while (curl_multi_perform(transfers.get(), &running) == CURLM_OK && running > 0 && download.isWanted()) {
        // Waits for traffic, but 50 milliseconds at most, so that `isWanted` is soon asked again.
        curl_multi_poll(transfers.get(), nullptr, 0, POLL_IN_MILLISECONDS, nullptr);
    }
    int furtherMessages = 0;
    const CURLMsg* outcome = curl_multi_info_read(transfers.get(), &furtherMessages);
    // There is no message if the loop was left before the transfer ended, and that must not pass
    // for success.
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(transfers.get(), curl);
    return result;
}

void transfer(Download& download) {
    const std::unique_ptr<CURL, void (*)(CURL*)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = owner.get();
    if (!curl || !download.isWanted() || curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, PROTOCOLS) != CURLE_OK) {
        return;
    }
    curl_easy_setopt(curl, CURLOPT_URL, download.url.c_str());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MAXIMUM_REDIRECTS);
    // A download that starts with https may not be redirected to plain http.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, download.url.starts_with("https:") ? "https" : PROTOCOLS);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, PATIENCE_IN_SECONDS);
    // Gives up after 30 seconds below one byte a second. The whole download has no time limit, so
    // a slow but steady one may finish.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, PATIENCE_IN_SECONDS);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, download.reason);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
    // Otherwise closing the game would wait for a name server that does not answer.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    download.result = perform(curl, download);
}

std::string reasonForFailure(const Download& download) {
    if (download.result == CURLE_WRITE_ERROR) {
        return "The file is too large";
    }
    return download.reason[0] ? download.reason : curl_easy_strerror(download.result);
}

} // namespace

Handle CurlDownloads::fetch(const std::string& url, Callbacks callbacks) {
    auto download = std::make_shared<Download>();
    download->url = url;
    download->isClosing = &_isClosing;
    auto report = [download, callbacks = std::move(callbacks)] {
        // The exchange lets one report through at most, and none once the download has been
        // cancelled.
        if (!download->active.exchange(false)) {
            return;
        }
        if (download->result == CURLE_OK) {
            callbacks.onComplete(download->content);
        } else {
            callbacks.onError(download->url + ": " + reasonForFailure(*download));
        }
    };
    _thread.run([download] { transfer(*download); }, std::move(report));
    return Handle(download);
}

} // namespace quorvane
