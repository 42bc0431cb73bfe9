/*
 * Runs CurlDownloads against a small HTTP server inside the test process, with one path for each
 * kind of answer. A finished download signals the completion queue, which releases a semaphore;
 * the test thread then delivers the callbacks itself. This makes it possible to check that no
 * callback runs before delivery.
 */
#include "host/device/CurlDownloads.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <semaphore>

namespace quorvane {
namespace {

using testing::StartsWith;

class Downloads : public testing::Test {
protected:
    Downloads() {
        // libcurl reads this variable, and the asterisk turns off proxies for all hosts, so a
        // proxy set in the environment cannot intercept the local requests.
        setenv("no_proxy", "*", 1);
        // The explicit length keeps the zero byte; without it the text would end after the a.
        serve("/icon", [](httplib::Response& response) { response.body = std::string("a\0b", 3); });
        serve("/moved", [](httplib::Response& response) { response.set_redirect("/icon"); });
        serve("/trap", [](httplib::Response& response) { response.set_redirect("file:///etc/passwd"); });
        serve("/huge", [](httplib::Response& response) { response.body = std::string(17 << 20, 'x'); });
        serve("/silent", [this](httplib::Response&) {
            silenceBegan.release();
            silenceEnds.acquire();
        });
        // The port is bound before the thread starts, so the address is already known here.
        site = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        serving = std::jthread([this] { server.listen_after_bind(); });
    }

    ~Downloads() override {
        // The silent handler may still be waiting. Unless it is released first, the server's
        // thread could not finish and joining it would hang.
        silenceEnds.release();
        server.stop();
    }

    void serve(const std::string& path, const std::function<void(httplib::Response&)>& answer) {
        server.Get(path, [answer](const httplib::Request&, httplib::Response& response) { answer(response); });
    }

    std::string fetch(const std::string& url) {
        std::string outcome;
        const Handle download =
            downloads->fetch(url, {.onComplete = [&](const Bytes& content) { outcome = toText(content); },
                                   .onError = [&](const std::string& error) { outcome = "failed: " + error; }});
        // The semaphore reports that a completion is queued, not that it has run, so outcome must
        // still be empty until deliver is called.
        finished.acquire();
        EXPECT_EQ(outcome, "") << "The callback is for the game thread to run";
        completions.deliver();
        return outcome;
    }

    std::binary_semaphore silenceBegan{0};
    std::binary_semaphore silenceEnds{0};
    std::binary_semaphore finished{0};
    httplib::Server server;
    // Members are destroyed in reverse order: downloads goes before the queue it reports to, and
    // this thread is joined before its server disappears.
    std::jthread serving;
    std::string site;
    CompletionQueue completions{[this] { finished.release(); }};
    std::optional<CurlDownloads> downloads{completions};
};

TEST_F(Downloads, BytesArriveUnchangedAndEveryFailureNamesItsAddress) {
    EXPECT_EQ(fetch(site + "/moved"), std::string("a\0b", 3));
    for (const std::string& url :
         {site + "/missing", site + "/trap", site + "/huge", std::string("file:///etc/passwd"), std::string()}) {
        EXPECT_THAT(fetch(url), StartsWith("failed: " + url + ": "));
    }
}

TEST_F(Downloads, ClosingBreaksOffADownloadFromASilentServer) {
    const Handle download = downloads->fetch(site + "/silent", {});
    // Closing starts once the request has reached the handler, so it interrupts a download that is
    // really under way.
    silenceBegan.acquire();
    auto closing = std::async([this] { downloads.reset(); });
    // Left alone, the download would only give up after half a minute.
    EXPECT_EQ(closing.wait_for(std::chrono::seconds(20)), std::future_status::ready);
}

} // namespace
} // namespace quorvane
